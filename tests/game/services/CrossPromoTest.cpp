/*
 * Drives the cross-promotion dialogue by touch and checks its panel, the blur behind it, the
 * animator state, the store link and the close event. The fixture builds by hand the lobby, game
 * manager, panel and view that the dialogue needs, and writes the store link to the settings file
 * before any of them exist. A test calls Display, steps the clock past the delayed opening,
 * presses a button and compares the result before and after the closing delay. Opened links are
 * counted from log lines, so a test that repeats a case clears the log first. A separate test
 * covers the counter of runs, which lives in PlayerPrefs.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIBuild.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/services/crosspromo/MediationCrossPromoManager.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/settings/ServicesSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using namespace engine;

// A bare dialogue: five buttons in a row, an animator with the three states, and the game
// manager the screen turns the blur on through.
class CrossPromoTest : public ::testing::Test
{
protected:
    // The link is a parameter because it has to be in the settings file before the view is built;
    // a derived fixture passes another one and reuses everything else.
    explicit CrossPromoTest(const char* storeLink = "https://store.example.com/sister/abc1234")
    {
        // Changes the environment of the whole process, which is why the destructor takes it back.
        setenv("SALON_NO_OPENER", "1", 1);
        // The link is pasted into the JSON as it is, so it must not contain a quote or a
        // backslash.
        FileUtil::WriteTextAtomic(world.DataFolder() / ServicesSettings::FileName,
                                  std::string(R"({"store_link": ")") + storeLink + "\"}");
        Screen::SetResolution(1080, 1920);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The lobby holds the blur backdrop the manager switches.
        GameObject* lobbyObject = GameObject::Create("Lobby");
        // Inactive while it is put together, so that MainMenuView already has its Refs when the
        // lobby is switched on.
        lobbyObject->SetActive(false);
        auto* lobbyRefs = lobbyObject->AddComponent<MainMenuRefs>();
        blur = GameObject::Create("Blur", lobbyObject->GetTransform());
        // Starts off, so a blur seen later must come from the view under test.
        blur->SetActive(false);
        lobbyRefs->blur = blur;
        auto* lobby = lobbyObject->AddComponent<MainMenuView>();
        lobby->Refs = lobbyRefs;
        lobbyObject->SetActive(true);
        manager->m_MainMenuView = lobby;

        auto* canvas = static_cast<RectTransform*>(UIBuild::OverlayCanvas("Canvas", 0)->GetTransform());
        RectTransform* panel = UIBuild::Stretch("Dialogue", canvas);
        // Hidden from the start, so Shown() can only become true through Display.
        panel->GetGameObject()->SetActive(false);
        auto* refs = panel->GetGameObject()->AddComponent<RingmoorCrossPromoViewRefs>();
        // Pointers to the members, so the loop both creates each button and stores it in its
        // field, from left to right.
        Button** buttons[] = {&accept, &welcome, &noThanks, &support, &support2};
        // Centres fall at 100, 300, 500, 700 and 900. With a width of 150 that leaves 50 between
        // neighbours, so a touch on one centre cannot hit another button.
        float x = 100.f;
        for (Button** button : buttons)
        {
            RectTransform* rect = UIBuild::Rect("Button", panel, {0.f, 0.5f}, {0.f, 0.5f}, {0.5f, 0.5f}, {x, 0.f}, {150.f, 150.f});
            UIBuild::Fill(rect, Color::white);
            *button = rect->GetGameObject()->AddComponent<Button>();
            x += 200.f;
        }
        refs->m_AcceptButton = accept;
        refs->m_WelcomeButton = welcome;
        refs->m_NoThanksButton = noThanks;
        refs->m_SupButton = support;
        refs->m_SupButton2 = support2;

        auto controller = std::make_shared<AnimatorController>("Dialogue");
        // Uses the view's own state names, so the animator knows each state the view asks for;
        // Idle comes first and is the one expected until the opening plays.
        for (const char* state : {"Idle", RingmoorCrossPromoView::OpenState, RingmoorCrossPromoView::CloseWelcomeState,
                                  RingmoorCrossPromoView::RefuseState})
            controller->AddState(0, state, 0.4f, false);
        animator = panel->GetGameObject()->AddComponent<Animator>();
        animator->SetController(controller);
        refs->m_UiAnimator = animator;

        // The view sits on its own object and not on the panel, so it stays active while the panel
        // is hidden, both for binding the buttons and for finishing a close.
        GameObject* screenObject = GameObject::Create("RingmoorCrossPromoView");
        view = screenObject->AddComponent<RingmoorCrossPromoView>();
        view->m_UIObject = panel;
        view->Refs = refs;
        view->m_GameManager = manager;
        view->m_OnMenuClose.Add([this] { ++closes; });
        world.Step(); // the screen binds its buttons on its first frame
    }
    ~CrossPromoTest() override { unsetenv("SALON_NO_OPENER"); }

    // Touches the middle of the button, taken halfway between two opposite corners. Down and up
    // are queued together and need two frames, one for the press and one for the release, so each
    // call also moves the clock on.
    void Press(Button* button)
    {
        const auto corners = static_cast<RectTransform*>(button->GetTransform())->GetWorldCorners();
        const Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
        InputInjector::TouchDown(0, centre);
        InputInjector::TouchUp(0, centre);
        world.Step(2);
    }

    bool Shown() const { return view->m_UIObject->GetGameObject()->ActiveSelf(); }
    bool Blurred() const { return blur->ActiveSelf(); }
    bool InState(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // rfind with position 0 tests for a prefix, so a line that mentions OpenURL further in is not
    // counted.
    int OpenedLinks()
    {
        int count = 0;
        for (const auto& line : world.Log().Lines())
            count += line.text.rfind("OpenURL: ", 0) == 0;
        return count;
    }

    // Declared first, so it exists before the objects the constructor makes and is destroyed after
    // the other members; the raw pointers below own nothing.
    TestWorld world;
    GameManager* manager = nullptr;
    GameObject* blur = nullptr;
    RingmoorCrossPromoView* view = nullptr;
    Animator* animator = nullptr;
    Button* accept = nullptr;
    Button* welcome = nullptr;
    Button* noThanks = nullptr;
    Button* support = nullptr;
    Button* support2 = nullptr;
    int closes = 0;
};

TEST_F(CrossPromoTest, OpensWithTheBlurAndThenTheOpeningState)
{
    // Panel and blur must be there at once, while the opening state starts only between 0.7 and
    // 0.8 seconds later, which the two steps below close in on.
    view->Display();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Blurred());
    world.StepSeconds(0.7f);
    EXPECT_TRUE(InState("Idle"));
    world.StepSeconds(0.1f);
    EXPECT_TRUE(InState(RingmoorCrossPromoView::OpenState));

    // A support button leaves it open and replays the opening.
    blur->SetActive(false);
    // The blur was just switched off by hand, so finding it on again shows that the support button
    // repeated that part of the opening.
    Press(support2);
    EXPECT_TRUE(Blurred());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closes, 0);
}

TEST_F(CrossPromoTest, EachClosingButtonClosesOncePerDisplay)
{
    struct Case
    {
        const char* name;
        Button* button;
        const char* state;
        // Seconds from the press until the panel is hidden; refusing takes longer than accepting.
        float hideAfter;
        int links;
    };
    // Both welcoming buttons share a closing state, but only accept opens the store link.
    const Case cases[] = {
        {"accept", accept, RingmoorCrossPromoView::CloseWelcomeState, 0.3f, 1},
        {"welcome", welcome, RingmoorCrossPromoView::CloseWelcomeState, 0.3f, 0},
        {"no thanks", noThanks, RingmoorCrossPromoView::RefuseState, 0.5f, 0},
    };
    for (const Case& c : cases)
    {
        view->Display();
        // Goes past the start of the opening state, so it cannot begin later and replace the
        // closing state checked below.
        world.StepSeconds(1.f);
        closes = 0;
        world.Log().Clear();
        Press(c.button);
        EXPECT_TRUE(InState(c.state)) << c.name;
        // A second closing press inside the delay, of the same button and of another, is ignored.
        Press(c.button);
        Press(welcome);
        // The three presses have already used six frames of the delay, so this step stops well
        // short of it: 0.3 - 0.25 leaves 0.05 s for accept, 0.5 - 0.25 leaves 0.25 s for no
        // thanks. The panel must still show here and be gone 0.15 s later.
        world.StepSeconds(c.hideAfter - 0.25f);
        EXPECT_TRUE(Shown()) << c.name;
        world.StepSeconds(0.15f);
        EXPECT_FALSE(Shown()) << c.name;
        // Gives a second close, had one been queued by the extra presses, time to arrive before
        // the count is checked.
        world.StepSeconds(1.f);
        EXPECT_EQ(closes, 1) << c.name;
        EXPECT_EQ(OpenedLinks(), c.links) << c.name;
        if (c.links > 0)
        {
            EXPECT_TRUE(world.Log().Contains("OpenURL: https://store.example.com/sister/abc1234"));
        }
    }
}

class CrossPromoBadLinkTest : public CrossPromoTest
{
protected:
    // Differs from the base fixture only in the link, whose scheme is not that of a web page.
    CrossPromoBadLinkTest() : CrossPromoTest("javascript:alert(1)") {}
};

TEST_F(CrossPromoBadLinkTest, AnUnsafeStoreLinkIsRefusedAndTheDialogueStillCloses)
{
    view->Display();
    world.StepSeconds(1.f);
    Press(accept);
    // Longer than the 0.3 s after which accept hides the panel, so a refused link must not hold up
    // the close.
    world.StepSeconds(0.5f);
    EXPECT_EQ(OpenedLinks(), 0);
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "\"store_link\""));
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "no valid store link"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
}

TEST(MediationCrossPromoManager, CountsTheRunsInWhichItWasCreated)
{
    TestWorld world;
    // Both rounds share one world and so one PlayerPrefs: the first leaves a count of 1 and no
    // cross-promotion, the second reaches 2 and allows it.
    for (int run = 1; run <= 2; ++run)
    {
        GameObject* object = GameObject::Create("MediationCrossPromoManager");
        object->AddComponent<MediationCrossPromoManager>();
        EXPECT_EQ(PlayerPrefs::GetInt(MediationCrossPromoManager::SessionCountKey), run);
        EXPECT_EQ(MediationCrossPromoManager::canShowCrossPromo, run > 1);
        // Removes the manager at once, so the next round creates a new one as a new run would.
        Object::DestroyImmediate(object);
    }
    EXPECT_TRUE(world.Log().Contains("CrossPromoInit"));
}
} // namespace
