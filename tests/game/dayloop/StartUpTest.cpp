/*
 * Steps a simulated world frame by frame and checks what a launch shows, plays and stores between
 * the loading screen and the lobby. The first two tests register the game's scenes, load scene 0
 * and then watch the sequence run by itself, noting when its stages are reached. The other three
 * build a bare world around one component and check the clock hands, the background's scale and
 * the connectivity answer.
 */
#include "GameFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/QuaternionMath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/character/face/CharacterFaceCollider.h"
#include "game/core/BKPrefs.h"
#include "game/core/DateTime.h"
#include "game/core/GameConst.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/startup/BackroundScaler.h"
#include "game/dayloop/startup/GameReferences.h"
#include "game/dayloop/startup/GameStart.h"
#include "game/dayloop/startup/WallClock.h"
#include "game/services/connectivity/LocalConnectivityProbe.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/wordgame/host/WordGameTutorialView.h"

namespace
{
using engine::Vector3;

class StartUp : public GameFixture
{
protected:
    bool LaunchSoundPlaying() const
    {
        SoundsController* sounds = SoundsController::i();
        if (!sounds)
            return false;
        const auto clip = sounds->GetSoundClip(SoundType::GameLaunch);
        for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
            if (source->Clip() == clip && source->IsPlaying())
                return true;
        return false;
    }
};

TEST_F(StartUp, TheLoadingBarFillsInThreePhasesAndTheLaunchSoundStartsWithTheFade)
{
    RegisterGameScenes();
    engine::SceneManager::Get().LoadScene(0);
    LoadingScene* loading = engine::FindObjectOfType<LoadingScene>();
    ASSERT_TRUE(loading);
    // Both are held as references that read as null once their object is destroyed, because the
    // loop below runs on until the loading scene is gone.
    const engine::Ref<engine::Image> bar = loading->loadingBar;
    const engine::Ref<engine::CanvasGroup> canvas = loading->m_LoadingCanvasGroup;
    EXPECT_TRUE(BKPrefs::GetBool(Constants::IS_FIRST_LAUNCH, true));

    // A negative time means the moment has not come yet. Each is written once, on the first frame
    // that meets its condition, and the loop ends when the loading scene disappears or at 8
    // seconds.
    double leftWait = -1.0, reachedLoad = -1.0, soundAt = -1.0, goneAt = -1.0;
    float alphaAtSound = 0.f, lastFill = 0.f;
    while (engine::Time::SecondsAsDouble() < 8.0 && goneAt < 0.0)
    {
        TestWorld().Step();
        const double now = engine::Time::SecondsAsDouble();
        // Once the bar is destroyed the last value read stays, and the final check for a full bar
        // looks at that.
        if (bar)
            lastFill = bar->FillAmount();
        if (leftWait < 0.0 && lastFill > 0.3f + 1e-4f)
            leftWait = now;
        if (reachedLoad < 0.0 && lastFill >= 0.9f - 1e-4f)
            reachedLoad = now;
        if (soundAt < 0.0 && LaunchSoundPlaying())
        {
            soundAt = now;
            alphaAtSound = canvas ? canvas->Alpha() : 0.f;
        }
        if (!engine::FindObjectOfType<LoadingScene>())
            goneAt = now;
        if (now < 2.0 - 1e-6)
        {
            EXPECT_LE(lastFill, 0.3f + 1e-4f) << "at " << now;
        }
    }
    EXPECT_NEAR(leftWait, 2.0, 0.1) << "30 % after the configuration wait";
    // From 0.3 to 0.9 in at least 1.2 seconds is at most 0.5 of the bar a second. A phase that was
    // not reached stays at -1 and fails here too.
    EXPECT_GE(reachedLoad - leftWait, 1.2 - 0.05) << "the bar moves at its own pace even when the load is instant";
    EXPECT_FLOAT_EQ(lastFill, 1.f);
    ASSERT_GT(soundAt, 0.0);
    EXPECT_GT(alphaAtSound, 0.8f) << "the launch sound starts as the fade begins";
    EXPECT_NEAR(goneAt - soundAt, LoadingScene::FadeSeconds, 0.07);
    EXPECT_FALSE(BKPrefs::GetBool(Constants::IS_FIRST_LAUNCH, true));
}

TEST_F(StartUp, TheManagerStartsFrameByFrameWithBothRunTimeScreensAlreadyKnown)
{
    RegisterGameScenes();
    engine::SceneManager::Get().LoadScene(0);
    // Left over from an earlier wiring: start-up clears the lobby's events before binding them.
    int staleStarts = 0;
    // Hooks in as the game scene loads, ahead of the manager's own start-up, so the count stays 0
    // only if start-up drops the listeners it finds on the button.
    engine::SceneManager::Get().sceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.BuildIndex() == 1)
            engine::FindObjectOfType<MainMenuView>(true)->StartButtonClicked.Add([&] { ++staleStarts; });
    });
    ASSERT_TRUE(StepUntil([this] { return engine::FindObjectOfType<GameStart>() != nullptr; }));

    GameManager* manager = Manager();
    GameDataController* data = manager->m_GameData.Get();
    // From here single steps pin the order: level data, then the first customer, then the lobby, a
    // frame apart. Extra steps between these checks would hide a stage that comes too late.
    EXPECT_TRUE(data->m_LevelsData.empty()) << "nothing initialised in the scene's first frame";
    TestWorld().Step();
    EXPECT_FALSE(data->m_LevelsData.empty()) << "initialised one frame later";
    EXPECT_TRUE(manager->m_WordGameTutorialView && manager->m_RingmoorCrossPromoView);
    EXPECT_TRUE(manager->m_WordGameTutorialView->m_UIObject && manager->m_RingmoorCrossPromoView->m_UIObject);
    EXPECT_TRUE(engine::FindObjectOfType<GameReferences>()) << "kept for 0.1 s";
    // A look's template is built when a customer of that look first walks in.
    const auto builtTemplates = [manager] {
        // Counts over the ordinary and the VIP looks together, so 0 and then 1 shows that one
        // customer's arrival builds one template and no other.
        int built = 0;
        for (const auto& looks : {manager->m_CharacterInfo, manager->m_VIPCharacterInfo})
            for (const CharacterTone& tone : looks->characterTones)
                built += tone.character.IsBuilt() ? 1 : 0;
        return built;
    };
    EXPECT_FALSE(manager->m_Character);
    EXPECT_EQ(builtTemplates(), 0);
    TestWorld().Step();
    ASSERT_TRUE(manager->m_Character) << "the first customer one frame after";
    EXPECT_EQ(builtTemplates(), 1);
    // Her posed copy waits in the photo studio and stays out of her face's collider bakes.
    engine::Transform* studio = manager->m_InitialCharacterImgContainer.Get();
    ASSERT_EQ(studio->ChildCount(), 1);
    auto* copyFace = studio->GetChild(0)->GetGameObject()->GetComponentInChildren<CharacterFaceCollider>(true);
    auto* chairFace = manager->m_Character->GetComponentInChildren<CharacterFaceCollider>(true);
    ASSERT_TRUE(copyFace && chairFace && copyFace->m_Collider && chairFace->m_Collider);
    // Taken before the event, so that comparing pointers afterwards shows whether the bake
    // replaced the copy's mesh. The chair's collider must by then hold its own bakeMesh.
    const engine::Mesh* copyMesh = copyFace->m_Collider->SharedMesh().get();
    EventsManager::OnBakeFaceColliderMesh.Invoke();
    EXPECT_EQ(chairFace->m_Collider->SharedMesh().get(), chairFace->bakeMesh.get());
    EXPECT_EQ(copyFace->m_Collider->SharedMesh().get(), copyMesh);
    EXPECT_FALSE(manager->m_MainMenuView->m_UIObject->GetGameObject()->ActiveSelf());
    TestWorld().Step();
    EXPECT_TRUE(manager->m_MainMenuView->m_UIObject->GetGameObject()->ActiveSelf()) << "the lobby one frame later";
    TestWorld().StepSeconds(0.1f);
    EXPECT_FALSE(engine::FindObjectOfType<GameReferences>());

    ASSERT_TRUE(StepUntil([this] { return !engine::FindObjectOfType<LoadingScene>(); }));
    Tap(Lobby()->m_StartButton.Get());
    TestWorld().StepSeconds(1.f);
    EXPECT_EQ(staleStarts, 0);
    EXPECT_EQ(data->GetAttemptNumber(), 1) << "one start, however the lobby was wired before";
}

