/*
 * Runs the loading screen as one routine started from Start, with the bar split into three
 * stretches: up to about 0.3 for the configuration wait, up to 0.9 for loading the next scene and
 * up to 1 for unloading the first. The bar chases each target at a limited speed, so it can hold a
 * stage open after the scene operation behind it has finished. Closing comes last and hands
 * control to the game manager. The connectivity check is a separate routine that shares no state
 * with the loading sequence.
 */
#include "game/dayloop/loading/LoadingScene.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/BKPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/services/connectivity/ConnectivityProbe.h"

using engine::SceneManager;

void LoadingScene::Start()
{
    engine::Application::SetTargetFrameRate(30);
    // StartLoading runs on this object and unloads its scene halfway through, so the object has to
    // be detached from that scene first.
    engine::Object::DontDestroyOnLoad(GetGameObject());
    userConsentReceived = engine::PlayerPrefs::GetInt(GameConst::GDPR_USER_CONSENT, 0) == 1;
    loadNextScene = engine::PlayerPrefs::GetInt(GameConst::GDPR_LOADGAME, 0) == 1;
    StartRoutine(StartLoading());
}

void LoadingScene::MoveBar(float target)
{
    if (engine::Image* bar = loadingBar.Get())
        bar->SetFillAmount(engine::Mathf::MoveTowards(bar->FillAmount(), target, BarSpeed * engine::Time::DeltaTime()));
}

engine::Routine LoadingScene::StartLoading()
{
    // A missing bar counts as full, so the loops below that wait for the bar to catch up end at
    // once instead of spinning forever.
    const auto fill = [this] { return loadingBar ? loadingBar->FillAmount() : 1.f; };
    if (loadingBar)
        loadingBar->SetFillAmount(0.f);

    float remaining = ConfigWaitSeconds;
    while (!remoteConfigsConsentReceived && remaining > 0.f)
    {
        remaining -= engine::Time::DeltaTime();
        // Halfway through the wait, with 1 of 2 seconds left, the target is (1 - 0.5) * 0.3 =
        // 0.15.
        MoveBar((1.f - remaining / ConfigWaitSeconds) * 0.3f);
        co_await engine::NextFrame();
    }

    // A missing key counts as a first launch. The flag is cleared before the game scene loads, so
    // code there already reads false.
    if (BKPrefs::GetBool(Constants::IS_FIRST_LAUNCH, true))
        BKPrefs::SetBool(Constants::IS_FIRST_LAUNCH, false);

    SceneManager& scenes = SceneManager::Get();
    asyncOperation = scenes.LoadSceneAsync(scenes.ActiveScene().BuildIndex() + 1, engine::LoadSceneMode::Additive);
    const std::shared_ptr<engine::AsyncOperation> load = asyncOperation;
    // Without a game scene to load the bar stays where it is (the scene manager says why).
    if (!load)
        co_return;
    while (true)
    {
        // Completion is looked at only once the bar has caught up. From 0.3 to 0.9 at 0.5 per
        // second that takes at least 1.2 seconds, however fast the load is.
        if (fill() < 0.9f * load->Progress())
        {
            MoveBar(0.9f * load->Progress());
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::NextFrame();
        if (load->IsDone())
        {
            co_await engine::NextFrame();
            break;
        }
    }

    asyncOperation = scenes.UnloadSceneAsync(0);
    const std::shared_ptr<engine::AsyncOperation> unload = asyncOperation;
    // A null operation skips this stage, and the bar is then filled directly below.
    while (unload && !unload->IsDone())
    {
        while (fill() < 0.9f + 0.1f * unload->Progress())
        {
            MoveBar(0.9f + 0.1f * unload->Progress());
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
    if (loadingBar)
    {
        loadingBar->SetFillAmount(0.99f);
        loadingBar->SetFillAmount(1.f);
    }
    CloseLoadingView();
}

void LoadingScene::CloseLoadingView()
{
    engine::Debug::LogError("CloseLoadingView");
    engine::GameObject* self = GetGameObject();
    // The callback holds a Ref, not the raw pointer, because it runs after the fade. Without a
    // canvas group the object still goes after the same delay.
    if (engine::CanvasGroup* group = m_LoadingCanvasGroup.Get())
        engine::DOFade(*group, 0.f, FadeSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self = engine::Ref<engine::GameObject>(self)] { engine::Object::Destroy(self.Get()); });
    else
        engine::Object::Destroy(self, FadeSeconds);
    // The launch is announced as the fade starts, not when it ends.
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->OnGameLaunch();
}

engine::Routine LoadingScene::IsConnectedToInternet(std::function<void()> callback)
{
    const std::shared_ptr<const ConnectivityRequest> request = ConnectivityProbe::Current().Get(ConnectivityCheckUrl);
    // Named first: a lambda written inside the co_await would take the request from this frame.
    const auto answered = [request] { return request->isDone; };
    co_await engine::WaitUntil(answered);
    if (request->failed)
    {
        engine::Debug::Log("Connectivity Error : " + request->error);
        isIntenetConnected = false;
    }
    else
    {
        isIntenetConnected = true;
    }
    // Runs on failure as well as success, after the flag is set, so the callback can read the
    // result from isIntenetConnected.
    if (callback)
        callback();
}

void LoadingScene::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(loadingBar);
    remap(m_LoadingCanvasGroup);
}
