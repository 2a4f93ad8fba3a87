#include "game/core/SoundsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/content/SoundAssets.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/services/HapticFeedback.h"
#include "game/wordgame/LC_EffectEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using engine::AudioSource;
using engine::PlayerPrefs;

namespace
{
constexpr float kFrame = engine::TestWorld::kFrameTime;

class SoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SoundAssets::Register();
        SoundsController::k_VolumeMultiplier = 5.f;
        HapticsController::Initialize();
    }

    SoundsController* Launch()
    {
        return engine::GameObject::Create("Sounds")->AddComponent<SoundsController>();
    }

    // The sources of the controller that are sounding now.
    std::set<AudioSource*> Playing(const SoundsController& sounds) const
    {
        std::set<AudioSource*> playing;
        for (AudioSource* source : sounds.GetGameObject()->GetComponentsInChildren<AudioSource>(true))
            if (source->IsPlaying() && source != sounds.MusicSource())
                playing.insert(source);
        return playing;
    }

    // The one source that `play` started; null when it started none.
    template <class F> AudioSource* Started(const SoundsController& sounds, F&& play)
    {
        const std::set<AudioSource*> before = Playing(sounds);
        play();
        AudioSource* started = nullptr;
        for (AudioSource* source : Playing(sounds))
            if (!before.contains(source))
            {
                EXPECT_EQ(started, nullptr) << "more than one sound started";
                started = source;
            }
        return started;
    }

    engine::TestWorld world;
};
} // namespace

TEST_F(SoundsTest, EveryTypeHasItsClipAndTableVolume)
{
    SoundsController* sounds = Launch();
    const std::set<SoundType> variants{SoundType::FemaleOw, SoundType::FemaleOwLite, SoundType::FemaleMmmm,
                                       SoundType::FemaleWoohoo, SoundType::FemaleWow};
    const std::map<SoundType, float> special{
        {SoundType::GameLaunch, 0.01f},        {SoundType::ButtonClick, 0.01f},
        {SoundType::FemaleOw, 0.01f},          {SoundType::FemaleMmmm, 0.01f},
        {SoundType::FemaleWoohoo, 0.01f},      {SoundType::FemaleWow, 0.01f},
        {SoundType::SceneTransition, 0.0025f}, {SoundType::ToolChange, 0.3f},
        {SoundType::ToolComplete, 0.05f},      {SoundType::MaskPeelOff, 0.01f},
        {SoundType::Confetti, 0.005f},         {SoundType::FemaleOwLite, 0.01f}};
    for (int value = 0; value < SoundTypeCount; ++value)
    {
        const auto sound = static_cast<SoundType>(value);
        const float base = special.contains(sound) ? special.at(sound) : 0.025f;
        EXPECT_FLOAT_EQ(SoundsController::GetSoundEffectVolume(sound), base) << SoundTypeName(sound);
        AudioSource* source = Started(*sounds,
                                      [&]
                                      {
                                          if (variants.contains(sound))
                                              SoundsController::PlayMultiSound(sound);
                                          else
                                              SoundsController::PlaySound(sound);
                                      });
        ASSERT_NE(source, nullptr) << SoundTypeName(sound);
        // The source caps its volume at 1, so ToolChange's 1.5 plays at full volume.
        EXPECT_FLOAT_EQ(source->Volume(), std::min(1.f, base * 5.f)) << SoundTypeName(sound);
        EXPECT_GT(source->Clip()->Length(), 0.f);
    }
    EXPECT_EQ(world.Log().Count(engine::LogType::Error), 0);

    // Random pitch only where the table says so.
    for (int draw = 0; draw < 50; ++draw)
    {
        const float pitch = SoundsController::GetSoundEffectPitch(SoundType::UpgradeButtonIn);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
    EXPECT_NE(SoundsController::GetSoundEffectPitch(SoundType::FemaleOwLite),
              SoundsController::GetSoundEffectPitch(SoundType::FemaleOwLite));
    EXPECT_EQ(SoundsController::GetSoundEffectPitch(SoundType::FemaleOw), 1.f);

    EXPECT_EQ(sounds->GetMultiSoundClip(SoundType::ButtonClick), nullptr);
    EXPECT_TRUE(world.Log().Contains("ButtonClick Sound not found in m_MultiSoundEffectArray"));
    EXPECT_EQ(sounds->GetSoundClip(SoundType::FemaleWow), nullptr);
    EXPECT_TRUE(world.Log().Contains("FemaleWow Sound not found in m_SoundEffectArray"));
}

TEST_F(SoundsTest, SwitchesReadMissingAsOnAndOnlyOneAsOn)
{
    struct Case
    {
        int stored; // -1: no key
        bool on;
    };
    for (const Case& c : {Case{-1, true}, {1, true}, {0, false}, {2, false}})
    {
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0)
        {
            PlayerPrefs::SetInt(Constants::PREFS_BACKGROUND_MUSIC_KEY, c.stored);
            PlayerPrefs::SetInt(Constants::PREFS_SOUND_EFFECT_KEY, c.stored);
        }
        SoundsController* sounds = Launch();
        EXPECT_EQ(SoundsController::BackgroundMusicState(), c.on) << c.stored;
        EXPECT_EQ(SoundsController::SoundEffectsState(), c.on) << c.stored;
        EXPECT_EQ(sounds->MusicSource()->IsPlaying(), c.on) << c.stored;
        EXPECT_EQ(sounds->MusicSource()->Volume(), 0.f); // silent until the first fade
        engine::Object::DestroyImmediate(sounds->GetGameObject());
    }

    PlayerPrefs::DeleteAll();
    Launch();
    EXPECT_FALSE(SoundsController::SetSoundEffectsState(false));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PREFS_SOUND_EFFECT_KEY, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PREFS_BACKGROUND_MUSIC_KEY, -1), 1);
}

