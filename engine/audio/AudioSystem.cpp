#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"

namespace engine
{

AudioSystem::AudioSystem()
    : m_Hook(Engine::Current().AddPhaseHook(FramePhase::Render, [this] { OnFrame(); }))
{
    AudioMixer::Global().ResetClock();
}

AudioSystem::~AudioSystem()
{
    if (Engine::HasCurrent())
        Engine::Current().RemovePhaseHook(m_Hook);
}

void AudioSystem::Ensure() { Engine::Current().Service<AudioSystem>(); }

void AudioSystem::OnFrame()
{
    AudioMixer& mixer = AudioMixer::Global();
    mixer.SetMasterVolume(AudioListener::EnabledCount() > 0 ? AudioListener::Volume() : 0.f);
    mixer.Advance(Time::UnscaledDeltaTime());
}

} // namespace engine
