/*
 * Draws the consent dialog of a first launch and checks its texts and some of its pixels. Start
 * chooses the language, launches the game with consent applying and then sets up the drawing; when
 * it returns false the test skips itself. The dialog is already open after the launch, and the
 * tests move through its pages with the finger taps of the launch fixture.
 */
#include "ConsentLaunch.h"
#include "StandInLobby.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/core/ui/SwitchButton.h"

namespace
{
using namespace engine;
using QuorvelStudios::Localization::Strings;

// The consent dialog drawn by OpenGL over a stand-in lobby on a first launch where consent
// applies. Skipped where no headless OpenGL exists. With SALON_CAPTURE_DIR set, each capture is
// also written there as a PNG to look at.
class ConsentCaptureTest : public ConsentLaunchTest
{
protected:
    // The language and the translation table outlive the fixture, so without this a test after the
    // French one could still read French texts.
    ~ConsentCaptureTest() override
    {
        unsetenv("SALON_LANGUAGE");
        Strings::Translations().clear();
    }

    bool Start(const char* language)
    {
        setenv("SALON_LANGUAGE", language, 1);
        Strings::Translations().clear(); // the table is the process's: read again in this language
        // The first object is merged into "local_mediation" and the second into the top level of
        // the settings file, so the short times and the token set by Launch stay in force.
        Launch({{"consent_state", 1}},
               {{"privacy_policy_link", "https://salon.example.com/privacy"},
                {"privacy_links", json::array({{{"network", "Local"}, {"link", "https://local.example.com/privacy"}},
                                               {{"network", "Attribution"},
                                                {"link", "https://attribution.example.com/privacy-policy"}}})}});
        // The launch has already run by now; on false only the lobby is missing, and it must not
        // be used.
        if (!Platform::Get().StartHeadless())
            return false;
        lobby = std::make_unique<StandInLobby>();
        Step();
        return true;
    }

    std::shared_ptr<Texture2D> Capture(const char* name)
    {
        Step();
        return StandInLobby::Capture(name);
    }

    // The pixel a little above the middle of a component's lower edge.
    static Color32 At(const Texture2D& frame, const Component& part)
    {
        // Ten units above the lower edge is plain button colour, away from a label in the middle.
        // Corners at x 200 and 800 with the lower edge at y 300 give the pixel (500, 310).
        const auto corners = static_cast<const RectTransform*>(part.GetTransform())->GetWorldCorners();
        return frame.Pixels().GetPixel32(int((corners[0].x + corners[2].x) / 2.f), int(corners[0].y + 10.f));
    }

    using json = nlohmann::json;
    std::unique_ptr<StandInLobby> lobby;
};

TEST_F(ConsentCaptureTest, TheFirstPageAsksOverTheLobbyAndThenTheSecondHasBothSwitches)
{
    // GTEST_SKIP leaves only the function it stands in, so it is used in the test body and not
    // inside Start.
    if (!Start("English"))
        GTEST_SKIP() << "no headless OpenGL here: consent captures skipped";
    ASSERT_TRUE(Dialog() && Dialog()->IsOpen());
    EXPECT_EQ(Dialog()->m_Title->GetText(), "Your privacy");
    EXPECT_EQ(Dialog()->m_AcceptLabel->GetText(), "Accept all");
    const auto first = Capture("consent-page1.png");
    ASSERT_TRUE(first);
    const Color accent(0.86f, 0.33f, 0.55f, 1.f);
    EXPECT_TRUE(StandInLobby::Near(At(*first, *Dialog()->m_AcceptButton), accent, 12));
    EXPECT_FALSE(StandInLobby::Near(first->Pixels().GetPixel32(20, 960), StandInLobby::Backdrop))
        << "the lobby lies under the shade";
    EXPECT_FALSE(StandInLobby::Near(first->Pixels().GetPixel32(540, 390), StandInLobby::StartColour));

    Tap(Dialog()->m_ManageButton.Get());
    // Only the analytics switch is tapped. Both begin off, so the capture shows one switch in each
    // state.
    Tap(Dialog()->m_AnalyticsSwitch->m_Button.Get());
    const auto second = Capture("consent-page2.png");
    ASSERT_TRUE(second);
    ASSERT_EQ(Dialog()->Page(), 2);
    // One button for each entry of the "privacy_links" passed in Start.
    ASSERT_EQ(Dialog()->m_LinkButtons.size(), 2u);
    EXPECT_TRUE(StandInLobby::Near(At(*second, *Dialog()->m_AdsSwitch), Color(0.78f, 0.76f, 0.8f, 1.f), 12)) << "off";
    EXPECT_TRUE(StandInLobby::Near(At(*second, *Dialog()->m_AnalyticsSwitch), Color(0.27f, 0.7f, 0.47f, 1.f), 12))
        << "on";
    EXPECT_TRUE(StandInLobby::Near(At(*second, *Dialog()->m_SaveButton), accent, 12));
}

TEST_F(ConsentCaptureTest, TheFirstPageSpeaksTheDeviceLanguage)
{
    if (!Start("French"))
        GTEST_SKIP() << "no headless OpenGL here: consent captures skipped";
    ASSERT_TRUE(Dialog() && Dialog()->IsOpen());
    EXPECT_EQ(Dialog()->m_Title->GetText(), "Votre vie privée");
    EXPECT_EQ(Dialog()->m_AcceptLabel->GetText(), "Tout accepter");
    EXPECT_EQ(Dialog()->m_ManageLabel->GetText(), "Gérer mes choix");
    // Checks only that a picture was made; the language itself is proved by the three texts above.
    EXPECT_TRUE(Capture("consent-page1-french.png"));
}
} // namespace
