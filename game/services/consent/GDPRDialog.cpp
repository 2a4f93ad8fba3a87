/*
 * Runs the consent dialog from prompt to answer. Show opens the panel on page 1; the accept and
 * save handlers pass the choices to QuorvelGDPR, which stores them, and then start the fade that
 * ends in FinishClose. m_Open stays true during the fade while m_Closing is set, and Answerable
 * combines the two so that presses are ignored until the dialog is open again. QuorvelGDPR owns
 * the choices; the switches here are a view of them, refilled when page 2 is shown.
 */
#include "game/services/consent/GDPRDialog.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/core/ui/SwitchButton.h"
#include "game/core/ui/UIBuild.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/settings/ServicesSettings.h"
#include "game/services/suite/SuiteCore.h"

#include <algorithm>

using namespace engine;
using QuorvelStudios::Localization::Strings;

namespace QuorvelStudios::Suite::GDPR
{
namespace
{
constexpr float kLinkRowHeight = 72.f;
const Color kLinkInk(0.2f, 0.32f, 0.72f, 1.f);

void SetText(const Ref<Text>& text, const char* id)
{
    if (text)
        text->SetText(Strings::Get(id));
}

void Bind(const Ref<Button>& button, GDPRDialog* dialog, void (GDPRDialog::*action)())
{
    if (button)
        button->onClick.Add(dialog, action);
}
} // namespace

void GDPRDialog::Awake()
{
    Bind(m_AcceptButton, this, &GDPRDialog::OnAcceptClicked);
    Bind(m_ManageButton, this, &GDPRDialog::OnManageClicked);
    Bind(m_PrivacyPolicyButton, this, &GDPRDialog::OnPrivacyPolicyClicked);
    Bind(m_SaveButton, this, &GDPRDialog::OnSaveClicked);
    // The m_Open test keeps the panel visible if Show has already run by the time Awake does.
    if (m_Panel && !m_Open)
        m_Panel->SetActive(false);
}

void GDPRDialog::Update()
{
    // Until an answer is stored, Escape is ignored; afterwards it closes without saving, so switch
    // changes on page 2 are dropped.
    if (Answerable() && Input::GetKeyDown(KeyCode::Escape) && QuorvelGDPR::ChoicesCompleted())
        BeginClose();
}

void GDPRDialog::Initialize()
{
    // One known id stands for the whole file, so a later set-up does not parse it again.
    if (!Strings::Exists("gdpr_title"))
        Strings::Instance().ParseStringsFile(StringsFile);
    SetText(m_Title, "gdpr_title");
    SetText(m_Message, "gdpr_message");
    SetText(m_AcceptLabel, "gdpr_accept");
    SetText(m_ManageLabel, "gdpr_manage");
    SetText(m_PrivacyPolicyLabel, "gdpr_privacy_policy");
    SetText(m_ChoicesTitle, "gdpr_manage");
    SetText(m_AdsLabel, "gdpr_ads");
    SetText(m_AnalyticsLabel, "gdpr_analytics");
    SetText(m_SaveLabel, "gdpr_save");
}

void GDPRDialog::OnGameStarted()
{
    // Status must already hold this run's value, so QuorvelGDPR::Initialize sets it before calling
    // here.
    if (!m_Open && QuorvelGDPR::Status() == UserStatus::Applies && !QuorvelGDPR::ChoicesCompleted())
        Show();
}

void GDPRDialog::Show()
{
    if (m_Closing)
    {
        // The fade routine must stop before the reopening, or its remaining frames would lower the
        // alpha again and close the new opening.
        StopAllRoutines();
        FinishClose(); // the fade is cut short, so each opening still has its close
    }
    if (m_Open)
    {
        // Already open: back to page 1 without a second OnOpen.
        ShowPage(1);
        return;
    }
    m_Open = true;
    if (m_Group)
        m_Group->SetAlpha(1.f);
    if (m_Panel)
        m_Panel->SetActive(true);
    ShowPage(1);
    UIBuild::EnsureEventSystem();
    QuorvelGDPR::OnOpen().Invoke();
}

int GDPRDialog::Page() const
{
    if (!m_Open)
        return 0;
    return m_Page2 && m_Page2->ActiveSelf() ? 2 : 1;
}

void GDPRDialog::OnAcceptClicked()
{
    if (!Answerable())
        return;
    QuorvelGDPR::SaveChoices(true, true);
    BeginClose();
}

void GDPRDialog::OnManageClicked()
{
    if (Answerable())
        ShowPage(2);
}

void GDPRDialog::OnPrivacyPolicyClicked()
{
    if (!Answerable())
        return;
    const std::string& link = ServicesSettings::Current().privacy_policy_link;
    if (link.empty())
        Debug::LogWarning("GDPR dialog: no privacy policy link is set (\"privacy_policy_link\"); nothing opens");
    else
        Application::OpenURL(link);
}

void GDPRDialog::OnSaveClicked()
{
    if (!Answerable())
        return;
    // A missing switch counts as refusal, not as consent.
    QuorvelGDPR::SaveChoices(m_AdsSwitch && m_AdsSwitch->Switch(), m_AnalyticsSwitch && m_AnalyticsSwitch->Switch());
    BeginClose();
}

void GDPRDialog::ShowPage(int page)
{
    if (page == 2)
    {
        // With no stored choice the switches start off, so consent takes a deliberate press.
        if (m_AdsSwitch)
            m_AdsSwitch->SetInitialState(QuorvelGDPR::StoredAdsChoice().value_or(false));
        if (m_AnalyticsSwitch)
            m_AnalyticsSwitch->SetInitialState(QuorvelGDPR::StoredAnalyticsChoice().value_or(false));
        FillLinks();
    }
    if (m_Page1)
        m_Page1->SetActive(page == 1);
    if (m_Page2)
        m_Page2->SetActive(page == 2);
}

void GDPRDialog::FillLinks()
{
    RectTransform* content = m_LinksContent.Get();
    if (!content)
        return;
    // DestroyImmediate lowers ChildCount at once, which this loop needs in order to end.
    while (content->ChildCount() > 0)
        Object::DestroyImmediate(content->GetChild(content->ChildCount() - 1)->GetGameObject());
    m_LinkButtons.clear();
    const std::vector<std::string> links = SuiteCore::CurrentPrivacyLinks();
    for (size_t i = 0; i < links.size(); ++i)
    {
        // Rows stack down from the top: with a height of 72, the row at index 2 sits at y -144,
        // and three links make the content 216 tall.
        RectTransform* row = UIBuild::Rect("Link", content, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f},
                                           {0.f, -kLinkRowHeight * float(i)}, {0.f, kLinkRowHeight});
        Image* hit = UIBuild::Fill(row, Color(1.f, 1.f, 1.f, 0.f)); // invisible, but takes the press
        auto* button = row->GetGameObject()->AddComponent<Button>();
        button->SetTargetGraphic(hit);
        // The link is copied into the handler because the links vector is gone once this method
        // returns.
        button->onClick.Add([link = links[i]] { Application::OpenURL(link); });
        UIBuild::Label(UIBuild::Stretch("Text", row, 6.f), links[i], 34, kLinkInk, TextAnchor::MiddleLeft);
        m_LinkButtons.emplace_back(button);
    }
    content->SetSizeDelta(Vector2(content->SizeDelta().x, kLinkRowHeight * float(links.size())));
}

