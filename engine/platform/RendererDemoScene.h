#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine
{

class Camera;
class Image;
class LineRenderer;
class ParticleSystem;
class RenderTexture;
class SkinnedMeshRenderer;
class Text;

// A scene built by code that takes every path of the renderer: a lit, textured head whose
// blend shape breathes, drawn with the face shader; a mask camera stamping soft discs into an
// R8 render texture that the face material shows as make-up; particles; a line; an overlay
// canvas with an image, a radially filled image and text; and a developer panel. The app shows
// it until the game's scenes exist; tests and the renderer benchmark capture it.
class RendererDemoScene
{
public:
    static constexpr int kStampLayer = 8;
    static constexpr Color kClearColor{0.11f, 0.14f, 0.21f, 1.f};
    static constexpr Color kImageColor{0.2f, 0.75f, 0.35f, 1.f};
    static constexpr Color kFilledColor{1.f, 0.55f, 0.1f, 1.f};
    static constexpr Color kTextColor{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kStampColor{0.85f, 0.1f, 0.55f, 1.f}; // the make-up the stamps reveal

    // Builds the scene in the active scene of the current engine.
    static RendererDemoScene Build();

    Ref<Camera> mainCamera;
    Ref<Camera> maskCamera;
    Ref<SkinnedMeshRenderer> head;
    Ref<ParticleSystem> particles;
    Ref<LineRenderer> line;
    Ref<Image> image;
    Ref<Image> filledImage;
    Ref<Text> text;
    std::shared_ptr<RenderTexture> mask;
    int panel = 0; // the developer panel's token
};

} // namespace engine
