#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>

namespace engine
{
class AsyncOperation;
class CanvasGroup;
class Image;
} // namespace engine

// The first scene's component: it fills the bar over a fixed wait, marks the first launch as
// done, loads the game scene on top of its own, unloads its own, fades the loading canvas out
// and tells the game manager that the game has launched. Its object survives the unload and is
// destroyed once the fade ends.
class LoadingScene : public engine::Behaviour
{
    ENGINE_COMPONENT(LoadingScene)
public:
    // The configuration wait, and how far the bar moves per second of frame time at most.
    static constexpr float ConfigWaitSeconds = 2.f;
    static constexpr float BarSpeed = 0.5f;
    static constexpr float FadeSeconds = 0.3f;
    // What the connectivity probe asks for; any public page would do.
    static constexpr const char* ConnectivityCheckUrl = "https://www.example.com/";

    void Start() override;

    engine::Routine StartLoading();
    void CloseLoadingView();
    // Ends the configuration wait early.
    void RemoteConfigsRecieved() { remoteConfigsConsentReceived = true; }
    void OnClosed() { loadNextScene = true; }
    engine::Routine IsConnectedToInternet(std::function<void()> callback);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::CanvasGroup> m_LoadingCanvasGroup;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    bool userConsentReceived = false;
    bool loadNextScene = false;
    bool remoteConfigsConsentReceived = false;
    bool isIntenetConnected = false;

private:
    // One frame's step of the bar toward `target`, never past it.
    void MoveBar(float target);
};
