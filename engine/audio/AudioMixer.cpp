/*
 * Mixes the voices of numbered channels into one interleaved float buffer, resampling each by
 * linear interpolation. A channel holds one main voice and a list of one-shots; control calls
 * change them by channel id, and Run moves a voice forward and adds its sound. Time passes in one
 * of two ways, both through RunAll: Mix writes samples, while Advance, which does nothing as long
 * as a device is attached, moves the clocks without sound. m_Mutex guards the shared state, and
 * Find, Run and RunAll do not lock, so they have to be called with it held.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine
{

AudioMixer::AudioMixer(int frequency, int channels)
    : m_Frequency(std::max(1, frequency)), m_OutputChannels(std::max(1, channels))
{
}

AudioMixer& AudioMixer::Global()
{
    static AudioMixer mixer;
    return mixer;
}

// Null for an id that is out of range or closed, which turns a control call on it into no action.
// The pointer is for use under the lock only, as OpenChannel may grow the array.
AudioMixer::Channel* AudioMixer::Find(int channel)
{
    if (channel < 0 || channel >= int(m_Channels.size()) || !m_Channels[size_t(channel)].open)
        return nullptr;
    return &m_Channels[size_t(channel)];
}

const AudioMixer::Channel* AudioMixer::Find(int channel) const
{
    return const_cast<AudioMixer*>(this)->Find(channel);
}

int AudioMixer::OpenChannel()
{
    std::lock_guard lock(m_Mutex);
    int id;
    if (!m_FreeChannels.empty())
    {
        // The id closed last is handed out first, so an id must not be used after CloseChannel: it
        // may already name another user's channel.
        id = m_FreeChannels.back();
        m_FreeChannels.pop_back();
    }
    else
    {
        id = int(m_Channels.size());
        m_Channels.emplace_back();
    }
    m_Channels[size_t(id)] = Channel{};
    m_Channels[size_t(id)].open = true;
    return id;
}

void AudioMixer::CloseChannel(int channel)
{
    std::lock_guard lock(m_Mutex);
    // Find rejects a channel already closed, so a second close cannot put the id on the free list
    // twice.
    if (Channel* c = Find(channel))
    {
        *c = Channel{};
        m_FreeChannels.push_back(channel);
    }
}

void AudioMixer::Configure(int channel, const ChannelSettings& settings)
{
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
        c->settings = settings;
}

AudioMixer::Voice AudioMixer::MakeVoice(const AudioClip& clip) const
{
    Voice voice;
    voice.data = clip.SampleData();
    voice.clipChannels = clip.Channels();
    voice.clipFrequency = clip.Frequency();
    voice.frames = clip.Samples();
    return voice;
}

void AudioMixer::PlayMain(int channel, const AudioClip& clip, double startSeconds, double delaySeconds)
{
    // Made before taking the lock: SampleData may run the clip's generator, and the mix would have
    // to wait for it.
    Voice voice = MakeVoice(clip);
    // Kept within the clip. The inner max holds the upper bound at 0 for an empty clip, as
    // std::clamp needs its bounds in order.
    voice.position = std::clamp(startSeconds * clip.Frequency(), 0.0, double(std::max(0, voice.frames - 1)));
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
    {
        // Counted in output frames, not clip frames: 0.5 s at 48,000 Hz waits 24,000. Worked out
        // under the lock because AttachDevice can change the rate.
        voice.delay = std::llround(std::max(0.0, delaySeconds) * m_Frequency);
        c->main = std::move(voice);
        c->paused = false;
        c->cueTime = 0.0;
    }
}

void AudioMixer::StopMain(int channel)
{
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
    {
        c->main.reset();
        c->cueTime = 0.0;
    }
}

void AudioMixer::PlayOneShot(int channel, const AudioClip& clip, float volumeScale)
{
    Voice voice = MakeVoice(clip);
    voice.gain = volumeScale;
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
        c->oneShots.push_back(std::move(voice));
}

void AudioMixer::SetPaused(int channel, bool paused)
{
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
        c->paused = paused;
}

void AudioMixer::Stop(int channel)
{
    std::lock_guard lock(m_Mutex);
    if (Channel* c = Find(channel))
    {
        c->main.reset();
        c->oneShots.clear();
        c->paused = false;
        c->cueTime = 0.0;
    }
}

bool AudioMixer::IsPlaying(int channel) const
{
    std::lock_guard lock(m_Mutex);
    const Channel* c = Find(channel);
    // A main voice still waiting out its delay counts as playing.
    return c && !c->paused && (c->main || !c->oneShots.empty());
}

bool AudioMixer::IsPaused(int channel) const
{
    std::lock_guard lock(m_Mutex);
    const Channel* c = Find(channel);
    return c && c->paused && (c->main || !c->oneShots.empty());
}

bool AudioMixer::HasMainVoice(int channel) const
{
    std::lock_guard lock(m_Mutex);
    const Channel* c = Find(channel);
    return c && c->main.has_value();
}

double AudioMixer::MainTime(int channel) const
{
    std::lock_guard lock(m_Mutex);
    const Channel* c = Find(channel);
    if (!c)
        return 0.0;
    if (!c->main)
        return c->cueTime;
    return c->main->position / c->main->clipFrequency;
}

void AudioMixer::SetMainTime(int channel, double seconds)
{
    std::lock_guard lock(m_Mutex);
    Channel* c = Find(channel);
    if (!c)
        return;
    seconds = std::max(0.0, seconds);
    // Without a main voice the time is only remembered for MainTime to report; PlayMain takes its
    // own start time and clears this one.
    if (!c->main)
    {
        c->cueTime = seconds;
        return;
    }
    c->main->position = std::min(seconds * c->main->clipFrequency, double(std::max(0, c->main->frames - 1)));
}

void AudioMixer::SetMasterVolume(float volume)
{
    std::lock_guard lock(m_Mutex);
    m_MasterVolume = std::max(0.f, volume);
}

bool AudioMixer::Run(Voice& voice, int frames, const ChannelSettings& settings, bool loop, float gain, float* out)
{
    int f = 0;
    if (voice.delay > 0)
    {
        // With a delay of 100 and a block of 480 frames the voice starts at frame 100. A delay
        // that reaches the block's end returns true, so the waiting voice is kept.
        const long long wait = std::min<long long>(voice.delay, frames);
        voice.delay -= wait;
        f = int(wait);
        if (f >= frames)
            return true;
    }
    if (voice.frames <= 0)
        return false;

    // Clip frames per output frame: a 22,050 Hz clip on a 44,100 Hz output at pitch 1 moves by
    // 0.5. A pitch of 0 or less gives 0, so the voice stands still and does not end.
    const double step = double(voice.clipFrequency) / m_Frequency * std::max(0.f, settings.pitch);
    const double length = voice.frames;
    if (!out || gain == 0.f)
    {
        // Silent voices only need their clock moved, not their samples.
        voice.position += (frames - f) * step;
        if (voice.position >= length)
        {
            if (!loop)
                return false;
            // fmod rather than one subtraction, since a long block can pass the end several times:
            // position 2,300 in a clip of 1,000 frames wraps to 300.
            voice.position = std::fmod(voice.position, length);
        }
        return true;
    }

    const float* data = voice.data->data();
    const int ch = voice.clipChannels;
    const int outCh = m_OutputChannels;
    for (; f < frames; ++f)
    {
        if (voice.position >= length)
        {
            if (!loop)
                return false;
            voice.position = std::fmod(voice.position, length);
        }
        const int i0 = int(voice.position);
        const float t = float(voice.position - i0);
        int i1 = i0 + 1;
        // After the last frame a loop blends into frame 0, while a single play holds the last
        // frame.
        if (i1 >= voice.frames)
            i1 = loop ? 0 : i0;
        const float* a = data + size_t(i0) * size_t(ch);
        const float* b = data + size_t(i1) * size_t(ch);
        float* o = out + size_t(f) * size_t(outCh);
        if (outCh == 1)
        {
            // A single output channel gets the average of the clip's channels, so more channels do
            // not make it louder.
            float sum = 0.f;
            for (int c = 0; c < ch; ++c)
                sum += a[c] + (b[c] - a[c]) * t;
            o[0] += sum / float(ch) * gain;
        }
        else
        {
            for (int oc = 0; oc < outCh; ++oc)
            {
                // A mono clip feeds every output channel; otherwise channels pair by index, and
                // outputs beyond the clip's count get nothing from it.
                const int c = ch == 1 ? 0 : oc;
                if (c < ch)
                    o[oc] += (a[c] + (b[c] - a[c]) * t) * gain;
            }
        }
        voice.position += step;
    }
    return loop || voice.position < length;
}

void AudioMixer::RunAll(int frames, float* out)
{
    for (Channel& c : m_Channels)
    {
        if (!c.open || c.paused)
            continue;
        // Mute gives a gain of 0 instead of skipping the channel, so muted voices keep time and
        // still end.
        const float gain = c.settings.mute ? 0.f : c.settings.volume * m_MasterVolume;
        if (c.main && !Run(*c.main, frames, c.settings, c.settings.loop, gain, out))
            c.main.reset();
        std::erase_if(c.oneShots, [&](Voice& v) { return !Run(v, frames, c.settings, false, gain * v.gain, out); });
    }
}

void AudioMixer::Mix(float* out, int frames)
{
    std::lock_guard lock(m_Mutex);
    const size_t count = size_t(std::max(0, frames)) * size_t(m_OutputChannels);
    // Run adds to the buffer, so it has to start at zero; clamping waits until all voices are
    // summed.
    std::fill_n(out, count, 0.f);
    RunAll(frames, out);
    for (size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

void AudioMixer::Advance(double seconds)
{
    std::lock_guard lock(m_Mutex);
    if (m_HasDevice || !(seconds > 0.0))
        return;
    // The fraction of a frame is carried to the next call: 0.0101 s at 44,100 Hz is 445.41 frames,
    // so 445 run and 0.41 remains.
    const double exact = seconds * m_Frequency + m_Carry;
    long long frames = (long long)std::floor(exact);
    m_Carry = exact - double(frames);
    constexpr long long kChunk = 1 << 24;
    while (frames > 0)
    {
        const long long n = std::min(frames, kChunk);
        RunAll(int(n), nullptr);
        frames -= n;
    }
}

void AudioMixer::ResetClock()
{
    std::lock_guard lock(m_Mutex);
    m_Carry = 0.0;
}

void AudioMixer::AttachDevice(int frequency, int channels)
{
    std::lock_guard lock(m_Mutex);
    if (frequency < 1 || channels < 1)
    {
        Debug::LogError("audio device format " + std::to_string(frequency) + " Hz, " + std::to_string(channels) +
                        " channels is not usable; staying on the null backend");
        return;
    }
    // Delays were counted in output frames of the old rate.
    const double scale = double(frequency) / m_Frequency;
    // A delay of 24,000 frames at 48,000 Hz becomes 22,050 at 44,100. Positions count clip frames
    // and need no change.
    for (Channel& c : m_Channels)
    {
        if (c.main)
            c.main->delay = std::llround(double(c.main->delay) * scale);
    }
    m_Frequency = frequency;
    m_OutputChannels = channels;
    m_HasDevice = true;
}

void AudioMixer::DetachDevice()
{
    {
        std::lock_guard lock(m_Mutex);
        m_HasDevice = false;
    }
    // ResetClock locks m_Mutex itself, so the block above has to release it first.
    ResetClock();
}

bool AudioMixer::HasDevice() const
{
    std::lock_guard lock(m_Mutex);
    return m_HasDevice;
}

int AudioMixer::Frequency() const
{
    std::lock_guard lock(m_Mutex);
    return m_Frequency;
}

int AudioMixer::OutputChannels() const
{
    std::lock_guard lock(m_Mutex);
    return m_OutputChannels;
}

} // namespace engine
