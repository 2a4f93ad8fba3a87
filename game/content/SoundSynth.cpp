/*
 * Synthesises mono sound into a buffer of samples. Tone, Noise and Voice compute one value per
 * sample and add it through Mix, while Bell is built from Tones and Crackle from short Noises.
 * Tremolo and Normalize rescale what is already in the buffer, so they belong after the layers
 * they should affect. The noise state is shared by all calls on one object, so the order of calls
 * changes the result. Samples hands out the finished copy.
 */
#include "game/content/SoundSynth.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kTwoPi = 2.f * engine::Mathf::PI;

// Phase counts whole cycles, not radians, and only its fractional part matters. Sine starts at 0,
// but triangle and saw start at -1 and square at 1.
float WaveAt(SoundSynth::Wave wave, float phase)
{
    const float cycle = phase - std::floor(phase);
    switch (wave)
    {
    case SoundSynth::Wave::Sine:
        return std::sin(kTwoPi * cycle);
    case SoundSynth::Wave::Triangle:
        return 1.f - 4.f * std::fabs(cycle - 0.5f);
    case SoundSynth::Wave::Square:
        return cycle < 0.5f ? 1.f : -1.f;
    case SoundSynth::Wave::Saw:
        return 2.f * cycle - 1.f;
    }
    return 0.f;
}

// Moves by equal ratios, so a slide sounds even: from 300 to 2400 Hz the halfway point is about
// 849 Hz, not 1350. Unequal ends must both be above zero.
float Glide(float from, float to, float u)
{
    return from == to ? from : from * std::pow(to / from, std::clamp(u, 0.f, 1.f));
}

// A band-pass biquad whose centre may move every sample.
class BandPass
{
public:
    // Keeps the last two inputs and outputs, so a filter must see the samples in order and belongs
    // to one layer. The centre is held between 20 Hz and 0.45 of the sample rate, and q must not
    // be zero.
    float Run(float in, float hz, float q)
    {
        const float w =
            kTwoPi * std::clamp(hz, 20.f, 0.45f * SoundSynth::kFrequency) / SoundSynth::kFrequency;
        const float alpha = std::sin(w) / (2.f * q);
        const float a0 = 1.f + alpha;
        const float out =
            (alpha * in - alpha * m_In2 + 2.f * std::cos(w) * m_Out1 - (1.f - alpha) * m_Out2) / a0;
        m_In2 = m_In1;
        m_In1 = in;
        m_Out2 = m_Out1;
        m_Out1 = out;
        return out;
    }

private:
    float m_In1 = 0.f, m_In2 = 0.f, m_Out1 = 0.f, m_Out2 = 0.f;
};
} // namespace

// The buffer has at least one sample. Setting the lowest bit keeps the noise state from being
// zero, where xorshift would stay for good; it also means that seeds 12 and 13 give the same
// stream.
SoundSynth::SoundSynth(float seconds, std::uint32_t seed)
    : m_Samples(size_t(std::max(1.f, seconds * kFrequency)), 0.f), m_Noise(seed | 1u)
{
}

float SoundSynth::NextNoise()
{
    // xorshift32: plenty for noise, and independent of the game's random stream.
    m_Noise ^= m_Noise << 13;
    m_Noise ^= m_Noise >> 17;
    m_Noise ^= m_Noise << 5;
    // Maps the 32-bit state to the range -1 to 1.
    return float(m_Noise) / 2147483648.f - 1.f;
}

// Multiplies attack, decay and release, each skipped when zero. With a length of 0.16 s and a
// release of 0.05 s, the release factor at 0.135 s is 0.5.
float SoundSynth::Envelop(const Envelope& envelope, float t, float length) const
{
    float level = envelope.attack > 0.f ? std::min(1.f, t / envelope.attack) : 1.f;
    if (envelope.decay > 0.f)
        level *= std::exp(-t / envelope.decay);
    if (envelope.release > 0.f)
        level *= std::clamp((length - t) / envelope.release, 0.f, 1.f);
    return level;
}

// Adds to what is there, so layers may overlap. A negative start becomes 0, and samples beyond the
// buffer are dropped. The callback is called in time order, which the phases and filters of its
// callers rely on.
void SoundSynth::Mix(float start, float length, const std::function<float(float)>& sample)
{
    const size_t first = size_t(std::max(0.f, start) * kFrequency);
    const size_t count = size_t(std::max(0.f, length) * kFrequency);
    for (size_t i = 0; i < count && first + i < m_Samples.size(); ++i)
        m_Samples[first + i] += sample(float(i) / kFrequency);
}

SoundSynth& SoundSynth::Tone(float start, float length, float fromHz, float toHz, float level, Wave wave,
                             Envelope envelope)
{
    float phase = 0.f;
    Mix(start, length,
        [&](float t)
        {
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // changes.
            phase += Glide(fromHz, toHz, t / length) / kFrequency;
            return level * Envelop(envelope, t, length) * WaveAt(wave, phase);
        });
    return *this;
}

