/*
 * Makes the game's sounds from code and registers them as assets. Each recipe function returns a
 * synth with its layers mixed in; Add wraps a recipe in a clip that runs it later, and Synthesise
 * collects all the clips. SoundAssets::Register puts those clips in the registry and then loads
 * the sound tables. The clips are held in a function-local static, so they outlive a clearing of
 * the resources.
 */
#include "game/content/SoundAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/storage/Resources.h"
#include "game/content/SoundSynth.h"
#include "game/core/SoundsData.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Synth = SoundSynth;
using W = SoundSynth::Wave;

// Equal temperament: twelve semitones double the frequency. Note(0) is 440 Hz, Note(3) is about
// 523 Hz, Note(15) about 1047 Hz and Note(-12) is 220 Hz.
float Note(int semitonesFromA4)
{
    return 440.f * std::pow(2.f, float(semitonesFromA4) / 12.f);
}

// ---- interface

Synth ButtonClick()
{
    // The first argument is the clip's length in seconds and the second seeds its noise. Anything
    // mixed past that length is dropped, so a longer layer needs a longer clip.
    Synth s(0.06f, 11);
    s.Noise(0.f, 0.012f, 3500.f, 2500.f, 3.f, 0.8f, {0.0005f, 0.f, 0.004f});
    s.Tone(0.f, 0.03f, 1800.f, 1200.f, 0.4f, W::Sine, {0.001f, 0.f, 0.008f});
    return s;
}

Synth DisabledClick()
{
    Synth s(0.22f, 12);
    // Two low buzzes, the second deeper, with a gap of 0.03 s between the end of the first at 0.07
    // s and the start of the next at 0.1 s.
    s.Tone(0.f, 0.07f, 190.f, 170.f, 0.6f, W::Square, {0.002f, 0.02f});
    s.Tone(0.1f, 0.09f, 150.f, 130.f, 0.6f, W::Square, {0.002f, 0.03f});
    return s;
}

Synth ImageCapture()
{
    Synth s(0.3f, 13);
    // Two short ticks, at 0 and 0.12 s, stand either side of a softer whirr that runs from 0.01 to
    // 0.1 s.
    s.Noise(0.f, 0.01f, 4000.f, 4000.f, 2.f, 1.f, {0.0005f, 0.f, 0.003f});
    s.Noise(0.01f, 0.09f, 1200.f, 2200.f, 1.f, 0.35f, {0.005f, 0.03f});
    s.Noise(0.12f, 0.015f, 3000.f, 3000.f, 2.f, 0.9f, {0.0005f, 0.f, 0.004f});
    s.Tone(0.12f, 0.05f, 300.f, 200.f, 0.3f, W::Sine, {0.001f, 0.f, 0.015f});
    return s;
}

Synth GameLaunch()
{
    Synth s(1.4f, 14);
    const int steps[] = {3, 7, 10, 15, 19}; // C E G C E
    for (int i = 0; i < 5; ++i)
        s.Bell(0.09f * i, Note(steps[i]), 0.5f, 0.35f);
    // The held note enters after the last bell is struck at 0.36 s and ends at 1.35 s, just inside
    // the 1.4 s clip.
    s.Tone(0.45f, 0.9f, Note(15), Note(15), 0.2f, W::Triangle, {0.05f, 0.5f});
    return s;
}

Synth SceneTransition()
{
    Synth s(0.9f, 15);
    // The fade-in takes 0.35 s and the fade-out 0.45 s, so full level lasts only from 0.35 to 0.45
    // s while the pitch of the noise climbs three octaves.
    s.Noise(0.f, 0.9f, 300.f, 2400.f, 1.2f, 0.8f, {0.35f, 0.45f});
    return s;
}

Synth ToolIn()
{
    Synth s(0.4f, 16);
    s.Noise(0.f, 0.3f, 500.f, 3000.f, 2.f, 0.7f, {0.12f, 0.12f});
    // The short chirp starts while the whoosh is already fading out, so the two run into each
    // other.
    s.Tone(0.22f, 0.12f, 900.f, 1300.f, 0.3f, W::Sine, {0.003f, 0.f, 0.04f});
    return s;
}

Synth ToolChange()
{
    Synth s(0.25f, 17);
    s.Noise(0.f, 0.2f, 3500.f, 600.f, 1.5f, 0.8f, {0.02f, 0.1f});
    return s;
}

