/*
 * Moves AudioMixer's clock in both ways it has: Mix renders frames into a buffer, and Advance
 * passes seconds without producing sound. A test opens a channel, configures it if needed, starts
 * a main clip or one-shots on it, and then checks the samples or the channel's state. Many clips
 * are temporaries that the caller drops right after the play call, so the mixer has to keep their
 * samples alive by itself.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// A small output rate keeps the sample arithmetic readable.
constexpr int kRate = 100;

// By default a clip has the mixer's own rate, so one clip frame is one output frame at pitch 1.
std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int frequency = kRate)
{
    return AudioClip::Create("constant", std::vector<float>(size_t(frames * channels), value), channels, frequency);
}

// Frame i holds i / 100, so an output value tells which frame it was read from: 0.04 is frame 4.
std::shared_ptr<AudioClip> Ramp(int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = float(i) / 100.f;
    return AudioClip::Create("ramp", samples, 1, kRate);
}

// Returns interleaved samples and also moves the playing sounds on by that many frames, so some
// tests call it just to let time pass.
std::vector<float> Mix(AudioMixer& mixer, int frames)
{
    std::vector<float> out(size_t(frames * mixer.OutputChannels()));
    mixer.Mix(out.data(), frames);
    return out;
}
} // namespace

TEST(AudioMixer, AppliesVolumeAndSpreadsMonoOverBothChannels)
{
    AudioMixer mixer(kRate, 2);
    const int ch = mixer.OpenChannel();
    mixer.Configure(ch, {.volume = 0.5f});
    mixer.PlayMain(ch, *Constant(0.8f, 10), 0.0, 0.0);
    const auto out = Mix(mixer, 4);
    for (float s : out)
        EXPECT_FLOAT_EQ(s, 0.4f);
}

TEST(AudioMixer, PitchResamplesAndShortensTheClip)
{
    AudioMixer mixer(kRate, 1);
    const int ch = mixer.OpenChannel();
    // Each output frame steps two clip frames, which reads frames 0, 2, 4, 6 and 8; the sixth
    // output is past the end and silent.
    mixer.Configure(ch, {.pitch = 2.f});
    mixer.PlayMain(ch, *Ramp(10), 0.0, 0.0);
    const auto out = Mix(mixer, 6);
    const std::vector<float> expected{0.f, 0.02f, 0.04f, 0.06f, 0.08f, 0.f};
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(mixer.IsPlaying(ch)) << "a 10-frame clip at pitch 2 lasts 5 frames";

    // A clip recorded at half the output rate is stretched, with interpolated samples.
    mixer.Configure(ch, {});
    // 50 Hz played at 100 Hz steps half a frame at a time, so the second output lies midway
    // between 0 and 1.
    mixer.PlayMain(ch, *AudioClip::Create("slow", {0.f, 1.f}, 1, kRate / 2), 0.0, 0.0);
    const auto slow = Mix(mixer, 4);
    EXPECT_NEAR(slow[1], 0.5f, 1e-6f);
    EXPECT_NEAR(slow[2], 1.f, 1e-6f);
}

TEST(AudioMixer, OverlappingOneShotsAddUpAndEndOnTheirOwn)
{
    AudioMixer mixer(kRate, 1);
    const int ch = mixer.OpenChannel();
    mixer.Configure(ch, {.volume = 0.5f});
    mixer.PlayOneShot(ch, *Constant(0.2f, 4), 1.f);
    Mix(mixer, 2);
    // The first shot has 2 of its 4 frames left here, so the two overlap for two frames. Channel
    // volume and shot volume multiply: 0.2 * 0.5 * 1 = 0.1 for the first and 0.2 * 0.5 * 0.5 =
    // 0.05 for the second.
    mixer.PlayOneShot(ch, *Constant(0.2f, 4), 0.5f);
    const auto out = Mix(mixer, 3);
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.05f);
    EXPECT_FLOAT_EQ(out[1], 0.1f + 0.05f);
    EXPECT_FLOAT_EQ(out[2], 0.05f) << "the first one-shot has ended";
    EXPECT_TRUE(mixer.IsPlaying(ch));
    Mix(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(ch));
}

TEST(AudioMixer, LoudMixIsClippedNotWrapped)
{
    AudioMixer mixer(kRate, 1);
    const int ch = mixer.OpenChannel();
    // The full sum is 3 * 0.6 - 0.1 = 1.7, clipped to 1. Limiting a running sum after the three
    // shots would leave 0.9 instead.
    for (int i = 0; i < 3; ++i)
        mixer.PlayOneShot(ch, *Constant(0.6f, 4), 1.f);
    mixer.PlayMain(ch, *Constant(-0.1f, 4), 0.0, 0.0);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.f);
}

TEST(AudioMixer, NullBackendKeepsTimeForEndsLoopsDelaysAndPauses)
{
    AudioMixer mixer(48000, 2);
    // The clip's rate differs from the mixer's on purpose: it lasts one second only if its length
    // is taken from its own 44100 Hz.
    const auto second = Constant(0.1f, 44100, 1, 44100);

    const int once = mixer.OpenChannel();
    mixer.PlayMain(once, *second, 0.0, 0.0);
    const int looping = mixer.OpenChannel();
    mixer.Configure(looping, {.loop = true});
    mixer.PlayMain(looping, *second, 0.0, 0.0);
    const int delayed = mixer.OpenChannel();
    // The last argument is the delay in seconds, so this clip starts just as the first 15 frames
    // have passed.
    mixer.PlayMain(delayed, *second, 0.0, 0.5);
    const int paused = mixer.OpenChannel();
    mixer.PlayMain(paused, *second, 0.0, 0.0);
    const int muted = mixer.OpenChannel();
    mixer.Configure(muted, {.mute = true});
    mixer.PlayMain(muted, *second, 0.0, 0.0);

    // Fifteen steps of 1/30 s bring the clocks to 0.5 s.
    for (int frame = 0; frame < 15; ++frame)
        mixer.Advance(1.0 / 30.0);
    mixer.SetPaused(paused, true);
    EXPECT_NEAR(mixer.MainTime(once), 0.5, 1e-3);
    EXPECT_NEAR(mixer.MainTime(delayed), 0.0, 1e-3) << "still waiting for its start";
    EXPECT_TRUE(mixer.IsPlaying(delayed));
    EXPECT_NEAR(mixer.MainTime(muted), 0.5, 1e-3) << "a muted source keeps its place";
    EXPECT_FALSE(mixer.IsPlaying(paused));
    EXPECT_TRUE(mixer.IsPaused(paused));

    for (int frame = 0; frame < 14; ++frame)
        mixer.Advance(1.0 / 30.0);
    EXPECT_TRUE(mixer.IsPlaying(once)) << "29 frames are less than the clip's second";
    mixer.Advance(1.0 / 30.0);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.MainTime(once), 0.0) << "an ended clip rewinds";
    EXPECT_FALSE(mixer.IsPlaying(muted));

    // 1.25 s have now passed. The looping clip has wrapped to 0.25, the delayed one is at 1.25 -
    // 0.5 = 0.75, and the paused one stays where it stopped.
    mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_NEAR(mixer.MainTime(looping), 0.25, 1e-3);
    EXPECT_NEAR(mixer.MainTime(delayed), 0.75, 1e-3);
    EXPECT_NEAR(mixer.MainTime(paused), 0.5, 1e-3) << "pausing freezes the clock";
    mixer.SetPaused(paused, false);
    EXPECT_TRUE(mixer.IsPlaying(paused));
}

TEST(AudioMixer, AttachedDeviceOwnsTheClock)
{
    AudioMixer mixer(kRate, 1);
    const int ch = mixer.OpenChannel();
    mixer.PlayMain(ch, *Constant(0.1f, kRate), 0.0, 0.0);
    // The device brings its own rate and channel count while a clip is already playing. The clip's
    // 100 frames at 100 Hz now last 200 output frames, so 199 leave it playing and one more ends
    // it.
    mixer.AttachDevice(2 * kRate, 2);
    mixer.Advance(10.0);
    EXPECT_TRUE(mixer.IsPlaying(ch)) << "frame time must not move sound the device plays";
    const auto out = Mix(mixer, 2 * kRate - 1);
    EXPECT_EQ(out.size(), size_t(2 * (2 * kRate - 1)));
    EXPECT_TRUE(mixer.IsPlaying(ch));
    Mix(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    mixer.DetachDevice();
    EXPECT_FALSE(mixer.HasDevice());
}

TEST(AudioMixer, ClosedChannelIsSilentAndReused)
{
    AudioMixer mixer(kRate, 1);
    const int ch = mixer.OpenChannel();
    mixer.PlayMain(ch, *Constant(0.5f, 10), 0.0, 0.0);
    mixer.CloseChannel(ch);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_EQ(Mix(mixer, 1)[0], 0.f);
    // Closing gives the number back for the next caller, so whoever closed a channel must not go
    // on using it.
    EXPECT_EQ(mixer.OpenChannel(), ch);
    EXPECT_FALSE(mixer.IsPlaying(ch)) << "a reused channel starts clean";
}
