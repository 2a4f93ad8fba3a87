#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine
{

// Plays a clip (and any number of overlapping one-shots) on the engine's mixer. Sounds are not
// placed in space: every source is heard at its volume wherever it is.
class AudioSource : public Behaviour
{
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // A different clip stops the one playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Settings.volume; }
    void SetVolume(float volume); // clamped to [0, 1]
    float Pitch() const { return m_Settings.pitch; }
    void SetPitch(float pitch); // clamped to [0, 3]; 0 holds the sound still
    bool Loop() const { return m_Settings.loop; }
    void SetLoop(bool loop);
    // A muted source stays silent but keeps playing and keeps its time.
    bool Mute() const { return m_Settings.mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // Starts the clip from the start (or from a time set while stopped).
    void Play();
    void PlayDelayed(float delaySeconds);
    // Plays `clip` over whatever this source plays, without changing Clip().
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot.
    void Stop();

    // True from Play until the clip ends (a delayed start counts), while one-shots sound,
    // and never while paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    void PushSettings();

    std::shared_ptr<AudioClip> m_Clip;
    AudioMixer::ChannelSettings m_Settings;
    bool m_PlayOnAwake = true;
    int m_Channel;
};

} // namespace engine
