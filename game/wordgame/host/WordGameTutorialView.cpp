/*
 * Drives the dialogue in which a customer asks for help and the player accepts or declines the
 * word game. Display picks the current customer, and the button handlers then move the screen's
 * animator from state to state, with delayed calls leaving time between them. In parallel, an
 * integer on the customer's animator follows the stage of the offer. Accepting prepares a live
 * picture of a copy of the customer, opens the tutorial with it, and hides the screen after the
 * tutorial's second callback. ShowWelcomeUI is a separate way in that skips the question.
 */
#include "game/wordgame/host/WordGameTutorialView.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"
#include "game/wordgame/host/WordGameWrapper.h"

void WordGameTutorialViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreenRefs::RemapReferences(remap);
    remap(m_UiAnimator);
    remap(m_SpeechBubbleText);
    remap(m_SupButton);
    remap(m_SupButton2);
    remap(m_AcceptButton);
    remap(m_WelcomeButton);
    remap(m_NoThanksButton);
}

void WordGameTutorialView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
    remap(m_GameManager);
    remap(m_GameData);
    remap(m_CharacterImageRenderer);
    remap(currentCharacter);
    remap(characterAnimator);
}

void WordGameTutorialView::Start()
{
    RegisterButtonEvents();
}

namespace
{
using Action = void (WordGameTutorialView::*)();

// Each button with its action; both "sup" buttons ask.
std::vector<std::pair<engine::Button*, Action>> ButtonActions(const WordGameTutorialViewRefs& refs)
{
    // Registering and unregistering both walk this table, so a button added here is covered by
    // both. Unassigned buttons appear as null and the callers skip them.
    return {{refs.m_AcceptButton.Get(), &WordGameTutorialView::OnAcceptButtonClicked},
            {refs.m_NoThanksButton.Get(), &WordGameTutorialView::OnNoThanksButtonClicked},
            {refs.m_WelcomeButton.Get(), &WordGameTutorialView::OnWelcomeButtonClicked},
            {refs.m_SupButton.Get(), &WordGameTutorialView::OnSupButtonClicked},
            {refs.m_SupButton2.Get(), &WordGameTutorialView::OnSupButtonClicked}};
}
} // namespace

void WordGameTutorialView::RegisterButtonEvents()
{
    WordGameTutorialViewRefs* refs = Refs.Get();
    if (!refs)
    {
        engine::Debug::LogError("WordGameTutorialView has no Refs");
        return;
    }
    for (auto [button, action] : ButtonActions(*refs))
        if (button)
            button->onClick.Add(this, action);
}

// Removes the same object and method pairs that RegisterButtonEvents added. Missing Refs pass
// silently here, since nothing could have been registered without them.
void WordGameTutorialView::UnRegisterButtonEvents()
{
    if (WordGameTutorialViewRefs* refs = Refs.Get())
        for (auto [button, action] : ButtonActions(*refs))
            if (button)
                button->onClick.Remove(this, action);
}

void WordGameTutorialView::CrossFade(const char* state, float transition)
{
    if (WordGameTutorialViewRefs* refs = Refs.Get(); refs && refs->m_UiAnimator)
        refs->m_UiAnimator->CrossFade(state, transition);
}

// The stages set in this class are 0 on display and on welcome, 1 once the player has asked, 2 on
// acceptance and 3 from the tutorial's first callback. Without a customer animator the call does
// nothing and the dialogue goes on.
void WordGameTutorialView::SetOffer(int value)
{
    if (characterAnimator)
        characterAnimator->SetInteger(OfferParameter, value);
}

// Her own phone prop, whoever she is (the VIP's phone calls are for VIPs only).
void WordGameTutorialView::SetPhoneShown(bool shown)
{
    CharacterControls* customer = currentCharacter.Get();
    if (!customer)
        return;
    if (!customer->PhoneObject)
    {
        engine::Debug::LogWarning("WordGameTutorialView: the customer has no phone prop; the phone is skipped");
        return;
    }
    customer->PhoneObject->SetActive(shown);
}

void WordGameTutorialView::Display()
{
    BaseUIScreen::Display();
    // Taken once per display; the later steps use this reference and not the global one. The
    // animator is cleared first, so a customer without model references does not leave the
    // previous customer's animator in use.
    currentCharacter = GameConst::CurrentCharacter;
    characterAnimator = nullptr;
    if (CharacterControls* customer = currentCharacter.Get())
    {
        if (customer->modelRefs)
            characterAnimator = customer->modelRefs->m_characterAnimator;
        SetPhoneShown(true);
    }
    else
        engine::Debug::LogWarning("WordGameTutorialView: no customer in the chair to ask for help");
    // Must come after the animator is chosen above, or the reset would go to the wrong customer or
    // to none.
    SetOffer(0);
    TweenExt::DOInvoke(this, DisplayDelay, [this] { CrossFade(OpenSupState, 0.f); });
}

void WordGameTutorialView::OnSupButtonClicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    if (GameManager* manager = m_GameManager.Get())
        manager->SetBackgroundBlur(true);
    CrossFade(CloseSupState, 0.f);
    SetOffer(1);
    // The text is set before the delayed call opens the consent panel.
    if (WordGameTutorialViewRefs* refs = Refs.Get(); refs && refs->m_SpeechBubbleText)
        refs->m_SpeechBubbleText->SetText(HelpText);
    TweenExt::DOInvoke(this, SupDelay, [this] { CrossFade(OpenConsentState, 0.f); });
}

