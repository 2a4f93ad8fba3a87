/*
 * Makes sound clips from silence, ready samples, a generator function or WAV data, and copies
 * samples in and out. The factories check the format with ValidFormat before they construct, as
 * later divisions need at least one channel; a WAV file goes through LoadWavFile, FromWav and
 * Create in turn. A generated clip stays empty until Generate fills it, which SetData and GetData
 * call first. A buffer is not altered once the clip holds it: SetData swaps in a new one, so a
 * holder of the old pointer keeps unchanged data.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavDecoder.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine
{
namespace
{
bool ValidFormat(const std::string& name, int channels, int frequency)
{
    if (channels >= 1 && frequency >= 1)
        return true;
    Debug::LogError("audio clip \"" + name + "\": " + std::to_string(channels) + " channels at " +
                    std::to_string(frequency) + " Hz is not a playable format");
    return false;
}
} // namespace

// m_Frames is declared before m_Data, so the vector's size is read before the vector is moved
// away. `channels` must be at least 1, since it divides here.
AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency)
        : Object(std::move(name)), m_Channels(channels), m_Frequency(frequency),
      m_Frames(int(interleaved.size() / size_t(channels))),
      m_Data(std::make_shared<const std::vector<float>>(std::move(interleaved)))
{
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency)
{
    if (!ValidFormat(name, channels, frequency))
        return nullptr;
    if (samples < 0)
        samples = 0;
    std::vector<float> silence(size_t(samples) * size_t(channels), 0.f);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(silence), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency)
{
    if (!ValidFormat(name, channels, frequency))
        return nullptr;
    // With 2 channels, 7 samples are cut to 6: 7 - 7 % 2.
    if (interleaved.size() % size_t(channels) != 0)
    {
        Debug::LogWarning("audio clip \"" + name + "\": sample count is not a multiple of the channel count; "
                          "the partial last frame is dropped");
        interleaved.resize(interleaved.size() - interleaved.size() % size_t(channels));
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Generated(std::string name, int channels, int frequency,
                                                std::function<std::vector<float>()> generate)
{
    if (!ValidFormat(name, channels, frequency))
        return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, channels, frequency));
    clip->m_Generate = std::move(generate);
    return clip;
}

void AudioClip::Generate() const
{
    if (!m_Generate)
        return;
    // The function is taken out and the member emptied before the call, so a generator that reads
    // this clip gets the empty data instead of starting itself again. A moved-from std::function
    // is left in an unspecified state, hence the explicit null.
    const auto generate = std::move(m_Generate);
    m_Generate = nullptr;
    std::vector<float> interleaved = generate();
    interleaved.resize(interleaved.size() - interleaved.size() % size_t(m_Channels));
    m_Frames = int(interleaved.size() / size_t(m_Channels));
    m_Data = std::make_shared<const std::vector<float>>(std::move(interleaved));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes)
{
    WavDecoder::Result decoded = WavDecoder::Decode(bytes);
    if (!decoded.error.empty())
    {
        Debug::LogError("audio clip \"" + name + "\": " + decoded.error);
        return nullptr;
    }
    for (const std::string& warning : decoded.warnings)
        Debug::LogWarning("audio clip \"" + name + "\": " + warning);
    return Create(std::move(name), std::move(decoded.samples), decoded.channels, decoded.frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        Debug::LogError("audio clip: cannot open " + path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The clip is named after the file without folder or extension: sounds/click.wav gives click.
    return FromWav(path.stem().string(), bytes);
}

bool AudioClip::SetData(std::span<const float> interleaved, int offsetSamples)
{
    // The samples must exist before the range test: an unused generated clip still has size 0, and
    // a later Generate would replace what was written here.
    Generate();
    // The offset counts frames, the span counts floats: a stereo clip of 100 frames holds 200
    // floats, so at offset 90 the copy starts at 180 and 20 floats fit. A negative offset wraps to
    // a huge value here, so it has its own test below.
    const size_t start = size_t(offsetSamples) * size_t(m_Channels);
    if (offsetSamples < 0 || start + interleaved.size() > m_Data->size())
    {
        Debug::LogError("audio clip \"" + Name() + "\": SetData out of range");
        return false;
    }
    // A playing voice may still hold the old data, so the new data is a new buffer.
    auto data = std::make_shared<std::vector<float>>(*m_Data);
    std::copy(interleaved.begin(), interleaved.end(), data->begin() + std::ptrdiff_t(start));
    m_Data = std::move(data);
    return true;
}

bool AudioClip::GetData(std::span<float> interleaved, int offsetSamples) const
{
    Generate();
    const size_t start = size_t(offsetSamples) * size_t(m_Channels);
    if (offsetSamples < 0 || start + interleaved.size() > m_Data->size())
    {
        Debug::LogError("audio clip \"" + Name() + "\": GetData out of range");
        return false;
    }
    std::copy_n(m_Data->begin() + std::ptrdiff_t(start), interleaved.size(), interleaved.begin());
    return true;
}

} // namespace engine
