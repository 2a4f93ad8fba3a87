#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/wordgame/popups/Popup.h"

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine

namespace Lexicrest
{

class LivePictureUI;

// "tutorial_complete": the customer's live picture flies from the game into the popup, her
// speech bubble grows, she smiles with a "wow", and after 5 seconds the back button slides in.
class TutorialCompletePopup : public WrenfieldGames::Popup
{
    ENGINE_COMPONENT(TutorialCompletePopup)
public:
    TutorialCompletePopup() = default;
    TutorialCompletePopup(const TutorialCompletePopup& other);

    engine::Ref<LivePictureUI> livePictureUI;
    engine::Ref<engine::RectTransform> speechBubble;
    engine::Ref<engine::RectTransform> backButton;

    void OnShowing(const WrenfieldGames::PopupData& inData) override;
    void OnBackClicked();
    bool IsAnimating() const { return sequence.IsActive(); }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void Animate(const LivePictureUI& gamePicture);

    engine::Sequence sequence;
    bool restsKnown = false;
    engine::Vector3 pictureRestPosition;
    engine::Vector3 pictureRestScale{1.f};
    engine::Vector3 bubbleRestScale{1.f};
    engine::Vector2 backRest;
};

} // namespace Lexicrest
