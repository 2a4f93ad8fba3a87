/*
 * Ties the global mixer to the current engine through a render hook, so an engine that has this
 * service drives it once per Tick.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"

namespace engine
{

AudioSystem::AudioSystem()
    : m_Hook(Engine::Current().AddScopedPhaseHook(FramePhase::Render, [this] { OnFrame(); }))
{
    AudioMixer::Global().ResetClock();
}

void AudioSystem::Ensure() { Engine::Current().Service<AudioSystem>(); }

void AudioSystem::OnFrame()
{
    AudioMixer& mixer = AudioMixer::Global();
    // Without an enabled listener the gain is 0, yet Advance still runs, so unheard sounds keep
    // their time.
    mixer.SetMasterVolume(AudioListener::EnabledCount() > 0 ? AudioListener::Volume() : 0.f);
    mixer.Advance(Time::UnscaledDeltaTime());
}

} // namespace engine
