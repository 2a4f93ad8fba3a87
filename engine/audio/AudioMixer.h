#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine
{

// Mixes every playing voice into interleaved float frames. Each audio source owns one channel:
// a main voice (its clip, which may loop or wait for a delayed start) and any number of
// overlapping one-shots. The main thread changes channels; the output side is either the
// device's audio thread pulling Mix(), or, headless, the frame loop calling Advance() with the
// frame's unscaled time, which moves every voice exactly as a device would. One mutex guards it.
class AudioMixer
{
public:
    static constexpr int kDefaultFrequency = 48000;
    static constexpr int kDefaultChannels = 2;

    struct ChannelSettings
    {
        float volume = 1.f;
        float pitch = 1.f;
        bool loop = false;
        bool mute = false;
    };

    AudioMixer(int frequency = kDefaultFrequency, int channels = kDefaultChannels);

    // The mixer the audio sources play on.
    static AudioMixer& Global();

    int OpenChannel();
    void CloseChannel(int channel);
    void Configure(int channel, const ChannelSettings& settings);

    // Starts the channel's main voice at `startSeconds` into the clip after `delaySeconds`.
    void PlayMain(int channel, const AudioClip& clip, double startSeconds, double delaySeconds);
    void StopMain(int channel);
    void PlayOneShot(int channel, const AudioClip& clip, float volumeScale);
    void SetPaused(int channel, bool paused);
    // Ends every voice of the channel and rewinds it.
    void Stop(int channel);

    bool IsPlaying(int channel) const;
    bool IsPaused(int channel) const;
    bool HasMainVoice(int channel) const;
    double MainTime(int channel) const;
    void SetMainTime(int channel, double seconds);

    // Global gain on the output (the listener's volume; 0 without a listener).
    void SetMasterVolume(float volume);

    // Adds the mix of `frames` frames into `out` (zeroed first), clipped to [-1, 1].
    void Mix(float* out, int frames);
    // Moves every voice on by `seconds` without producing sound; ignored while a device pulls.
    void Advance(double seconds);
    // Drops the part of an output frame that Advance carries over, so each engine (each test
    // world) starts on a whole frame.
    void ResetClock();

    // The device backend hook: while attached, only the device's Mix calls move time.
    void AttachDevice(int frequency, int channels);
    void DetachDevice();
    bool HasDevice() const;
    int Frequency() const;
    int OutputChannels() const;

private:
    struct Voice
    {
        std::shared_ptr<const std::vector<float>> data;
        int clipChannels = 1;
        int clipFrequency = 1;
        int frames = 0;
        double position = 0.0; // clip frames
        long long delay = 0;   // output frames before it starts
        float gain = 1.f;      // one-shot volume scale
    };
    struct Channel
    {
        bool open = false;
        bool paused = false;
        ChannelSettings settings;
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
        double cueTime = 0.0; // where the main voice starts when idle (seconds)
    };

    Voice MakeVoice(const AudioClip& clip) const;
    // Returns false once a non-looping voice has run past its end.
    bool Run(Voice& voice, int frames, const ChannelSettings& settings, bool loop, float gain, float* out);
    void RunAll(int frames, float* out);
    Channel* Find(int channel);
    const Channel* Find(int channel) const;

    mutable std::mutex m_Mutex;
    std::vector<Channel> m_Channels;
    std::vector<int> m_FreeChannels;
    int m_Frequency;
    int m_OutputChannels;
    float m_MasterVolume = 1.f;
    bool m_HasDevice = false;
    double m_Carry = 0.0;
};

} // namespace engine