Synth ToolComplete()
{
    Synth s(1.f, 18);
    // Two notes, the second five semitones higher and 0.14 s later. Each has a quieter copy twelve
    // semitones up that decays sooner, which brightens only the start.
    s.Tone(0.f, 0.5f, Note(10), Note(10), 0.5f, W::Sine, {0.005f, 0.f, 0.18f});
    s.Tone(0.f, 0.5f, Note(22), Note(22), 0.15f, W::Sine, {0.005f, 0.f, 0.12f});
    s.Tone(0.14f, 0.8f, Note(15), Note(15), 0.55f, W::Sine, {0.005f, 0.f, 0.3f});
    s.Tone(0.14f, 0.8f, Note(27), Note(27), 0.15f, W::Sine, {0.005f, 0.f, 0.2f});
    return s;
}

Synth ToolGift()
{
    Synth s(1.2f, 19);
    // The notes are not in rising order: the fifth drops from 34 to 31 before the last jumps to
    // 38. The list must hold as many entries as the loop counts.
    const int steps[] = {22, 26, 29, 34, 31, 38};
    for (int i = 0; i < 6; ++i)
        s.Bell(0.07f * i, Note(steps[i]), 0.35f, 0.25f);
    s.Noise(0.f, 0.6f, 6000.f, 8000.f, 3.f, 0.08f, {0.05f, 0.4f});
    return s;
}

Synth ToolProgressBar()
{
    Synth s(0.7f, 20);
    // Each blip slides up one semitone and the next starts one higher still: 3 to 4, 5 to 6, and
    // so on to 13 to 14. They last 0.07 s at steps of 0.1 s, which leaves short gaps.
    for (int i = 0; i < 6; ++i)
        s.Tone(0.1f * i, 0.07f, Note(3 + 2 * i), Note(4 + 2 * i), 0.45f, W::Triangle, {0.003f, 0.03f});
    return s;
}

Synth UpgradeButton()
{
    Synth s(0.8f, 21);
    // The rising chirp is still sounding when the first bell strikes at 0.05 s, so it leads into
    // the bells without a pause.
    s.Tone(0.f, 0.06f, 250.f, 700.f, 0.6f, W::Sine, {0.002f, 0.02f});
    s.Bell(0.05f, Note(24), 0.45f, 0.3f);
    s.Bell(0.12f, Note(31), 0.3f, 0.25f);
    return s;
}

Synth UpgradeButtonIn()
{
    Synth s(0.18f, 22);
    s.Tone(0.f, 0.1f, 320.f, 950.f, 0.7f, W::Sine, {0.003f, 0.04f});
    return s;
}

Synth LevelComplete()
{
    Synth s(2.2f, 23);
    // Four rising notes of a C major chord, each overlapping the next by 0.03 s. The last starts
    // at 0.39 s and lasts 0.16 s, so it ends at 0.55 s, just where the held chord begins.
    const int steps[] = {-9, -5, -2, 3};
    for (int i = 0; i < 4; ++i)
        s.Tone(0.13f * i, 0.16f, Note(steps[i]), Note(steps[i]), 0.35f, W::Saw, {0.01f, 0.05f});
    for (int step : {3, 7, 10})
    {
        s.Tone(0.55f, 1.4f, Note(step), Note(step), 0.22f, W::Saw, {0.02f, 0.6f});
        s.Tone(0.55f, 1.4f, Note(step + 12), Note(step + 12), 0.1f, W::Sine, {0.02f, 0.6f});
    }
    // Tremolo scales what is already in the buffer, so it has to follow the chord. A depth of 0.15
    // moves the level between 0.85 and 1.
    s.Tremolo(0.55f, 1.4f, 6.f, 0.15f);
    return s;
}

// ---- money and gifts

Synth CashCollect()
{
    Synth s(1.1f, 24);
    s.Noise(0.f, 0.05f, 900.f, 500.f, 1.f, 0.8f, {0.001f, 0.03f}); // drawer
    s.Crackle(0.02f, 0.12f, 12, 0.4f, false);                      // coins in the drawer
    // With a decay of 0.35 s the lowest partial would ring for 1.75 s, but mixing stops at the end
    // of the 1.1 s clip.
    s.Bell(0.08f, 2093.f, 0.6f, 0.35f);
    s.Bell(0.08f, 2637.f, 0.4f, 0.3f);
    return s;
}

