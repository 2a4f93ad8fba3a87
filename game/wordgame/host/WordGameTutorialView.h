#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

namespace engine
{
class Animator;
class GameObject;
} // namespace engine

class CharacterControls;
class GameDataController;
class GameManager;
class RenderCharacterImage;
class WordGameTutorialViewRefs;

// After a level the customer in the chair holds up her phone and asks for help with her word
// game: accepting unlocks the word game and opens its tutorial level on her phone with her live
// picture; declining marks the word game as skipped. The game manager shows it and goes on
// once it closes.
class WordGameTutorialView : public BaseUIScreen
{
    ENGINE_COMPONENT(WordGameTutorialView)
public:
    static constexpr const char* OpenSupState = "OpenSupUI";
    static constexpr const char* CloseSupState = "CloseSupUI";
    static constexpr const char* OpenConsentState = "OpenConcentUI";
    static constexpr const char* CloseConsentState = "CloseConcentUI";
    static constexpr const char* OpenWelcomeState = "OpenWelcomeUI";
    static constexpr const char* CloseWelcomeState = "CloseWelcomeUI";
    static constexpr const char* OfferParameter = "Offer";
    static constexpr const char* HelpText =
        "I'm stuck on a level of this awesome word game I love, can you help me? <size=60>\xF0\x9F\x98\x8A</size>";
    static constexpr const char* ThanksText = "Yay! I'm very happy, thank you so much! <size=60>\xF0\x9F\x98\x8D</size>";
    static constexpr float SupDelay = 0.75f;
    static constexpr float DisplayDelay = 1.5f;
    static constexpr float TutorialDelay = 0.1f;
    static constexpr float CloseDelay = 0.3f;
    static constexpr float PictureScale = 1.3f;

    void Start() override;
    void Display() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<WordGameTutorialViewRefs> Refs;
    engine::Ref<GameManager> m_GameManager;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<RenderCharacterImage> m_CharacterImageRenderer;
    engine::Ref<CharacterControls> currentCharacter;
    engine::Ref<engine::Animator> characterAnimator;

    // The button actions.
    void OnSupButtonClicked();
    void OnAcceptButtonClicked();
    void OnNoThanksButtonClicked();
    void OnWelcomeButtonClicked();
    // Nothing opens the welcome panel, and nothing removes the actions.
    void ShowWelcomeUI();
    void UnRegisterButtonEvents();

    // The copy of her model in the picture rig, once accepted.
    engine::GameObject* LivePictureCopy() const;

private:
    void RegisterButtonEvents();
    void CrossFade(const char* state, float transition);
    void SetOffer(int value);
    void SetPhoneShown(bool shown);
    // Her copy in the picture rig, smiling with open eyes; its animator goes to the word game.
    engine::Animator* PrepareLivePicture();
};
