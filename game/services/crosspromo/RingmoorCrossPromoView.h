#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class GameDataController;
class GameManager;
class RingmoorCrossPromoViewRefs;

// The invitation to the sister game, in a customer's speech bubble. Accepting opens the store
// link of the services settings; accept, welcome and no-thanks close the dialogue, the two
// support buttons replay its opening. One closing press counts per display: later ones are
// ignored until the next Display, so the close event is raised once and the link opens once.
class RingmoorCrossPromoView : public BaseUIScreen
{
    ENGINE_COMPONENT(RingmoorCrossPromoView)
public:
    static constexpr const char* OpenState = "OpenRingmoorUI";
    static constexpr const char* CloseWelcomeState = "CloseWelcomeUI";
    static constexpr const char* RefuseState = "RefuseRingmoorUI";
    static constexpr float OpeningDelay = 0.75f;
    static constexpr float WelcomeHideDelay = 0.3f;
    static constexpr float RefuseHideDelay = 0.5f;

    void Start() override { RegisterButtonEvents(); }
    void RegisterButtonEvents();
    void UnRegisterButtonEvents();

    void Display() override;
    void OnViewShown() { ShowConcentView(); }
    // The lobby's blur on, then the opening state after OpeningDelay.
    void ShowConcentView();

    void OnSupButtonClicked();
    void OnSupButton2Clicked();
    void OnAcceptButtonClicked();
    void OnWelcomeButtonClicked();
    void OnNoThanksButtonClicked();
    // Opens the store link when it is an https link with a host; otherwise logs and opens nothing.
    void OpenRingmoorStore();
    void UpdateDialogueTexts() {}

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<RingmoorCrossPromoViewRefs> Refs;
    engine::Ref<GameManager> m_GameManager;
    engine::Ref<GameDataController> m_GameData;

private:
    // False when the dialogue is already closing.
    bool BeginClosing();
    void EnterState(const char* state);

    bool m_Closing = false;
};
