#include "engine/platform/Platform.h"

#include "engine/input/InputState.h"
#include "engine/log/Debug.h"
#include "engine/platform/EglContext.h"
#include "engine/platform/GLRenderBackend.h"
#include "engine/platform/NullScreenBackend.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render3d/RenderService.h"

namespace engine
{
namespace
{
constexpr int kPumpHookOrder = InputState::SampleHookOrder - 10; // events in before the devices are sampled
}

Platform::Platform() = default;

Platform::~Platform()
{
    // The renderer draws with the window's context: it goes first, while the context lives.
    if (m_Backend && Engine::HasCurrent())
    {
        if (RenderService* render = Engine::Current().FindService<RenderService>(); render && &render->Backend() == m_Backend)
            render->SetBackend(nullptr);
    }
    m_Audio.reset();
    m_Window.reset();
}

Platform& Platform::Get() { return Engine::Current().Service<Platform>(); }

void Platform::Install(std::unique_ptr<ScreenRenderBackend> backend)
{
    m_Backend = backend.get();
    Debug::Log("Platform: rendering with " + backend->Description());
    RenderService::Get().SetBackend(std::move(backend));
}

bool Platform::StartHeadless(bool useGpu)
{
    if (useGpu)
        if (auto context = EglContext::Create())
        {
            Install(std::make_unique<GLRenderBackend>(std::move(context)));
            return true;
        }
    Install(std::make_unique<NullScreenBackend>());
    return false;
}

bool Platform::StartWindow(const WindowSettings& settings)
{
    auto window = SdlWindow::Open(settings.title, settings.width, settings.height);
    if (!window)
        return false;
    m_Window = std::move(window);
    Install(std::make_unique<GLRenderBackend>(m_Window->TakeContext()));
    m_Audio = SdlAudioDevice::Open();
    // The input state (and its sampling hook) must stand before the first event is pumped:
    // made inside the pump, its hook would miss that frame's sampling.
    InputState::Get();
    m_InputHook = Engine::Current().AddScopedPhaseHook(FramePhase::Input, [this] { PumpEvents(); }, kPumpHookOrder);
    return true;
}

void Platform::PumpEvents()
{
    if (m_Window)
        m_Window->PumpEvents();
}

ScreenRenderBackend* Platform::ScreenBackend() const
{
    if (!m_Backend || !Engine::HasCurrent())
        return nullptr;
    RenderService* render = Engine::Current().FindService<RenderService>();
    return render && &render->Backend() == m_Backend ? m_Backend : nullptr;
}

bool Platform::UsesGpu() const
{
    const ScreenRenderBackend* backend = ScreenBackend();
    return backend && backend->UsesGpu();
}

} // namespace engine