Synth Kaching()
{
    Synth s(1.2f, 25);
    s.Tone(0.f, 0.04f, 160.f, 90.f, 0.7f, W::Square, {0.001f, 0.02f}); // lever
    s.Bell(0.05f, 1568.f, 0.5f, 0.25f);
    // The second bell is an octave above the first and decays more slowly, so it is the one left
    // ringing.
    s.Bell(0.17f, 3136.f, 0.55f, 0.45f);
    return s;
}

Synth CoinCollect()
{
    Synth s(0.45f, 26);
    s.Tone(0.f, 0.07f, Note(26), Note(26), 0.5f, W::Triangle, {0.001f, 0.01f});
    // Starts exactly where the first note ends and sits five semitones above it; this one rings
    // away where the first is cut short.
    s.Tone(0.07f, 0.35f, Note(31), Note(31), 0.5f, W::Triangle, {0.001f, 0.f, 0.1f});
    return s;
}

Synth TipOpen()
{
    Synth s(0.9f, 27);
    s.Tone(0.f, 0.06f, 700.f, 140.f, 0.8f, W::Sine, {0.001f, 0.02f}); // the lid pops
    // The remainder switches between two pitches, giving notes 27, 32, 27, 32 at 0.07, 0.12, 0.17
    // and 0.22 s.
    for (int i = 0; i < 4; ++i)
        s.Bell(0.07f + 0.05f * i, Note(27 + (i % 2) * 5), 0.25f, 0.2f);
    return s;
}

Synth GiftOpen()
{
    Synth s(1.3f, 28);
    // Each rustle lasts 0.07 s but they start 0.05 s apart, so they overlap into one uneven sound.
    // The last ends at 0.27 s, before the first bell at 0.3 s.
    for (int i = 0; i < 5; ++i)
        s.Noise(0.05f * i, 0.07f, 2500.f, 1500.f, 0.8f, 0.45f, {0.01f, 0.04f}); // paper
    const int steps[] = {15, 19, 22, 27, 31};
    for (int i = 0; i < 5; ++i)
        s.Bell(0.3f + 0.06f * i, Note(steps[i]), 0.35f, 0.3f);
    return s;
}

Synth Confetti()
{
    Synth s(1.2f, 29);
    s.Noise(0.f, 0.06f, 1200.f, 400.f, 0.7f, 1.f, {0.001f, 0.f, 0.02f}); // the popper
    s.Tone(0.f, 0.05f, 120.f, 60.f, 0.6f, W::Sine, {0.001f, 0.f, 0.02f});
    // The scattered snaps begin as the pop dies away and fall evenly over the next second.
    s.Crackle(0.05f, 1.f, 70, 0.35f, false);
    return s;
}

// ---- treatments

Synth HairTrimmer()
{
    Synth s(0.45f, 30);
    // The buzz and the hiss run the full length of the clip, so their own fade-outs are what bring
    // it to silence at the end.
    s.Tone(0.f, 0.45f, 220.f, 210.f, 0.5f, W::Saw, {0.01f, 0.05f});
    s.Noise(0.f, 0.45f, 3000.f, 3000.f, 1.f, 0.15f, {0.01f, 0.05f});
    s.Crackle(0.05f, 0.35f, 10, 0.3f, false); // hair snipped
    return s;
}

Synth MashApply()
{
    Synth s(0.5f, 31);
    s.Noise(0.f, 0.45f, 900.f, 250.f, 4.f, 0.9f, {0.02f, 0.15f});
    // A depth of 0.7 swings the level between 0.3 and 1 fourteen times a second, which breaks the
    // smooth noise into wet-sounding pulses.
    s.Tremolo(0.f, 0.45f, 14.f, 0.7f);
    return s;
}

Synth MaskPeelOff()
{
    Synth s(1.6f, 32);
    s.Noise(0.f, 1.5f, 1500.f, 4500.f, 0.9f, 0.1f, {0.3f, 0.2f});
    // The last argument crowds the snaps towards the end, so the peeling seems to speed up.
    s.Crackle(0.f, 1.5f, 160, 0.6f, true);
    return s;
}