SoundSynth& SoundSynth::Bell(float start, float hz, float level, float decay)
{
    // Partials of a small struck bar: the upper ones are brighter and die sooner.
    static constexpr float ratios[] = {1.f, 2.76f, 5.40f, 8.93f};
    static constexpr float levels[] = {1.f, 0.5f, 0.25f, 0.12f};
    for (int p = 0; p < 4; ++p)
    {
        if (hz * ratios[p] > 0.45f * kFrequency)
            break; // above what the clip can hold: it would fold back as a false tone
        // Partials decay in 1, 1/2, 1/3 and 1/4 of the given time; 0.3 s gives 0.3, 0.15, 0.1 and
        // 0.075 s.
        const float partialDecay = decay / (1.f + p);
        // Five time constants: by then the partial is under 1 % of its strike.
        Tone(start, partialDecay * 5.f, hz * ratios[p], hz * ratios[p], level * levels[p], Wave::Sine,
             {0.002f, 0.f, partialDecay});
    }
    return *this;
}

SoundSynth& SoundSynth::Noise(float start, float length, float fromHz, float toHz, float q, float level,
                              Envelope envelope)
{
    // A new filter for each call, so no ringing carries over from an earlier layer.
    BandPass filter;
    Mix(start, length,
        [&](float t)
        {
            const float hz = Glide(fromHz, toHz, t / length);
            return level * Envelop(envelope, t, length) * filter.Run(NextNoise(), hz, q) * 2.f;
        });
    return *this;
}

SoundSynth& SoundSynth::Voice(float start, float length, float fromHz, float midHz, float toHz, Vowel from,
                              Vowel to, float level, Envelope envelope)
{
    BandPass f1, f2, f3;
    float phase = 0.f;
    Mix(start, length,
        [&](float t)
        {
            const float u = t / length;
            // The pitch glides in two halves that share the middle value, so there is no jump at
            // the midpoint.
            const float pitch = u < 0.5f ? Glide(fromHz, midHz, u * 2.f) : Glide(midHz, toHz, u * 2.f - 1.f);
            // A little vibrato keeps the voice from sounding like a machine.
            phase += pitch * (1.f + 0.012f * std::sin(kTwoPi * 5.5f * t)) / kFrequency;
            const float cycle = phase - std::floor(phase);
            // Half a sine fills the first 0.4 of the cycle and returns to zero just as the closed
            // part begins, so the pulse has no step.
            const float pulse =
                cycle < 0.4f ? std::sin(kTwoPi * cycle / 0.8f) : 0.f; // open, then closed glottis
            const float source = pulse + 0.03f * NextNoise();
            const auto mixVowel = [u](float a, float b) { return a + (b - a) * u; };
            // Three filters run side by side on the same source, their centres sliding from one
            // vowel's values to the other's.
            const float out = 1.0f * f1.Run(source, mixVowel(from.f1, to.f1), 6.f) +
                              0.6f * f2.Run(source, mixVowel(from.f2, to.f2), 9.f) +
                              0.25f * f3.Run(source, mixVowel(from.f3, to.f3), 12.f);
            return level * Envelop(envelope, t, length) * out;
        });
    return *this;
}

SoundSynth& SoundSynth::Crackle(float start, float length, int count, float level, bool rising)
{
    for (int i = 0; i < count; ++i)
    {
        float u = (NextNoise() + 1.f) / 2.f;
        // The square root moves the snaps later: 0.25 becomes 0.5, so on average only a quarter
        // fall in the first half.
        if (rising)
            u = std::sqrt(u);
        const float hz = 1500.f + 2500.f * (NextNoise() + 1.f) / 2.f;
        Noise(start + u * length, 0.006f, hz, hz, 2.f, level * (0.5f + 0.5f * (NextNoise() + 1.f) / 2.f),
              {0.0005f, 0.f, 0.0015f});
    }
    return *this;
}

SoundSynth& SoundSynth::Tremolo(float start, float length, float rateHz, float depth)
{
    const size_t first = size_t(std::max(0.f, start) * kFrequency);
    const size_t count = size_t(std::max(0.f, length) * kFrequency);
    for (size_t i = 0; i < count && first + i < m_Samples.size(); ++i)
    {
        const float t = float(i) / kFrequency;
        // The factor stays between 1 minus depth and 1, so tremolo never makes a sample louder.
        m_Samples[first + i] *= 1.f - depth / 2.f + depth / 2.f * std::sin(kTwoPi * rateHz * t);
    }
    return *this;
}

SoundSynth& SoundSynth::Normalize(float peak)
{
    float loudest = 0.f;
    for (float sample : m_Samples)
        loudest = std::max(loudest, std::fabs(sample));
    // Silence is left alone, which avoids dividing by zero. Otherwise one factor scales all
    // samples: a loudest value of 2 with a peak of 0.8 gives 0.4.
    if (loudest > 0.f)
        for (float& sample : m_Samples)
            sample *= peak / loudest;
    return *this;
}

std::vector<float> SoundSynth::Samples() const
{
    std::vector<float> samples = m_Samples;
    // Clamps a copy, so the buffer keeps its full range and more layers can still be added.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.f, 1.f);
    return samples;
}
