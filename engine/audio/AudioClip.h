#pragma once
#include "engine/object/Object.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// A sound: interleaved float PCM in [-1, 1]. Clips are shared assets: sources, the mixer and
// the resources hold them by shared_ptr. The mixer keeps its own reference to the sample data
// of a playing voice, so changing a clip's data never races the audio thread.
class AudioClip : public Object
{
public:
    // A clip of `samples` frames of silence.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    // A clip holding generated samples (interleaved, samples.size() a multiple of `channels`).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency);
    // A clip whose samples (interleaved) `generate` makes the first time anything reads them:
    // its length, its data, a voice playing it. Sounds made by code cost their memory only once
    // one is used. The first read must be on the main thread.
    static std::shared_ptr<AudioClip> Generated(std::string name, int channels, int frequency,
                                                std::function<std::vector<float>()> generate);
    // A clip decoded from the bytes of a .wav file; null (and a logged error) when unreadable.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> LoadWavFile(const std::filesystem::path& path);

    int Samples() const { return Frames(); } // frames: one sample per channel
    int Channels() const { return m_Channels; }
    int Frequency() const { return m_Frequency; }
    float Length() const { return float(double(Frames()) / m_Frequency); }

    // Copies interleaved data in from / out to the frame `offsetSamples`; false when it does
    // not fit (nothing is changed then).
    bool SetData(std::span<const float> interleaved, int offsetSamples);
    bool GetData(std::span<float> interleaved, int offsetSamples) const;

    // The current sample data, for the mixer.
    std::shared_ptr<const std::vector<float>> SampleData() const
    {
        Generate();
        return m_Data;
    }

private:
    AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency);
    void Generate() const;
    int Frames() const
    {
        Generate();
        return m_Frames;
    }

    int m_Channels;
    int m_Frequency;
    mutable int m_Frames;
    mutable std::shared_ptr<const std::vector<float>> m_Data;
    mutable std::function<std::vector<float>()> m_Generate; // emptied once it has run
};

} // namespace engine