Synth LipSuckerPlace()
{
    Synth s(0.3f, 33);
    // The pitch rises almost two octaves in 0.12 s; the noise burst enters at 0.08 s, before the
    // rise is over.
    s.Tone(0.f, 0.12f, 110.f, 420.f, 0.8f, W::Sine, {0.005f, 0.04f});
    s.Noise(0.08f, 0.05f, 1200.f, 900.f, 2.f, 0.5f, {0.001f, 0.f, 0.015f}); // the seal lets go
    return s;
}

Synth WaxStripRemoval()
{
    Synth s(0.35f, 34);
    s.Noise(0.f, 0.25f, 2500.f, 5000.f, 0.7f, 1.f, {0.003f, 0.08f});
    // At 90 Hz the wobble is heard as roughness rather than as separate pulses. The snaps are
    // added after it, so they keep their full level.
    s.Tremolo(0.f, 0.25f, 90.f, 0.8f);
    s.Crackle(0.f, 0.25f, 30, 0.4f, false);
    return s;
}

Synth FemaleStandUp()
{
    Synth s(0.7f, 35);
    s.Noise(0.f, 0.45f, 1800.f, 400.f, 1.5f, 0.5f, {0.15f, 0.2f}); // clothes and chair
    // A falling tone laid over the rustle, which is over by 0.45 s; the low thud then follows on
    // its own at 0.5 s.
    s.Tone(0.15f, 0.2f, 500.f, 380.f, 0.25f, W::Triangle, {0.02f, 0.08f});
    s.Tone(0.5f, 0.12f, 90.f, 60.f, 0.6f, W::Sine, {0.002f, 0.f, 0.04f}); // a step
    return s;
}

// Loops are a whole number of their own cycles, so the end joins the start without a click.
Synth TrimmerLoop()
{
    Synth s(1.f, 36);
    // The zero attack and release keep the level constant from the first sample to the last. In
    // one second the tones make 150 and 300 cycles and the tremolo 25, so a new length or rate has
    // to keep these products whole.
    s.Tone(0.f, 1.f, 150.f, 150.f, 0.5f, W::Saw, {0.f, 0.f});
    s.Tone(0.f, 1.f, 300.f, 300.f, 0.2f, W::Square, {0.f, 0.f});
    s.Noise(0.f, 1.f, 2500.f, 2500.f, 0.8f, 0.12f, {0.f, 0.f});
    s.Tremolo(0.f, 1.f, 25.f, 0.3f);
    return s;
}

Synth CreamLoop()
{
    Synth s(1.f, 37);
    s.Noise(0.f, 1.f, 420.f, 420.f, 3.f, 0.8f, {0.f, 0.f});
    // Four whole swings in the second, so the level at the end meets the level at the start.
    s.Tremolo(0.f, 1.f, 4.f, 0.6f);
    return s;
}

Synth SprayLoop()
{
    Synth s(1.f, 38);
    s.Noise(0.f, 1.f, 6000.f, 6000.f, 0.6f, 0.8f, {0.f, 0.f});
    // Three whole swings, shallow enough that the level never falls below 0.85 of the noise.
    s.Tremolo(0.f, 1.f, 3.f, 0.15f);
    return s;
}

// ---- the customer's voice

struct VoiceShape
{
    // The length is in seconds; the other three are the voice's pitch in Hz at the start, the
    // middle and the end.
    float length, from, mid, to;
};

Synth Ow(const VoiceShape& v, std::uint32_t seed)
{
    Synth s(v.length + 0.05f, seed);
    // The vowel slides from A to U while the pitch follows the shape. The clip is 0.05 s longer
    // than the voice, which leaves a short silence after it.
    s.Voice(0.f, v.length, v.from, v.mid, v.to, Synth::A, Synth::U, 0.9f, {0.015f, 0.12f, 0.f});
    return s;
}

Synth OwLite(const VoiceShape& v, std::uint32_t seed)
{
    Synth s(v.length + 0.05f, seed);
    // Quieter than Ow and starting from a less open vowel, with the same pitch handling.
    s.Voice(0.f, v.length, v.from, v.mid, v.to, Synth::O, Synth::U, 0.6f, {0.02f, 0.08f, 0.f});
    return s;
}

Synth Mmmm(const VoiceShape& v, std::uint32_t seed)
{
    Synth s(v.length + 0.05f, seed);
    // The same vowel at both ends keeps the colour of the hum still, so only the pitch moves.
    s.Voice(0.f, v.length, v.from, v.mid, v.to, Synth::M, Synth::M, 0.8f, {0.08f, 0.2f, 0.f});
    return s;
}

