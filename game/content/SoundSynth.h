#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Attack and release in seconds; between them the level holds. `decay` adds an exponential fall
// with that time constant.
struct SynthEnvelope
{
    float attack = 0.005f;
    float release = 0.05f;
    float decay = 0.f;
};

// A small additive and subtractive synthesiser that writes the game's placeholder sounds into a
// mono buffer: tones with pitch glides, filtered noise, bell strikes and a formant voice. Every
// layer is mixed into the buffer at its start time; noise comes from a seeded generator, so the
// same calls always give the same samples.
class SoundSynth
{
public:
    static constexpr int kFrequency = 22050;

    enum class Wave
    {
        Sine,
        Triangle,
        Square,
        Saw,
    };

    using Envelope = SynthEnvelope;

    // Vocal-tract resonances of a vowel, in Hz.
    struct Vowel
    {
        float f1, f2, f3;
    };
    static constexpr Vowel A{850.f, 1600.f, 2900.f};
    static constexpr Vowel O{520.f, 950.f, 2800.f};
    static constexpr Vowel U{350.f, 800.f, 2700.f};
    static constexpr Vowel E{480.f, 2300.f, 3000.f};
    static constexpr Vowel M{260.f, 1900.f, 2800.f}; // lips closed: a hum

    SoundSynth(float seconds, std::uint32_t seed);

    float Seconds() const { return float(m_Samples.size()) / kFrequency; }

    // A tone whose pitch glides exponentially from `fromHz` to `toHz`.
    SoundSynth& Tone(float start, float length, float fromHz, float toHz, float level, Wave wave = Wave::Sine,
                     Envelope envelope = {});
    // A struck bell or coin: inharmonic partials that fade out at their own rates.
    SoundSynth& Bell(float start, float hz, float level, float decay = 0.4f);
    // Noise through a band-pass filter whose centre glides from `fromHz` to `toHz`; q sets how
    // narrow (0.5 is a wide hiss, 8 a whistle).
    SoundSynth& Noise(float start, float length, float fromHz, float toHz, float q, float level,
                      Envelope envelope = {});
    // A sung or voiced sound: a glottal pulse at a pitch glide from `fromHz` over `midHz` to `toHz`,
    // shaped by formants that move from one vowel to the other.
    SoundSynth& Voice(float start, float length, float fromHz, float midHz, float toHz, Vowel from, Vowel to,
                      float level, Envelope envelope = {0.03f, 0.08f, 0.f});
    // Short clicks scattered over the span, denser towards its end when `rising`.
    SoundSynth& Crackle(float start, float length, int count, float level, bool rising);
    // Multiplies the span by 1 - depth/2 + depth/2 * sin(2 pi rate t): tremolo, buzz, wobble.
    SoundSynth& Tremolo(float start, float length, float rateHz, float depth);

    // Scales the buffer so its loudest sample is `peak`.
    SoundSynth& Normalize(float peak = 0.9f);
    // The buffer clipped to [-1, 1], a clip's samples.
    std::vector<float> Samples() const;

private:
    float Envelop(const Envelope& envelope, float t, float length) const;
    float NextNoise();
    void Mix(float start, float length, const std::function<float(float t)>& sample);

    std::vector<float> m_Samples;
    std::uint32_t m_Noise;
};