TEST_F(SoundsTest, EffectsSwitchStopsNewSoundsOnly)
{
    SoundsController* sounds = Launch();
    SoundsController::StartToolSound(ToolType::Tool1);
    AudioSource* loop = sounds->ToolSource(ToolType::Tool1);
    ASSERT_NE(loop, nullptr);

    SoundsController::SetSoundEffectsState(false);
    EXPECT_EQ(Started(*sounds, [] { SoundsController::PlaySound(SoundType::ButtonClick); }), nullptr);
    EXPECT_EQ(Started(*sounds, [] { SoundsController::StartToolSound(ToolType::Tool9); }), nullptr);
    EXPECT_EQ(Started(*sounds, [] { SoundsController::OnMaskPeelOffStart(); }), nullptr);
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool9), nullptr);
    EXPECT_EQ(sounds->MaskPeelOffSource(), nullptr);
    world.Step(30);
    EXPECT_TRUE(loop->IsPlaying()); // a loop that was running goes on until its tool stops it
    EXPECT_TRUE(sounds->MusicSource()->IsPlaying());

    // The word game's requests still give their pulse.
    HapticFeedback::ClearRecordedPulses();
    Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Invoke("word-correct");
    Lexicrest::LC_EffectEvents::OnPlayEnumSoundEffect.Invoke("ToolProgressBar");
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), 2u);
    EXPECT_EQ(Playing(*sounds).size(), 1u);

    SoundsController::StopToolSound(ToolType::Tool1);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(SoundsTest, MusicSwitchPausesAndFadesGoOnMeanwhile)
{
    SoundsController* sounds = Launch();
    AudioSource* music = sounds->MusicSource();
    EXPECT_EQ(music->GetGameObject()->Name(), "BG Music");
    EXPECT_TRUE(music->Loop());
    SoundsController::OnGameStart();
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f);

    world.StepSeconds(0.5f);
    const float position = music->Time();
    EXPECT_GT(position, 1.f);
    EXPECT_FALSE(SoundsController::SetBackgroundMusicState(false));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PREFS_BACKGROUND_MUSIC_KEY, -1), 0);
    EXPECT_FALSE(music->IsPlaying());
    SoundsController::OnGameplayStart();
    world.StepSeconds(1.f);
    EXPECT_NEAR(music->Volume(), 0.05f, 0.001f); // a fade ends once within 0.001 of its level
    EXPECT_FALSE(music->IsPlaying());

    SoundsController::SetBackgroundMusicState(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), position, 0.05f); // resumed where it paused
    EXPECT_NEAR(music->Volume(), 0.05f, 0.001f);
}

TEST_F(SoundsTest, MusicFadeFollowsItsCurveAndANewFadeReplacesTheRunningOne)
{
    SoundsController* sounds = Launch();
    AudioSource* music = sounds->MusicSource();
    world.Step(1);
    SoundsController::OnGameStart(); // 0 -> 0.1 over 0.85 s, the first step at once
    EXPECT_NEAR(music->Volume(), 0.1f * kFrame / 0.85f, 1e-5f);
    world.Step(6);
    const float from = music->Volume();
    EXPECT_NEAR(from, 0.1f * 7 * kFrame / 0.85f, 1e-5f);

    // Day end and level start close together: the later fade wins and the volume settles.
    SoundsController::OnGameplayStart();
    world.Step(6);
    EXPECT_NEAR(music->Volume(), from + (0.05f - from) * 7 * kFrame / 0.85f, 1e-5f);
    world.StepSeconds(1.f);
    const float settled = music->Volume();
    EXPECT_NEAR(settled, 0.05f, 0.001f);
    for (int check = 0; check < 4; ++check)
    {
        world.StepSeconds(0.5f);
        EXPECT_EQ(music->Volume(), settled);
    }
}