Synth Woohoo(const VoiceShape& v, std::uint32_t seed)
{
    // The second syllable starts at 0.7 of the length and lasts one full length, so it ends at 1.7
    // lengths. The clip holds 1.6 lengths plus 0.1 s, which is enough for lengths up to 1 s: at
    // 0.3 s the voice ends at 0.51 s in a clip of 0.58 s.
    Synth s(v.length * 1.6f + 0.1f, seed);
    s.Voice(0.f, v.length * 0.6f, v.from, v.mid, v.mid, Synth::U, Synth::U, 0.8f);
    // Starts 15 % above the first syllable's last pitch, so a middle of 420 Hz restarts at 483 Hz.
    s.Voice(v.length * 0.7f, v.length, v.mid * 1.15f, v.to, v.to * 0.9f, Synth::U, Synth::O, 0.9f);
    return s;
}

Synth Wow(const VoiceShape& v, std::uint32_t seed)
{
    Synth s(v.length + 0.05f, seed);
    // Two halves that overlap by a short cross-fade, so the turn from "wa" to "ow" has no seam.
    const float half = v.length * 0.5f;
    // For a length of 0.6 s the first half runs from 0 to 0.32 s and the second from 0.28 to 0.6
    // s. Both hold the middle pitch where they meet, and the fades of 0.04 s match the overlap.
    s.Voice(0.f, half + 0.02f, v.from, v.mid, v.mid, Synth::U, Synth::A, 0.9f, {0.03f, 0.04f, 0.f});
    s.Voice(half - 0.02f, half + 0.02f, v.mid, v.mid, v.to, Synth::A, Synth::U, 0.9f, {0.04f, 0.12f, 0.f});
    return s;
}

// ---- music

// Eight seconds at 120 beats a minute: a pad on C, A minor, F and G, a bass, and a plucked
// pentatonic tune; every note ends inside the bar so the loop joins cleanly.
Synth Music()
{
    Synth s(8.f, 39);
    // Each row is one bar of two seconds, its first entry the root of the chord. The pad plays the
    // row an octave lower, and the bass list holds each root two octaves lower, as in 3 and -21.
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    const int bass[4] = {-21, -24, -28, -26};
    for (int bar = 0; bar < 4; ++bar)
    {
        const float at = 2.f * bar;
        for (int step : chords[bar])
            s.Tone(at, 1.95f, Note(step - 12), Note(step - 12), 0.09f, W::Triangle, {0.3f, 0.5f});
        for (int beat = 0; beat < 4; ++beat)
            s.Tone(at + 0.5f * beat, 0.4f, Note(bass[bar]), Note(bass[bar]), 0.25f, W::Sine,
                   {0.01f, 0.1f, 0.25f});
    }
    // Sixteen notes, one for each half second of the clip. The last starts at 7.5 s and ends at
    // 7.95 s, so no note is cut at the loop point.
    const int tune[] = {15, 19, 22, 19, 24, 22, 19, 17, 15, 12, 15, 17, 19, 17, 15, 10};
    for (int i = 0; i < 16; ++i)
        s.Tone(0.5f * i, 0.45f, Note(tune[i]), Note(tune[i]), 0.18f, W::Sine, {0.004f, 0.1f, 0.15f});
    s.Noise(0.f, 8.f, 8000.f, 8000.f, 1.f, 0.004f, {0.f, 0.f});
    return s;
}

// ---- word game

Synth WordCorrect()
{
    Synth s(0.7f, 40);
    // Two bells four semitones apart, the second slightly louder and longer so that the sound ends
    // on the upper note.
    s.Bell(0.f, Note(15), 0.5f, 0.25f);
    s.Bell(0.1f, Note(19), 0.55f, 0.3f);
    return s;
}

Synth WordExtra()
{
    Synth s(0.8f, 41);
    // Notes 10, 14 and 18 start 0.08 s apart but last 0.4 s, so they pile up into a chord.
    for (int i = 0; i < 3; ++i)
        s.Tone(0.08f * i, 0.4f, Note(10 + 4 * i), Note(10 + 4 * i), 0.35f, W::Triangle, {0.003f, 0.f, 0.12f});
    return s;
}

