#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <memory>
#include <vector>

namespace engine
{
class Camera;
class RenderTexture;
class Texture2D;
} // namespace engine

// The portrait renderer in the photo studio: the before and after pictures of the level-end
// post (the picture camera, in front of the backdrop) and the gallery's picture (the gallery
// camera, without the backdrop). Each picture is a square of `textureDimensions` pixels.
class RenderCharacterImage : public engine::Behaviour
{
    ENGINE_COMPONENT(RenderCharacterImage)
public:
    static constexpr float PictureSmoothness = 0.15f;

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<engine::Texture2D> GetCharacterPicture();
    // Framed as the post for a female VIP customer (her gown), closer for everyone else.
    std::shared_ptr<engine::Texture2D> GetGalleryPicture();
    // The word game's live picture: the picture camera, in its own framing, keeps drawing the
    // studio into one render texture (returned) until StopLivePicture.
    std::shared_ptr<engine::RenderTexture> StartLivePicture();
    void StopLivePicture();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Camera> pictureCam;
    engine::Ref<engine::Camera> galleryCam;
    engine::Ref<engine::GameObject> m_Background;
    engine::Ref<engine::Transform> characterContainer;
    // Camera local positions: 0 the post's framing, 1 the gallery's, 2 the word game's live picture.
    std::vector<engine::Vector3> camPos;
    int textureDimensions = 1024;
    // The live picture shows small in the word game: a smaller square keeps each frame cheap.
    static constexpr int LivePictureSize = 512;

private:
    void PrepareMaterials();
    // The picture camera at camPos[framing] (the post's when there is none), the backdrop behind
    // her; null without a camera.
    engine::Camera* PictureFraming(size_t framing);
    std::shared_ptr<engine::Texture2D> Render(engine::Camera& camera);

    int m_SettingsToken = 0;
};