void GDPRDialog::BeginClose()
{
    m_Closing = true;
    StartRoutine(FadeOut());
}

Routine GDPRDialog::FadeOut()
{
    // Unscaled time lets the fade run even when the game's time scale is zero. At 0.05 of the 0.2
    // seconds the alpha is 0.75.
    for (float elapsed = 0.f; elapsed < CloseSeconds; elapsed += Time::UnscaledDeltaTime())
    {
        if (m_Group)
            m_Group->SetAlpha(1.f - elapsed / CloseSeconds);
        co_await NextFrame();
    }
    FinishClose();
}

void GDPRDialog::FinishClose()
{
    m_Closing = false;
    if (!m_Open)
        return;
    // Both flags are cleared before OnClosed, so a listener sees a closed dialog and may call Show
    // again.
    m_Open = false;
    if (m_Panel)
        m_Panel->SetActive(false);
    QuorvelGDPR::OnClosed().Invoke();
}

void GDPRDialog::RemapReferences(const ReferenceRemap& remap)
{
    // m_LinkButtons is not in this list; FillLinks rebuilds it when page 2 is shown.
    remap(m_Panel);
    remap(m_Group);
    remap(m_Page1);
    remap(m_Page2);
    remap(m_Title);
    remap(m_Message);
    remap(m_AcceptButton);
    remap(m_AcceptLabel);
    remap(m_ManageButton);
    remap(m_ManageLabel);
    remap(m_PrivacyPolicyButton);
    remap(m_PrivacyPolicyLabel);
    remap(m_ChoicesTitle);
    remap(m_AdsLabel);
    remap(m_AdsSwitch);
    remap(m_AnalyticsLabel);
    remap(m_AnalyticsSwitch);
    remap(m_LinksContent);
    remap(m_SaveButton);
    remap(m_SaveLabel);
}

} // namespace QuorvelStudios::Suite::GDPR