Synth WordInvalid()
{
    Synth s(0.4f, 42);
    // Two square buzzes with a short gap, the second lower and sliding down a little.
    s.Tone(0.f, 0.15f, 220.f, 220.f, 0.35f, W::Square, {0.003f, 0.03f});
    s.Tone(0.17f, 0.2f, 165.f, 155.f, 0.35f, W::Square, {0.003f, 0.06f});
    return s;
}

Synth WordAlreadyFound()
{
    Synth s(0.35f, 43);
    // The same note twice, neither rising nor falling, which sets it apart from the sounds for a
    // correct and an invalid word.
    s.Tone(0.f, 0.09f, Note(3), Note(3), 0.4f, W::Triangle, {0.003f, 0.03f});
    s.Tone(0.13f, 0.09f, Note(3), Note(3), 0.4f, W::Triangle, {0.003f, 0.03f});
    return s;
}

Synth HintUsed()
{
    Synth s(0.9f, 44);
    // A two-octave upward slide under a band of rising noise; both fade in and out, so there is no
    // strike.
    s.Tone(0.f, 0.7f, 600.f, 2400.f, 0.3f, W::Sine, {0.05f, 0.3f});
    s.Noise(0.f, 0.8f, 5000.f, 9000.f, 4.f, 0.2f, {0.1f, 0.4f});
    return s;
}

Synth CoinsAwarded()
{
    Synth s(1.f, 45);
    // The remainder scatters the pitches without a random draw: the offsets are 0, 5, 1, 6, 2, 7,
    // 3, giving notes 24 to 31.
    for (int i = 0; i < 7; ++i)
        s.Bell(0.08f * i, Note(24 + (i * 5) % 9), 0.3f, 0.12f);
    return s;
}

Synth LetterSelected()
{
    Synth s(0.2f, 46);
    s.Tone(0.f, 0.15f, Note(15), Note(15), 0.5f, W::Triangle, {0.002f, 0.f, 0.04f});
    return s;
}

Synth LetterRemoved()
{
    Synth s(0.2f, 47);
    // Slides down four semitones, the opposite feel to the steady, higher note of LetterSelected.
    s.Tone(0.f, 0.12f, Note(10), Note(6), 0.45f, W::Triangle, {0.002f, 0.f, 0.035f});
    return s;
}

Synth Shuffle()
{
    Synth s(0.5f, 48);
    // Nine flicks of 0.035 s start every 0.045 s; the last ends at 0.395 s, within the 0.5 s clip.
    for (int i = 0; i < 9; ++i)
        s.Noise(0.045f * i, 0.035f, 2800.f, 1800.f, 1.f, 0.5f, {0.002f, 0.015f});
    return s;
}

Synth WordButton()
{
    Synth s(0.08f, 49);
    s.Tone(0.f, 0.05f, 1400.f, 1000.f, 0.5f, W::Triangle, {0.001f, 0.f, 0.012f});
    return s;
}

using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

// The clip's samples are synthesised when it is first played or read.
void Add(Clips& clips, const std::string& name, std::function<Synth()> make)
{
    // One channel at the synth's own rate. The recipe is moved into the clip's callback, which
    // keeps it alive until the samples are wanted. Normalize returns a reference to the temporary
    // synth, and Samples copies the data out before that temporary ends. It runs ahead of the
    // clamp in Samples, so loud overlapping layers are scaled down rather than flattened.
    clips.push_back(engine::AudioClip::Generated(name, 1, Synth::kFrequency,
                                                 [make = std::move(make)] { return make().Normalize().Samples(); }));
}

