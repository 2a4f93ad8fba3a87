#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class SwitchButton;

namespace QuorvelStudios::Suite::GDPR
{

// The consent dialog: a screen of its own over every game canvas and the banner (only the advert
// screen draws above it), whose backdrop takes every touch below it.
//
// Page 1 asks in one tap ("Accept all" grants both choices), offers "Manage choices" and opens the
// privacy policy; page 2 has the personalised-adverts and analytics switches, the networks'
// privacy links and Save. An answer is stored at once, then the dialog fades out over
// CloseSeconds of real time; presses during the fade do nothing. Escape (the back button) closes
// it only once the choices were completed. Texts come from "GDPR_Strings" in the device language.
//
// The root object stays active so the dialog can hear Escape; m_Panel shows and hides it.
class GDPRDialog : public engine::Behaviour
{
    ENGINE_COMPONENT(GDPRDialog)
public:
    static constexpr int kSortingOrder = 29500; // the banner is at 29000, an advert at 30000
    static constexpr float CloseSeconds = 0.2f;
    static constexpr const char* StringsFile = "GDPR_Strings";

    void Awake() override;
    void Update() override;

    // The consent service's steps: texts in, then the game has started (prompts under Applies
    // while no choices are completed).
    void Initialize();
    void OnGameStarted();
    // Opens on page 1; raises OnOpen when it was closed.
    void Show();

    bool IsOpen() const { return m_Open; }
    bool IsClosing() const { return m_Closing; }
    // 1 or 2 while open, 0 while closed.
    int Page() const;

    // The buttons, as a press runs them.
    void OnAcceptClicked();
    void OnManageClicked();
    void OnPrivacyPolicyClicked();
    void OnSaveClicked();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Ref<engine::GameObject> m_Page1;
    engine::Ref<engine::GameObject> m_Page2;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Message;
    engine::Ref<engine::Button> m_AcceptButton;
    engine::Ref<engine::Text> m_AcceptLabel;
    engine::Ref<engine::Button> m_ManageButton;
    engine::Ref<engine::Text> m_ManageLabel;
    engine::Ref<engine::Button> m_PrivacyPolicyButton;
    engine::Ref<engine::Text> m_PrivacyPolicyLabel;
    engine::Ref<engine::Text> m_ChoicesTitle;
    engine::Ref<engine::Text> m_AdsLabel;
    engine::Ref<SwitchButton> m_AdsSwitch;
    engine::Ref<engine::Text> m_AnalyticsLabel;
    engine::Ref<SwitchButton> m_AnalyticsSwitch;
    engine::Ref<engine::RectTransform> m_LinksContent; // the scrolling list of privacy links
    engine::Ref<engine::Button> m_SaveButton;
    engine::Ref<engine::Text> m_SaveLabel;

    // The link buttons on page 2, in order.
    std::vector<engine::Ref<engine::Button>> m_LinkButtons;

private:
    bool Answerable() const { return m_Open && !m_Closing; }
    void ShowPage(int page);
    void FillLinks();
    void BeginClose();
    void FinishClose();
    engine::Routine FadeOut();

    bool m_Open = false;
    bool m_Closing = false;
};

} // namespace QuorvelStudios::Suite::GDPR
