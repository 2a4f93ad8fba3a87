/*
 * Plays the closing scene of the tutorial as one tween sequence that starts from the place of the
 * in-game picture. OnShowing takes that picture from the popup data, sets up the popup's own
 * picture from it and hands it to Animate. Animate puts the moving parts at their starting state
 * and builds the sequence, whose callbacks reach the popup through a checked Ref. The designed
 * places, read on the first animated showing, serve as end points for later ones too.
 */
#include "game/wordgame/tutorial/TutorialCompletePopup.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/phone/LivePictureUI.h"

namespace Lexicrest
{

// The sequence, restsKnown and the rest places are not copied, so a copy reads its own designed
// places the first time it animates.
TutorialCompletePopup::TutorialCompletePopup(const TutorialCompletePopup& other)
    : Popup(other), livePictureUI(other.livePictureUI), speechBubble(other.speechBubble), backButton(other.backButton)
{
}

void TutorialCompletePopup::RemapReferences(const engine::ReferenceRemap& remap)
{
    Popup::RemapReferences(remap);
    remap(livePictureUI);
    remap(speechBubble);
    remap(backButton);
}

void TutorialCompletePopup::OnShowing(const WrenfieldGames::PopupData& inData)
{
    // The first entry must hold exactly a Ref to LivePictureUI. The pointer form of any_cast gives
    // null for another type instead of throwing, and then nothing is set up or animated.
    const LivePictureUI* gamePicture = nullptr;
    if (!inData.empty())
        if (const auto* ref = std::any_cast<engine::Ref<LivePictureUI>>(&inData.front()))
            gamePicture = ref->Get();
    if (!livePictureUI || !gamePicture)
        return;
    livePictureUI->SetUp(*gamePicture);
    livePictureUI->Show();
    Animate(*gamePicture);
}

void TutorialCompletePopup::Animate(const LivePictureUI& gamePicture)
{
    engine::Transform* picture = livePictureUI->GetTransform();
    if (!restsKnown)
    {
        // The designed places, read once: a later showing starts from where the last one left.
        restsKnown = true;
        pictureRestPosition = picture->LocalPosition();
        pictureRestScale = picture->LocalScale();
        if (speechBubble)
            bubbleRestScale = speechBubble->LocalScale();
        if (backButton)
            backRest = backButton->AnchoredPosition();
    }
    // A showing that comes while the last sequence still runs would otherwise have two sequences
    // moving the same picture.
    if (sequence.IsActive())
        sequence.Kill();
    engine::Tweens::Kill(picture);
    picture->SetLocalScale(gamePicture.GetTransform()->LocalScale());
    // The start is given in world space, so the two pictures may have different parents; the
    // flight itself ends at a local position.
    picture->SetPosition(gamePicture.GetTransform()->Position());
    if (speechBubble)
        speechBubble->GetGameObject()->SetActive(false);
    if (backButton)
    {
        engine::Tweens::Kill(backButton.Get());
        backButton->GetGameObject()->SetActive(false);
        backButton->SetAnchoredPosition(backRest);
    }

    engine::Ref<TutorialCompletePopup> me(this);
    // Timeline with a bubble: the picture flies from 0.2 to 0.7 s, punches until 1.0, the bubble
    // grows from 1.2 to 1.7, then the second callback runs, and the button slides from 6.7 to 7.2.
    // Without a bubble, what follows comes 0.5 s sooner.
    sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(0.2f);
    sequence.Append(engine::DOLocalMove(*picture, pictureRestPosition, 0.5f).SetEase(engine::Ease::OutQuad));
    sequence.Join(engine::DOScale(*picture, pictureRestScale, 0.5f).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::DOPunchScale(*picture, engine::Vector3(0.2f), 0.3f, 1, 0.f));
    sequence.AppendInterval(0.2f);
    sequence.AppendCallback(
        [me]
        {
            if (!me || !me->speechBubble)
                return;
            me->speechBubble->GetGameObject()->SetActive(true);
            // Shrunk in the same step that shows it, so the bubble does not flash at full size
            // before it grows.
            me->speechBubble->SetLocalScale(engine::Vector3(0.f));
        });
    if (speechBubble)
        sequence.Append(engine::DOScale(*speechBubble, bubbleRestScale, 0.5f).SetEase(engine::Ease::OutBack));
    sequence.AppendCallback(
        [me]
        {
            if (!me)
                return;
            if (me->livePictureUI)
                me->livePictureUI->ShowHappyAnimation();
            if (me->backButton)
            {
                me->backButton->GetGameObject()->SetActive(true);
                // The button is already active during the 5 second wait, but 1000 units left of
                // its place: with a rest x of 120 it waits at -880.
                me->backButton->SetAnchoredPosition(me->backRest - engine::Vector2(1000.f, 0.f));
            }
            LC_EffectEvents::OnPlayMultiSoundEffect.Invoke("FemaleWow");
        });
    sequence.AppendInterval(5.f);
    if (backButton)
        sequence.Append(engine::DOAnchorPos(*backButton, backRest, 0.5f).SetEase(engine::Ease::OutBack));
}

void TutorialCompletePopup::OnBackClicked()
{
    Hide(false);
}

} // namespace Lexicrest