// Only builds the clips with their callbacks; no recipe runs here. The result holds 39 single
// sounds and 15 voice takes.
Clips Synthesise()
{
    Clips clips;
    const std::pair<const char*, std::function<Synth()>> singles[] = {
        {"Music", Music},
        {"GameLaunch", GameLaunch},
        {"ButtonClick", ButtonClick},
        {"DisabledClick", DisabledClick},
        {"ImageCapture", ImageCapture},
        {"CashCollect", CashCollect},
        {"CoinCollect", CoinCollect},
        {"FemaleStandUp", FemaleStandUp},
        {"TipOpen", TipOpen},
        {"GiftOpen", GiftOpen},
        {"LevelComplete", LevelComplete},
        {"SceneTransition", SceneTransition},
        {"ToolIn", ToolIn},
        {"ToolChange", ToolChange},
        {"ToolComplete", ToolComplete},
        {"ToolGift", ToolGift},
        {"ToolProgressBar", ToolProgressBar},
        {"UpgradeButton", UpgradeButton},
        {"UpgradeButtonIn", UpgradeButtonIn},
        {"HairTrimmer", HairTrimmer},
        {"MashApply", MashApply},
        {"MaskPeelOff", MaskPeelOff},
        {"Confetti", Confetti},
        {"Kaching", Kaching},
        {"LipSuckerPlace", LipSuckerPlace},
        {"WaxStripRemoval", WaxStripRemoval},
        {"TrimmerLoop", TrimmerLoop},
        {"CreamLoop", CreamLoop},
        {"SprayLoop", SprayLoop},
        {"WordCorrect", WordCorrect},
        {"WordExtra", WordExtra},
        {"WordInvalid", WordInvalid},
        {"WordAlreadyFound", WordAlreadyFound},
        {"HintUsed", HintUsed},
        {"CoinsAwarded", CoinsAwarded},
        {"LetterSelected", LetterSelected},
        {"LetterRemoved", LetterRemoved},
        {"Shuffle", Shuffle},
        {"WordButton", WordButton},
    };
    for (const auto& [name, make] : singles)
        Add(clips, name, make);

    // Three takes of each reaction, as a voice never says it twice the same way.
    using Take = Synth (*)(const VoiceShape&, std::uint32_t);
    const std::pair<const char*, Take> voices[] = {{"FemaleOw", Ow},
                                                   {"FemaleOwLite", OwLite},
                                                   {"FemaleMmmm", Mmmm},
                                                   {"FemaleWoohoo", Woohoo},
                                                   {"FemaleWow", Wow}};
    // Rows follow the order of the voices list and columns are the takes, so a voice added or
    // moved there needs the same change here.
    const VoiceShape shapes[5][3] = {
        {{0.45f, 480.f, 440.f, 260.f}, {0.38f, 520.f, 470.f, 300.f}, {0.55f, 450.f, 420.f, 240.f}},
        {{0.22f, 380.f, 360.f, 300.f}, {0.18f, 410.f, 380.f, 330.f}, {0.26f, 350.f, 340.f, 280.f}},
        {{0.7f, 250.f, 290.f, 270.f}, {0.85f, 230.f, 260.f, 300.f}, {0.6f, 270.f, 310.f, 250.f}},
        {{0.3f, 300.f, 420.f, 640.f}, {0.26f, 320.f, 460.f, 700.f}, {0.34f, 290.f, 400.f, 600.f}},
        {{0.6f, 320.f, 480.f, 360.f}, {0.7f, 300.f, 520.f, 340.f}, {0.5f, 340.f, 500.f, 400.f}},
    };
    // For the third voice and second take this gives the name FemaleMmmm2 and the seed 121. The
    // callback captures its values by copy, because the loop variables and the local tables are
    // gone by the time it runs.
    for (int v = 0; v < 5; ++v)
        for (int take = 0; take < 3; ++take)
            Add(clips, std::string(voices[v].first) + std::to_string(take + 1),
                [voice = voices[v].second, shape = shapes[v][take], seed = std::uint32_t(100 + 10 * v + take)] {
                    return voice(shape, seed);
                });
    return clips;
}

// The samples never change, so they are made once per process and registered again after the
// resources are cleared.
void RegisterClips()
{
    // The static is filled on the first call only. It shares ownership of the clips, so they
    // survive a cleared registry and later calls register the same objects.
    static const Clips clips = Synthesise();
    for (const auto& clip : clips)
        engine::AssetRegistry<engine::AudioClip>::Register("Sounds/" + clip->Name(), clip);
}
} // namespace

// The sound tables' asset stands for the whole set: while it is registered the call returns at
// once.
void SoundAssets::Register()
{
    if (engine::AssetRegistry<SoundsData>::Has("Data/Sounds"))
        return;
    RegisterClips();
    const auto table = engine::Resources::LoadJson("Data/Sounds");
    // The clips stay registered in this case, but the tables' asset does not, so the next call
    // passes the first check and tries again.
    if (!table)
    {
        engine::Debug::LogError("The sound tables \"Data/Sounds\" are missing; the game plays no sound");
        return;
    }
    engine::AssetRegistry<SoundsData>::Register("Data/Sounds", SoundsData::FromJson(*table));
}