TEST_F(SoundsTest, ToolLoopsSwellAndFadeBackEachOnItsOwn)
{
    SoundsController* sounds = Launch();
    SoundsController::StartToolSound(ToolType::Tool1);
    AudioSource* trimmer = sounds->ToolSource(ToolType::Tool1);
    ASSERT_NE(trimmer, nullptr);
    EXPECT_TRUE(trimmer->Loop());
    EXPECT_TRUE(trimmer->IsPlaying());
    EXPECT_FLOAT_EQ(trimmer->Volume(), 0.05f);
    EXPECT_EQ(trimmer->Clip()->Name(), "TrimmerLoop");

    world.Step(10);
    SoundsController::StartToolSound(ToolType::Tool1); // same source, from the start again
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool1), trimmer);
    EXPECT_LT(trimmer->Time(), kFrame);

    SoundsController::PlayToolActionSound(ToolType::Tool1); // 0.1, then back to 0.05 over 1 s
    EXPECT_NEAR(trimmer->Volume(), 0.1f - 0.05f * kFrame, 1e-5f);
    world.Step(14);
    EXPECT_NEAR(trimmer->Volume(), 0.1f - 0.05f * 15 * kFrame, 1e-5f);
    SoundsController::PlayToolActionSound(ToolType::Tool1); // every contact restarts it
    EXPECT_NEAR(trimmer->Volume(), 0.1f - 0.05f * kFrame, 1e-5f);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(trimmer->Volume(), 0.05f);

    // Stopping the trimmer leaves the hair colour's fade running.
    SoundsController::StartToolSound(ToolType::Tool9);
    AudioSource* spray = sounds->ToolSource(ToolType::Tool9);
    EXPECT_FLOAT_EQ(spray->Volume(), 0.f);
    SoundsController::PlayToolActionSound(ToolType::Tool9);
    SoundsController::PlayToolActionSound(ToolType::Tool1);
    SoundsController::StopToolSound(ToolType::Tool1);
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool1), nullptr);
    EXPECT_FALSE(trimmer->IsPlaying());
    EXPECT_EQ(trimmer->Clip(), nullptr);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(spray->Volume(), 0.f);

    // A pooled source comes back for the next loop; a tool with no entry loops silently.
    SoundsController::StopToolSound(ToolType::Tool9);
    const int pooled = sounds->PooledSourceCount();
    SoundsController::StartToolSound(ToolType::Tool5);
    EXPECT_EQ(sounds->PooledSourceCount(), pooled - 1);
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool5)->Clip(), nullptr);
    EXPECT_TRUE(world.Log().Contains("Tool5 Sound not found in m_ToolSoundEffects"));
    SoundsController::PlayToolActionSound(ToolType::Tool3); // not running: nothing
    SoundsController::StopToolSound(ToolType::Tool3);
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool3), nullptr);
}

