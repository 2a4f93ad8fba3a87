/*
 * Forwards a component's playback calls to one channel of the global mixer, opened in the
 * constructor and closed in the destructor. The settings live here and are pushed whole to the
 * channel after a change, while play state and time belong to the mixer and are read back from it.
 * Starting a sound first passes the enabled check and then makes sure the current engine drives
 * the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace engine
{

AudioSource::AudioSource() : m_Channel(AudioMixer::Global().OpenChannel()) {}

// A copy has the settings and the clip but its own channel, silent until played.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_Clip(other.m_Clip), m_Settings(other.m_Settings), m_PlayOnAwake(other.m_PlayOnAwake),
      m_Channel(AudioMixer::Global().OpenChannel())
{
    // The channel was opened without these settings, so the copied volume, pitch, loop and mute
    // have to be sent once here.
    PushSettings();
}

AudioSource::~AudioSource() { AudioMixer::Global().CloseChannel(m_Channel); }

void AudioSource::PushSettings() { AudioMixer::Global().Configure(m_Channel, m_Settings); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves the playing voice alone.
    if (clip == m_Clip)
        return;
    m_Clip = std::move(clip);
    AudioMixer::Global().StopMain(m_Channel);
}

void AudioSource::SetVolume(float volume)
{
    m_Settings.volume = std::clamp(volume, 0.f, 1.f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch)
{
    m_Settings.pitch = std::clamp(pitch, 0.f, 3.f);
    PushSettings();
}

void AudioSource::SetLoop(bool loop)
{
    m_Settings.loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute)
{
    m_Settings.mute = mute;
    PushSettings();
}

// The verb in `what` completes the warning: "play" gives "Can not play a disabled audio source on
// Door" for an object named Door.
bool AudioSource::CanPlay(const char* what) const
{
    if (IsActiveAndEnabled())
        return true;
    const GameObject* object = GetGameObject();
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source" +
                      (object ? " on " + object->Name() : std::string()));
    return false;
}

void AudioSource::Play()
{
    PlayDelayed(0.f);
}

void AudioSource::PlayDelayed(float delaySeconds)
{
    if (!CanPlay("play") || !m_Clip)
        return;
    AudioSystem::Ensure();
    AudioMixer& mixer = AudioMixer::Global();
    // An existing main voice means a restart from 0. Without one MainTime gives the cue, so
    // SetTime(2) on a stopped source makes the next start begin 2 seconds in.
    const double start = mixer.HasMainVoice(m_Channel) ? 0.0 : mixer.MainTime(m_Channel);
    mixer.PlayMain(m_Channel, *m_Clip, start, delaySeconds);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!clip)
    {
        Debug::LogWarning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!CanPlay("play"))
        return;
    AudioSystem::Ensure();
    // A negative scale becomes 0, but there is no upper limit: 2 is passed on as 2.
    AudioMixer::Global().PlayOneShot(m_Channel, *clip, std::max(0.f, volumeScale));
}

void AudioSource::Pause() { AudioMixer::Global().SetPaused(m_Channel, true); }

void AudioSource::UnPause() { AudioMixer::Global().SetPaused(m_Channel, false); }

void AudioSource::Stop() { AudioMixer::Global().Stop(m_Channel); }

bool AudioSource::IsPlaying() const { return AudioMixer::Global().IsPlaying(m_Channel); }

float AudioSource::Time() const { return float(AudioMixer::Global().MainTime(m_Channel)); }

void AudioSource::SetTime(float seconds) { AudioMixer::Global().SetMainTime(m_Channel, seconds); }

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake && m_Clip)
        Play();
}

// Stopping also rewinds, so enabling the source again does not resume where it was.
void AudioSource::OnDisable() { Stop(); }

} // namespace engine