TEST(WallClock, HandsShowTheLocalTimeAboutTheirUpAxis)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Clock");
    auto* clock = object->AddComponent<WallClock>();
    clock->m_SecondsHandle = engine::GameObject::Create("S", object->GetTransform())->GetTransform();
    clock->m_MinutesHandle = engine::GameObject::Create("M", object->GetTransform())->GetTransform();
    clock->m_HoursHandle = engine::GameObject::Create("H", object->GetTransform())->GetTransform();
    clock->UpdateTime(DateTime(2025, 3, 1, 14, 5, 30));
    const auto expect = [](const engine::Transform* hand, float degrees) {
        const engine::Quaternion want = engine::QuaternionMath::Euler(0.f, degrees, 0.f);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; 1 means equal rotations.
        EXPECT_NEAR(std::abs(engine::QuaternionMath::Dot(hand->LocalRotation(), want)), 1.f, 1e-5f) << degrees;
    };
    // Seconds and minutes turn 6 degrees a unit and hours 30: 30 seconds give 180, 5 minutes give
    // 30, and 14 o'clock is 2, giving 60, all negative. The hands move in whole units, since half
    // a minute more would put the minute hand at -33.
    expect(clock->m_SecondsHandle.Get(), -180.f);
    expect(clock->m_MinutesHandle.Get(), -30.f);
    expect(clock->m_HoursHandle.Get(), -60.f);
}

