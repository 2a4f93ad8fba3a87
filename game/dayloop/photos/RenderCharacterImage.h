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
class Texture2D;
} // namespace engine

// The portrait renderer in the photo studio: the before and after pictures of the level-end
// post and the gallery's picture. The photographs come with the gallery; until then it gives no
// picture and the post shows its placeholders.
class RenderCharacterImage : public engine::Behaviour
{
    ENGINE_COMPONENT(RenderCharacterImage)
public:
    std::shared_ptr<engine::Texture2D> GetCharacterPicture() { return nullptr; }
    std::shared_ptr<engine::Texture2D> GetGalleryPicture() { return nullptr; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Camera> pictureCam;
    engine::Ref<engine::Camera> galleryCam;
    engine::Ref<engine::GameObject> m_Background;
    engine::Ref<engine::Transform> characterContainer;
    std::vector<engine::Vector3> camPos;
    int textureDimensions = 1024;
};
