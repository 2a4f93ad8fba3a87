#pragma once
#include "engine/math/MathTypes.h"
#include "engine/platform/GLMaterialBinder.h"
#include "engine/platform/GLStreamBuffer.h"
#include "engine/platform/StreamGeometry.h"

#include <vector>

namespace engine
{

class Camera;
class GLMeshCache;
class GLProgram;
class Material;
class Mesh;
class Renderer;
class Texture;

// Draws what one camera sees into the bound framebuffer: the visible renderers on layers in its
// culling mask, opaque ones first (by queue, then program and material to save state changes),
// then the blended ones by queue, sorting order and from far to near.
class GLSceneRenderer
{
public:
    static constexpr float kAmbient = 0.35f;

    GLSceneRenderer(GLMaterialBinder& binder, GLMeshCache& meshes) : m_Binder(binder), m_Meshes(meshes) {}

    void Draw(const Camera& camera);

private:
    enum class Source
    {
        Mesh,
        Sprite,
        Line,
        Trail,
        Particles,
    };
    struct Item
    {
        Renderer* renderer = nullptr;
        Source source = Source::Mesh;
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        const Material* material = nullptr;
        GLShaderKind kind = GLShaderKind::Standard;
        bool blended = false;
        int queue = 2000;
        float distance = 0.f;
        size_t sequence = 0;
    };

    void Collect(const Camera& camera);
    void AddMeshItems(Renderer& renderer, const Mesh& mesh, const Vector3& eye);
    void AddItem(Renderer& renderer, Source source, const Material* material, GLShaderKind fallback, const Vector3& eye);
    const GLProgram* Prepare(const Item& item, const Texture* mainTexture);
    void DrawItem(const Item& item, const Camera& camera);

    GLMaterialBinder& m_Binder;
    GLMeshCache& m_Meshes;
    GLStreamBuffer m_Stream;
    StreamGeometry m_Geometry;
    std::vector<Item> m_Items;

    // Per camera
    Matrix4x4 m_ViewProjection{1.f};
    Vector3 m_EyePosition{0.f};
    Vector3 m_LightDirection{0.f, 0.f, 1.f};
    Vector3 m_LightColor{0.f};
};

} // namespace engine