TEST(BackroundScaler, ScalesWithTheScreenWidthOnly)
{
    engine::TestWorld world;
    // Twice the width of a 1080 by 1920 screen at the same height, so a height that took part in
    // the factor would move it away from 2.
    engine::Screen::SetResolution(2160, 1920);
    auto* scaler = engine::GameObject::Create("Background")->AddComponent<BackroundScaler>();
    world.Step();
    EXPECT_NEAR(scaler->scaleFactor, 2.f, 1e-5f);
    EXPECT_EQ(scaler->GetTransform()->LocalScale(), Vector3(scaler->scaleFactor));
}

TEST(ConnectivityProbe, AnswersOneFrameLaterOrLogsTheError)
{
    engine::TestWorld world;
    // Without a game scene to load the loading sequence stops at once; only the probe runs.
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<LoadingScene>();
    struct Case
    {
        const char* failWith;
        bool connected;
    };
    // The connected case has to run first, because both share one world and its log: an error
    // logged earlier could still be found when none is expected.
    for (const Case c : {Case{"", true}, Case{"Could not resolve host", false}})
    {
        SCOPED_TRACE(c.failWith);
        LocalConnectivityProbe::Current().failWith = c.failWith;
        // Starts as the opposite of the expected answer, so the check passes only if the routine
        // writes the flag.
        loading->isIntenetConnected = !c.connected;
        int calls = 0;
        loading->StartRoutine(loading->IsConnectedToInternet([&] { ++calls; }));
        EXPECT_EQ(calls, 0);
        world.Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(loading->isIntenetConnected, c.connected);
        EXPECT_EQ(world.Log().Contains(engine::LogType::Log, "Connectivity Error : Could not resolve host"), !c.connected);
    }
}
} // namespace