TEST_F(SoundsTest, OneShotSourcesReturnHalfASecondAfterTheClip)
{
    SoundsController* sounds = Launch();
    AudioSource* pop = Started(*sounds, [] { SoundsController::PlaySound(SoundType::UpgradeButtonIn); });
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(pop->Pitch(), 1.f);
    const float length = pop->Clip()->Length();
    EXPECT_EQ(sounds->PooledSourceCount(), 0);
    world.StepSeconds(length + 0.45f);
    EXPECT_FALSE(pop->IsPlaying());
    EXPECT_EQ(sounds->PooledSourceCount(), 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(sounds->PooledSourceCount(), 1);
    EXPECT_EQ(pop->Clip(), nullptr);

    // The last returned is taken first, with its pitch put back.
    SoundsController::StartToolSound(ToolType::Tool2);
    EXPECT_EQ(sounds->ToolSource(ToolType::Tool2), pop);
    EXPECT_EQ(pop->Pitch(), 1.f);

    SoundsController::PlayDelayedSound(SoundType::Kaching, 0.1f);
    EXPECT_EQ(Started(*sounds, [&] { world.Step(2); }), nullptr);
    AudioSource* kaching = Started(*sounds, [&] { world.Step(2); });
    ASSERT_NE(kaching, nullptr);
    EXPECT_EQ(kaching->Clip()->Name(), "Kaching");
}

TEST_F(SoundsTest, VoiceReactionsUnderAFixedSeed)
{
    SoundsController* sounds = Launch();
    std::map<std::string, int> pain;
    for (int i = 0; i < 1000; ++i)
    {
        AudioSource* voice = Started(*sounds, [] { SoundsController::PlayOwSound(); });
        ASSERT_NE(voice, nullptr);
        const std::string name = voice->Clip()->Name();
        ++pain[name.substr(0, name.size() - 1)];
        if (name.starts_with("FemaleOwLite"))
        {
            EXPECT_GE(voice->Pitch(), 0.9f);
            EXPECT_LE(voice->Pitch(), 1.1f);
        }
        world.Step(1);
    }
    EXPECT_EQ(pain.size(), 2u);
    EXPECT_NEAR(pain["FemaleOw"], 50, 20);
    EXPECT_EQ(pain["FemaleOw"] + pain["FemaleOwLite"], 1000);

    std::map<std::string, int> delight;
    std::set<std::string> takes;
    int silent = 0;
    for (int i = 0; i < 1500; ++i)
    {
        EXPECT_EQ(Started(*sounds,
                          [&]
                          {
                              SoundsController::PlayHappySound();
                              world.Step(5); // nothing before 0.2 s
                          }),
                  nullptr);
        AudioSource* voice = Started(*sounds, [&] { world.Step(2); });
        if (!voice)
        {
            ++silent;
            continue;
        }
        const std::string name = voice->Clip()->Name();
        takes.insert(name);
        ++delight[name.substr(0, name.size() - 1)];
    }
    EXPECT_NEAR(silent, 900, 60);
    const int voiced = 1500 - silent;
    EXPECT_NEAR(delight["FemaleMmmm"], voiced * 0.9 / 2.4, 45);
    EXPECT_NEAR(delight["FemaleWoohoo"], voiced * 1.0 / 2.4, 45);
    EXPECT_NEAR(delight["FemaleWow"], voiced * 0.5 / 2.4, 45);
    EXPECT_EQ(takes.size(), 9u); // every take of each set is heard
}

TEST_F(SoundsTest, WordGameRequestsWhileEnabled)
{
    SoundsController* sounds = Launch();
    HapticFeedback::ClearRecordedPulses();
    AudioSource* correct =
        Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Invoke("word-correct"); });
    ASSERT_NE(correct, nullptr);
    EXPECT_FLOAT_EQ(correct->Volume(), 0.5f);
    EXPECT_EQ(correct->Clip()->Name(), "WordCorrect");

    AudioSource* bar =
        Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlayEnumSoundEffect.Invoke("ToolProgressBar"); });
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Volume(), 0.125f);
    AudioSource* wow =
        Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlayMultiSoundEffect.Invoke("FemaleWow"); });
    ASSERT_NE(wow, nullptr);
    EXPECT_TRUE(wow->Clip()->Name().starts_with("FemaleWow"));

    // Unknown ids and names play nothing, but the pulse still comes.
    EXPECT_EQ(Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Invoke("no-such-sound"); }),
              nullptr);
    EXPECT_EQ(Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlayEnumSoundEffect.Invoke("Fanfare"); }),
              nullptr);
    EXPECT_TRUE(world.Log().Contains("\"Fanfare\" is no sound type"));
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), 5u);
    for (const HapticFeedback::Pulse& pulse : HapticFeedback::RecordedPulses())
        EXPECT_EQ(pulse.preset, HapticPreset::LightImpact);

    sounds->SetEnabled(false);
    EXPECT_EQ(Started(*sounds, [] { Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Invoke("word-correct"); }),
              nullptr);
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), 5u);
    sounds->SetEnabled(true);
    EXPECT_EQ(Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Count(), 1);
}

TEST_F(SoundsTest, PeelOffStartsPausesResumesAndFinishes)
{
    SoundsController* sounds = Launch();
    SoundsController::OnMaskPeelOffPause(); // none active: nothing
    SoundsController::OnMaskPeelOffStart();
    AudioSource* peel = sounds->MaskPeelOffSource();
    ASSERT_NE(peel, nullptr);
    EXPECT_FALSE(peel->Loop());
    EXPECT_FLOAT_EQ(peel->Volume(), 0.05f);
    world.Step(9);
    SoundsController::OnMaskPeelOffPause();
    const float at = peel->Time();
    world.Step(9);
    EXPECT_FALSE(peel->IsPlaying());
    SoundsController::OnMaskPeelOffStart();
    EXPECT_TRUE(peel->IsPlaying());
    EXPECT_NEAR(peel->Time(), at, 0.01f);
    world.StepSeconds(peel->Clip()->Length());
    EXPECT_FALSE(peel->IsPlaying());
    SoundsController::OnMaskPeelOffStart(); // finished: plays once more from the start
    EXPECT_TRUE(peel->IsPlaying());
    EXPECT_LT(peel->Time(), 0.01f);

    SoundsController::MaskPeelOffCompleted();
    EXPECT_EQ(sounds->MaskPeelOffSource(), nullptr);
    EXPECT_FALSE(peel->IsPlaying());
    EXPECT_EQ(sounds->PooledSourceCount(), 1);
}
