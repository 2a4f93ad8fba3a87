/*
 * Shows a character's render texture in a frame and passes happy moments on to her model. SetUp
 * supplies the texture and animator, either directly or from another live picture, and Show and
 * Hide switch the container and the hearts together.
 */
#include "game/wordgame/phone/LivePictureUI.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Lexicrest
{

void LivePictureUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(containerRectTransform);
    remap(image);
    remap(heartParticles);
    remap(characterAnimator);
}

// The animator is replaced even when there is no image to take the texture; passing null turns the
// happy reaction off.
void LivePictureUI::SetUp(std::shared_ptr<engine::Texture> texture, engine::Animator* animator)
{
    if (image)
        image->SetTexture(std::move(texture));
    characterAnimator = animator;
}

// Both pictures then share one texture and one animator, so a happy message from either reaches
// the same model.
void LivePictureUI::SetUp(const LivePictureUI& livePicture)
{
    SetUp(livePicture.Texture(), livePicture.characterAnimator.Get());
}

std::shared_ptr<engine::Texture> LivePictureUI::Texture() const
{
    return image ? image->GetTexture() : nullptr;
}

void LivePictureUI::Show()
{
    if (containerRectTransform)
        containerRectTransform->GetGameObject()->SetActive(true);
    if (heartParticles)
        heartParticles->Play();
}

void LivePictureUI::Hide()
{
    if (containerRectTransform)
        containerRectTransform->GetGameObject()->SetActive(false);
    if (heartParticles)
        heartParticles->Stop();
}

void LivePictureUI::ShowHappyAnimation()
{
    if (engine::Animator* animator = characterAnimator.Get())
        animator->GetGameObject()->BroadcastMessage(happyFunctionName, {}, engine::SendMessageOptions::DontRequireReceiver);
}

} // namespace Lexicrest
