#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Camera;
class Graphic;
class Material;
class Texture;

// What the UI asks the renderer to draw this frame, in drawing order (back to front).
//
// Vertices are in world space. Each batch is one canvas (or nested canvas with its own
// sorting) and says how to project them: overlay batches use an orthographic projection of the
// screen in pixels (origin bottom left), camera batches their camera's view and projection.
// Each command draws `indexCount` indices from `firstIndex` as triangles with one texture:
// RGBA textures are multiplied with the vertex colour; R8 textures (font atlases) give the
// coverage that multiplies the vertex colour's alpha; no texture means plain vertex colour.
// A command with a material is drawn with that material's UI shader and properties.
// `clipRect` is a scissor rectangle in the target's pixels when `clipped` is set.
struct UIDrawCommand
{
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material; // none: the default UI shader
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Rect clipRect;
    bool clipped = false;
    const Graphic* graphic = nullptr; // for captures and debugging
};

struct UIDrawBatch
{
    Camera* camera = nullptr; // none: screen-space overlay
    Matrix4x4 viewProjection{1.f};
    std::uint32_t firstCommand = 0;
    std::uint32_t commandCount = 0;
};

struct UIDrawList
{
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    std::vector<UIDrawBatch> batches;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        commands.clear();
        batches.clear();
    }
};

} // namespace engine
