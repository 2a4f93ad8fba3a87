/*
 * Plays AudioSource components inside a TestWorld, whose steps move sound on by 1/30 s each while
 * no device is attached. Durations are therefore checked by counting steps, and position and state
 * are read back from the source. The last test goes further down: it attaches a device to the
 * global AudioMixer that the source plays through and pulls samples from it directly.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// The constant 0.25 makes a source's output easy to foresee: at volume 0.5 it is 0.125.
std::shared_ptr<AudioClip> Tone(float seconds, int frequency = 44100)
{
    return AudioClip::Create("tone", std::vector<float>(size_t(seconds * float(frequency)), 0.25f), 1, frequency);
}

// The world is a member, so the engine exists before SetUp creates objects and until the test is
// over. The source belongs to its GameObject; the pointer here only refers to it.
struct AudioSourceTest : ::testing::Test
{
    TestWorld world;
    AudioSource* source = nullptr;

    void SetUp() override
    {
        GameObject* object = GameObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        // Keeps sound from starting by itself, so a test alone decides when playing begins.
        source->SetPlayOnAwake(false);
    }
};
} // namespace

TEST_F(AudioSourceTest, StopsPlayingAtTheClipsEndHeadless)
{
    source->SetClip(Tone(1.f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    world.Step(29); // 29/30 s of sound
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 29.f / 30.f, 1e-3f);
    world.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.f);
}

TEST_F(AudioSourceTest, ClockIgnoresTimeScaleAndPitchSpeedsItUp)
{
    Time::SetTimeScale(0.f); // a paused game still hears its sounds end
    source->SetClip(Tone(0.5f));
    source->SetPitch(2.f);
    source->Play();
    // Half a second at pitch 2 takes 0.25 s, or 7.5 steps, so the sound still plays after 7 and is
    // over in the eighth.
    world.Step(7);
    EXPECT_TRUE(source->IsPlaying());
    world.Step(1);
    EXPECT_FALSE(source->IsPlaying()) << "half a second at double speed lasts a quarter second";
    Time::SetTimeScale(1.f);
}

TEST_F(AudioSourceTest, OverlappingOneShotsKeepTheSourcePlayingUntilTheLastEnds)
{
    const auto shortShot = Tone(0.2f);
    const auto longShot = Tone(0.5f);
    // A short shot takes 6 steps and the long one 15. This one ends at step 6, the short one
    // started at step 3 ends at step 9, and the long one at step 18.
    source->PlayOneShot(shortShot);
    world.Step(3);
    source->PlayOneShot(longShot, 0.5f);
    source->PlayOneShot(shortShot);
    EXPECT_EQ(source->Clip(), nullptr) << "one-shots leave the clip alone";
    world.Step(6); // the first short shot ended long ago, the second just now
    EXPECT_TRUE(source->IsPlaying());
    world.Step(9);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopPauseDelayAndStop)
{
    source->SetClip(Tone(0.5f));
    source->SetLoop(true);
    source->Play();
    world.Step(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.f, 1e-3f) << "two full loops";

    // Three steps reach 0.1 s. The ten steps under pause must not count, so the source resumes
    // from there.
    world.Step(3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    world.Step(10);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1f, 1e-3f);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.f);

    source->SetLoop(false);
    // The delay takes 6 steps with the time held at 0. The clip then needs 15 more, which the
    // following 3 and 12 add up to.
    source->PlayDelayed(0.2f);
    EXPECT_TRUE(source->IsPlaying()) << "a scheduled start counts as playing";
    world.Step(6);
    EXPECT_NEAR(source->Time(), 0.f, 1e-3f);
    world.Step(3);
    EXPECT_NEAR(source->Time(), 0.1f, 1e-3f);
    world.Step(12);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStopsTheOldOne)
{
    source->SetClip(Tone(1.f));
    source->Play();
    world.Step(6);
    // Play on a source that is already playing goes back to the start instead of carrying on from
    // 0.2 s.
    source->Play();
    EXPECT_NEAR(source->Time(), 0.f, 1e-3f);
    world.Step(3);
    source->SetClip(Tone(1.f));
    EXPECT_FALSE(source->IsPlaying());

    // The new clip has stopped the source, so this sets a starting point that Play keeps, unlike
    // the restart above.
    source->SetTime(0.5f);
    source->Play();
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f) << "a time set while stopped is where play starts";
}

TEST_F(AudioSourceTest, DisabledSourceNeitherPlaysNorKeepsPlaying)
{
    source->SetClip(Tone(1.f));
    source->Play();
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    // Play on an inactive object does nothing but log a warning.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(world.Log().Contains(LogType::Warning, "Can not play a disabled audio source"));

    // Has to be set before the object is activated, because enabling is the moment at which it
    // takes effect.
    source->SetPlayOnAwake(true);
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "play on awake starts the clip on enable";
}

TEST_F(AudioSourceTest, CopyKeepsSettingsButNotPlayback)
{
    source->SetClip(Tone(1.f));
    // Out-of-range values are limited, not refused: volume stops at 1 and pitch at 0, so sound
    // cannot run backwards.
    source->SetVolume(1.5f);
    source->SetPitch(-1.f);
    EXPECT_EQ(source->Volume(), 1.f);
    EXPECT_EQ(source->Pitch(), 0.f);
    source->SetPitch(1.2f);
    source->Play();

    // Copied while the original is playing, so playback state carried over would show.
    GameObject* copy = Instantiate(*source->GetGameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_FLOAT_EQ(copied->Pitch(), 1.2f);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerGatesWhatTheDeviceHears)
{
    // The device side, as the window's audio callback sees it.
    AudioMixer& mixer = AudioMixer::Global();
    // The clip has the device's rate, so samples reach the output without resampling.
    source->SetClip(Tone(1.f, 48000));
    source->SetVolume(0.5f);
    source->Play();
    float out[2] = {};

    // The step comes before the device is attached, while frame time still drives the mixer.
    world.Step(1); // no listener yet
    mixer.AttachDevice(48000, 2);
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], 0.f);
    mixer.DetachDevice();

    GameObject::Create("Camera")->AddComponent<AudioListener>();
    world.Step(1);
    mixer.AttachDevice(48000, 2);
    mixer.Mix(out, 1);
    // The mixer is shared by the whole process, and a device left attached would keep frame time
    // from moving sounds in later tests.
    mixer.DetachDevice();
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[1], 0.125f);
}