void WordGameTutorialView::OnAcceptButtonClicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    CrossFade(CloseConsentState, 0.2f);
    SetOffer(2);
    // Stored before the tutorial opens: quitting during it still leaves the word game unlocked.
    if (GameDataController* data = m_GameData.Get())
        data->SaveWordGameUnlocked(true);
    // The copy is placed in the studio before the live picture starts. Either part may be missing:
    // the tutorial still opens, with a null texture or a null animator.
    engine::Animator* pictureAnimator = PrepareLivePicture();
    std::shared_ptr<engine::Texture> texture;
    if (RenderCharacterImage* rig = m_CharacterImageRenderer.Get())
        texture = rig->StartLivePicture();
    // The copy can be destroyed during the delay, so its animator is held as a reference and read
    // only when the tutorial opens. The texture is captured as a shared pointer, which keeps it
    // alive until then.
    engine::Ref<engine::Animator> picture(pictureAnimator);
    TweenExt::DOInvoke(this, TutorialDelay, [this, texture, picture] {
        // The first callback puts the phone away and moves the customer to stage 3; the second
        // stops the live picture and hides this screen after CloseDelay.
        WordGameWrapper::ShowTutorial(
            this, texture, picture.Get(),
            [this] {
                SetPhoneShown(false);
                SetOffer(3);
            },
            [this] {
                // Her picture is gone with the word game: the studio stops drawing.
                if (RenderCharacterImage* rig = m_CharacterImageRenderer.Get())
                    rig->StopLivePicture();
                TweenExt::DOInvoke(this, CloseDelay, [this] { Hide(); });
            });
    });
}

// Declining stores only the skipped mark and leaves the unlocked one alone. The customer's offer
// stage is not changed either.
void WordGameTutorialView::OnNoThanksButtonClicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    if (GameDataController* data = m_GameData.Get())
        data->SaveWordGameSkipped(true);
    CrossFade(CloseConsentState, 0.f);
    TweenExt::DOInvoke(this, CloseDelay, [this] { Hide(); });
}

void WordGameTutorialView::OnWelcomeButtonClicked()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    CrossFade(CloseWelcomeState, 0.f);
    TweenExt::DOInvoke(this, CloseDelay, [this] { Hide(); });
}

// Unlocks the word game at once, without the consent step. The thanks text waits half a second and
// is set right before the welcome panel opens, so the bubble keeps its earlier text until then.
void WordGameTutorialView::ShowWelcomeUI()
{
    if (GameDataController* data = m_GameData.Get())
        data->SaveWordGameUnlocked(true);
    SetOffer(0);
    TweenExt::DOInvoke(this, 0.5f, [this] {
        if (WordGameTutorialViewRefs* refs = Refs.Get(); refs && refs->m_SpeechBubbleText)
            refs->m_SpeechBubbleText->SetText(ThanksText);
        CrossFade(OpenWelcomeState, 0.f);
    });
}

// The last child of the studio's container, or null when there is no rig, no container or no
// child.
engine::GameObject* WordGameTutorialView::LivePictureCopy() const
{
    const RenderCharacterImage* rig = m_CharacterImageRenderer.Get();
    engine::Transform* container = rig ? rig->characterContainer.Get() : nullptr;
    return container && container->ChildCount() > 0 ? container->GetChild(container->ChildCount() - 1)->GetGameObject()
                                                     : nullptr;
}

// Puts a posed copy of the customer in the studio and returns the copy's animator. Null does not
// always mean the copy is absent: it can stand there without controls or model references.
engine::Animator* WordGameTutorialView::PrepareLivePicture()
{
    GameManager* manager = m_GameManager.Get();
    if (!manager)
        return nullptr;
    // Emptied before copying, so an earlier copy does not share the picture with the new one.
    manager->EmptyStudio();
    engine::GameObject* copy = manager->CopyCustomerToStudio(engine::Vector3(0.f, -1.f, 0.f));
    if (!copy)
        return nullptr;
    // Each customer brings a scale of their own, multiplied by the screen's common factor. Without
    // a customer the copy keeps the scale it came with.
    if (const CharacterControls* customer = currentCharacter.Get())
        copy->GetTransform()->SetLocalScale(customer->pictureScale * PictureScale);
    copy->SetActive(true);
    // These are the copy's own controls, so the changes to eyes, guides and smile below do not
    // touch the customer in the chair.
    auto* hub = copy->GetComponentInChildren<CharacterControls>(true);
    if (!hub)
        return nullptr;
    if (hub->m_Eyes)
        hub->m_Eyes->OpenEyes(true);
    hub->SetEyelinerGuide(false);
    hub->SetEyemakeupGuide(false, 0);
    if (hub->m_Face)
        hub->m_Face->TempSmile();
    // Not the same animator as `characterAnimator`, which belongs to the customer in the chair and
    // is the one SetOffer drives.
    return hub->modelRefs ? hub->modelRefs->m_characterAnimator.Get() : nullptr;
}
