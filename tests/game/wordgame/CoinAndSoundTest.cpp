/*
 * Runs the coin counter, the sound manager and the button sound in a test world and checks what a
 * player would see or hear. The coin tests set a balance, start a flight of coins and record each
 * change of the text while stepping the world. The sound tests build a manager with three sounds
 * and read its playing and looping lists after switches, plays and steps. Sound requests travel
 * through the shared OnPlaySoundEffect event, so a test that listens keeps the token from Add and
 * removes its listener before the captured objects go away.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/save/LC_SaveManager.h"
#include "game/wordgame/sound/LC_SoundManager.h"
#include "game/wordgame/ui/LC_CoinController.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using engine::RectTransform;
using Lexicrest::LC_CoinController;

class CoinCounterTest : public ::testing::Test
{
protected:
    CoinCounterTest()
    {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        root = static_cast<RectTransform*>(canvasObject->GetTransform());
        // The icon and the text hang under the bar, while the coins fly in a container of their
        // own. Landing is therefore checked with Position() and not with anchored positions, which
        // are relative to the parent.
        RectTransform* bar = Box("Bar", root, {0.f, 850.f}, {400.f, 100.f});
        icon = Box("Icon", bar, {-150.f, 0.f}, {60.f, 60.f});
        RectTransform* container = Box("Flights", root, {0.f, 0.f}, {1080.f, 1920.f});
        RectTransform* coin = Box("Coin", root, {0.f, 0.f}, {80.f, 80.f});
        coin->GetGameObject()->AddComponent<engine::Image>();
        // The template stays inactive under the root. The coins that the tests count are children
        // of the flight container.
        coin->GetGameObject()->SetActive(false);
        text = Box("Count", bar, {40.f, 0.f}, {200.f, 80.f})->GetGameObject()->AddComponent<engine::Text>();
        // Three separate starting places. The landing times expected below are still evenly
        // spaced, as they follow from the duration and the delay and not from the distance.
        for (float x : {-300.f, 0.f, 300.f})
            sources.push_back(Box("Cell", root, {x, -400.f}, {100.f, 100.f}));

        coins = GameObject::Create("Coins")->AddComponent<LC_CoinController>();
        coins->coinsText = text;
        coins->animateTo = icon;
        coins->animationContainer = container;
        coins->coinTemplate = coin;
        coins->animationDuration = 0.5f;
        coins->delayBetweenCoins = 0.2f;
        // The references and timings are all set by now, so the controller has them when its first
        // frame runs.
        world.Step();
        sound = Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Add([this](const std::string& id) { sounds.push_back(id); });
    }
    // The listener captures this fixture. Left in place, it would be called on a destroyed object
    // by the next sound of a later test.
    ~CoinCounterTest() override { Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Remove(sound); }

    static RectTransform* Box(const char* name, RectTransform* parent, engine::Vector2 position, engine::Vector2 size)
    {
        auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
    // Each change of the counter, with the seconds since `start` it happened at.
    std::vector<std::pair<float, std::string>> Watch(float seconds)
    {
        std::vector<std::pair<float, std::string>> changes;
        const float start = engine::Time::Seconds();
        std::string last = text->GetText();
        // Ends only because Step moves the clock on.
        while (engine::Time::Seconds() - start < seconds)
        {
            world.Step();
            // The time is read after the step, so a change is noted up to one frame late; the 0.05
            // s tolerance of the test leaves room for that. Updating `last` in the same expression
            // keeps unchanged frames out of the list.
            if (text->GetText() != last)
                changes.emplace_back(engine::Time::Seconds() - start, last = text->GetText());
        }
        return changes;
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::TestWorld world;
    RectTransform* root = nullptr;
    RectTransform* icon = nullptr;
    engine::Text* text = nullptr;
    std::vector<RectTransform*> sources;
    LC_CoinController* coins = nullptr;
    std::vector<std::string> sounds;
    int sound = 0;
};

TEST_F(CoinCounterTest, TheCounterStepsUpAsEachCoinLands)
{
    coins->SetCoinsText(100);
    // The 30 coins are shared by three sources, 10 each. With a flight of 0.5 s and a delay of 0.2
    // s they land at 0.5, 0.7 and 0.9 s, showing 110, 120 and 130.
    coins->AnimateCoins(100, 130, sources);
    // One sound for the whole batch, heard before any frame has passed.
    EXPECT_EQ(sounds, (std::vector<std::string>{"coins-awarded"}));
    const auto changes = Watch(1.5f);
    ASSERT_EQ(changes.size(), 3u);
    const char* values[] = {"110", "120", "130"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(changes[i].second, values[i]);
        EXPECT_NEAR(changes[i].first, 0.5f + 0.2f * float(i), 0.05f) << "a delay apart";
    }
    // Every coin went back to the pool, having reached the icon.
    int parked = 0;
    // Only inactive coins are counted, so one that was still flying or had been destroyed would
    // leave the count short of 3.
    for (const auto& child : coins->animationContainer->GetGameObject()->Children())
        if (child->Name().starts_with("Coin") && !child->ActiveSelf())
        {
            ++parked;
            const auto at = child->GetTransform()->Position(), target = icon->Position();
            EXPECT_NEAR(at.x, target.x, 0.5f);
            EXPECT_NEAR(at.y, target.y, 0.5f);
        }
    EXPECT_EQ(parked, 3);

    // A single source carries the whole 25, so the counter goes from 130 to 155 in one step.
    coins->AnimateCoins(130, 155, {sources[1]});
    EXPECT_EQ(Watch(1.f).back().second, "155");
    // Forgets the earlier sounds, so the next check sees those of the empty batch alone.
    sounds.clear();
    coins->AnimateCoins(155, 200, {});
    EXPECT_EQ(sounds, (std::vector<std::string>{"coins-awarded"}));
    EXPECT_TRUE(Watch(1.f).empty()) << "no coins, no counting";
}

TEST_F(CoinCounterTest, ASetBalanceWinsOverCoinsInFlight)
{
    coins->SetCoinsText(100);
    coins->AnimateCoins(100, 130, sources);
    // At 0.3 s no coin has landed, as the first is due at 0.5 s, and the third has yet to leave at
    // 0.4 s. The new balance thus arrives with coins both in the air and still waiting.
    Watch(0.3f);
    coins->SetCoinsText(40);
    // The old flight would have written 110, 120 and 130 in this time. Setting the text has to cut
    // those landings off from the counter while the coins themselves fly on.
    EXPECT_TRUE(Watch(1.5f).empty());
    EXPECT_EQ(text->GetText(), "40");
    for (const auto& child : coins->animationContainer->GetGameObject()->Children())
        EXPECT_FALSE(child->ActiveSelf()) << "the coins still landed";
}

using WrenfieldGames::LC_SaveManager;
using WrenfieldGames::LC_SoundManager;
using WrenfieldGames::SoundType;

class SoundManagerTest : public ::testing::Test
{
protected:
    // Builds a save manager and a sound manager on one object, and points `save` at the newest
    // save manager. Without an argument no save file is written.
    LC_SoundManager* MakeTemplate(const char* saved = nullptr)
    {
        // Written before the save manager exists, so the settings are there whenever it reads
        // them.
        if (saved)
            std::ofstream(LC_SaveManager::SaveFilePath()) << saved;
        GameObject* object = GameObject::Create("Lexicrest");
        save = object->AddComponent<LC_SaveManager>();
        // The object is off while the sound manager is added and filled, so the manager becomes
        // active with its sound list complete.
        object->SetActive(false);
        auto* manager = object->AddComponent<LC_SoundManager>();
        const auto clip = engine::AudioClip::Create("beep", 4410, 1, 44100); // 0.1 s
        // "click" is a one-shot effect at half volume. "theme" and "waves" carry the flag that
        // loops them from the start, one as music and one as an effect, so each switch has a loop
        // of its own to stop.
        manager->soundInfos = {{"click", clip, SoundType::SoundEffect, false, 0.5f},
                               {"theme", clip, SoundType::Music, true, 1.f},
                               {"waves", clip, SoundType::SoundEffect, true, 1.f}};
        object->SetActive(true);
        return manager;
    }
    // The manager keeps a child object for each sound, so this shows whether finished sounds were
    // cleaned up.
    static int Children(const LC_SoundManager& manager) { return manager.GetTransform()->ChildCount(); }

    engine::TestWorld world;
    LC_SaveManager* save = nullptr;
};

TEST_F(SoundManagerTest, SwitchesComeFromTheSaveFile)
{
    struct Case
    {
        const char* saved;
        bool music, effects;
    };
    // With no file or no "sound_manager" section, both kinds are on. Once the section exists, a
    // missing key or a value that is not a boolean reads as off: the third case lacks the effects
    // key, the last holds 1 and "yes".
    const Case cases[] = {
        {nullptr, true, true},
        {R"({"save":{}})", true, true},
        {R"({"sound_manager":{"is_music_on":true}})", true, false},
        {R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})", false, true},
        {R"({"sound_manager":{"is_music_on":1,"is_sound_effects_on":"yes"}})", false, false},
    };
    for (const Case& c : cases)
    {
        // Each case has its own world inside the fixture's, and the checks after the loop count on
        // no save file being left over.
        engine::TestWorld caseWorld;
        LC_SoundManager* manager = MakeTemplate(c.saved);
        EXPECT_EQ(manager->IsMusicOn, c.music) << (c.saved ? c.saved : "no file");
        EXPECT_EQ(manager->IsSoundEffectsOn, c.effects) << (c.saved ? c.saved : "no file");
    }
    LC_SoundManager* manager = MakeTemplate();
    manager->SetSoundTypeOnOff(SoundType::Music, false);
    EXPECT_FALSE(engine::FileUtil::Exists(LC_SaveManager::SaveFilePath())) << "the manager never saves by itself";
    ASSERT_TRUE(save->Save());
    // A missing file turns into an empty text here, which fails the comparison without a crash.
    EXPECT_EQ(engine::FileUtil::ReadText(LC_SaveManager::SaveFilePath()).value_or(""),
              R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
}

TEST_F(SoundManagerTest, KindsSwitchOnAndOff)
{
    LC_SoundManager* manager = MakeTemplate();
    world.Step();
    ASSERT_EQ(manager->LoopingAudioSources().size(), 2u) << "the play-from-start sounds loop from the first frame";
    EXPECT_EQ(manager->GetTransform()->GetChild(0)->GetGameObject()->Name(), "sound_theme");

    manager->Play("click");
    EXPECT_EQ(manager->PlayingAudioSources().size(), 1u);
    EXPECT_FLOAT_EQ(manager->PlayingAudioSources()[0].audioSource->Volume(), 0.5f);
    manager->SetSoundTypeOnOff(SoundType::SoundEffect, true);
    EXPECT_EQ(manager->LoopingAudioSources().size(), 2u) << "already on: nothing restarts";

    // Stops the one-shot "click" and the loop "waves" together, as both are effects; only the
    // music loop remains.
    manager->SetSoundTypeOnOff(SoundType::SoundEffect, false);
    EXPECT_TRUE(manager->PlayingAudioSources().empty());
    ASSERT_EQ(manager->LoopingAudioSources().size(), 1u);
    EXPECT_EQ(manager->LoopingAudioSources()[0].soundInfo.id, "theme");
    manager->Play("click");
    world.Step();
    EXPECT_TRUE(manager->PlayingAudioSources().empty()) << "an effect while effects are off leaves nothing";
    EXPECT_EQ(Children(*manager), 1);

    manager->SetSoundTypeOnOff(SoundType::SoundEffect, true);
    EXPECT_EQ(manager->LoopingAudioSources().size(), 2u) << "switched back on, the loop starts again";
    manager->Stop("theme");
    EXPECT_EQ(manager->LoopingAudioSources().size(), 1u);

    manager->Play("nothing");
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error,
                                     "[LC_SoundManager] There is no Sound Info with the given id: nothing"));
}

TEST_F(SoundManagerTest, AOneShotIsCleanedUpOnlyOnceItHasPlayed)
{
    LC_SoundManager* manager = MakeTemplate();
    world.Step();
    // Waits 0.3 s and then plays for 0.1 s, so it ends at 0.4 s. The checks fall at 0.2 s, before
    // it starts, and at 0.5 s, after it is over.
    manager->Play("click", false, 0.3f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(manager->PlayingAudioSources().size(), 1u) << "waiting to start still counts as playing";
    world.StepSeconds(0.3f);
    EXPECT_TRUE(manager->PlayingAudioSources().empty());
    // One more step before counting children, since leaving the playing list and losing the child
    // object need not happen in the same frame.
    world.Step();
    EXPECT_EQ(Children(*manager), 2) << "only the loops' objects are left";
    EXPECT_EQ(manager->LoopingAudioSources().size(), 2u) << "loops are never cleaned up by themselves";
}

// No sound manager is present: the press only sends the id through the event, and whoever listens
// decides what to play.
TEST_F(SoundManagerTest, AButtonSoundGoesToTheHost)
{
    std::vector<std::string> heard;
    const int token = Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Add([&](const std::string& id) { heard.push_back(id); });
    GameObject* object = GameObject::Create<RectTransform>("Play");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<WrenfieldGames::ButtonSound>()->soundId = "button-click";
    button->Press();
    // The listener holds `heard` by reference, so it must go before that vector does.
    Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Remove(token);
    EXPECT_EQ(heard, (std::vector<std::string>{"button-click"}));
}

} // namespace
