#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace engine
{
class Animator;
class ParticleSystem;
class RawImage;
class RectTransform;
class Texture;
} // namespace engine

namespace Lexicrest
{

// The customer's live picture inside the word game: her render texture in a frame with heart
// particles. Found words make her smile through her animator's object.
class LivePictureUI : public engine::Behaviour
{
    ENGINE_COMPONENT(LivePictureUI)
public:
    engine::Ref<engine::RectTransform> containerRectTransform;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::ParticleSystem> heartParticles;
    std::string happyFunctionName = "TempSmile";
    engine::Ref<engine::Animator> characterAnimator;

    void SetUp(std::shared_ptr<engine::Texture> texture, engine::Animator* animator);
    // Takes the other picture's texture and animator.
    void SetUp(const LivePictureUI& livePicture);
    void Show();
    void Hide();
    // Sends the happy message to every component of the animator's object and its children;
    // nothing without an animator.
    void ShowHappyAnimation();

    std::shared_ptr<engine::Texture> Texture() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

} // namespace Lexicrest
