#pragma once
#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordGameThemes.h"
#include "game/content/review/WordPlayer.h"
#include "game/content/wordgame/LexicrestPrefab.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/popups/Popup.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "engine/ui/CanvasGroup.h"


#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wordgame_test
{

// One word of a fixture level: grid words have a place and coin letters, list words coins.
struct Word
{
    Word(std::string text, bool down = false, int startRow = 0, int startCol = 0, std::vector<int> coinLetters = {},
         bool coinsOnList = false)
        : word(std::move(text)), vertical(down), row(startRow), col(startCol), coins(std::move(coinLetters)),
          awardCoins(coinsOnList)
    {
    }
    std::string word;
    bool vertical;
    int row;
    int col;
    std::vector<int> coins;
    bool awardCoins;
};


inline std::shared_ptr<const Lexicrest::TextAsset> Grid(const std::string& id, const std::string& letters, int rows,
                                                        int cols, const std::vector<Word>& words)
{
    nlohmann::json json = {{"id", id}, {"type", 0}, {"letters", letters}, {"rowCount", rows}, {"colCount", cols}};
    for (const Word& w : words)
        json["words"].push_back({{"word", w.word}, {"vertical", w.vertical}, {"rowIndex", w.row}, {"colIndex", w.col},
                                 {"coinIndices", w.coins}});
    return std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{id, json.dump()});
}

inline std::shared_ptr<const Lexicrest::TextAsset> List(const std::string& id, const std::string& letters,
                                                        const std::vector<Word>& words)
{
    nlohmann::json json = {{"id", id}, {"type", 1}, {"letters", letters}};
    for (const Word& w : words)
        json["words"].push_back({{"word", w.word}, {"awardCoins", w.awardCoins}});
    return std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{id, json.dump()});
}

// ART across at row 0 and RAT down from its R: a 3 x 3 grid whose two words share one cell.
inline std::shared_ptr<const Lexicrest::TextAsset> Cross(const std::string& id, std::vector<int> artCoins = {},
                                                         std::vector<int> ratCoins = {})
{
    return Grid(id, "RAT", 3, 3, {{"ART", false, 0, 0, artCoins}, {"RAT", true, 0, 1, ratCoins}});
}

inline std::shared_ptr<Lexicrest::CategoryInfo> Category(const std::string& name, int coins,
                                                         std::vector<std::shared_ptr<const Lexicrest::TextAsset>> files)
{
    auto category = std::make_shared<Lexicrest::CategoryInfo>();
    category->displayName = name;
    category->coinsAwarded = coins;
    category->theme = WordGameThemes::Get("mint");
    category->levelFiles = std::move(files);
    return category;
}

inline std::shared_ptr<Lexicrest::PackInfo> Pack(const std::string& name,
                                                 std::vector<std::shared_ptr<Lexicrest::CategoryInfo>> categories)
{
    auto pack = std::make_shared<Lexicrest::PackInfo>();
    pack->packName = name;
    pack->categoryInfos = std::move(categories);
    return pack;
}

// A popup that keeps what it was shown with and hands back what it is told to.
class RecordingPopup : public WrenfieldGames::Popup
{
    ENGINE_COMPONENT(RecordingPopup)
public:
    std::vector<WrenfieldGames::PopupData> shown;
    void OnShowing(const WrenfieldGames::PopupData& inData) override { shown.push_back(inData); }
};

// A fresh engine with a 1080 x 1920 screen, an event system and the "Lexicrest" template, whose
// catalogue and dictionary a test may replace before it makes the live word game.
class WordGameFixture : public ::testing::Test
{
protected:
    WordGameFixture()
    {
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        sound = Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Add([this](const std::string& id) { sounds.push_back(id); });
    }
    ~WordGameFixture() override { Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Remove(sound); }

    Lexicrest::LC_GameController& Template()
    {
        return *LexicrestPrefab::Template()->GetComponent<Lexicrest::LC_GameController>();
    }
    // The catalogue of the next word game made: packs in order, and the dictionary's text.
    void UseCatalogue(std::vector<std::shared_ptr<Lexicrest::PackInfo>> packs, std::string dictionary = "art\nrat\ntar\narts\nstar\nrats\n")
    {
        Template().packInfos = std::move(packs);
        Template().tutorialPackInfo = nullptr;
        Template().wordFile = std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{"words", std::move(dictionary)});
    }
    // A live word game; with `loaded` it waits for the dictionary's job, and with `shown` its
    // interface shows as if the phone had opened.
    Lexicrest::LC_GameController& Make(bool loaded = true, bool shown = true)
    {
        live = LexicrestPrefab::Instantiate();
        game = live->GetComponent<Lexicrest::LC_GameController>();
        // Unloaded: no frame has run, so the controller has not taken the dictionary yet.
        while (loaded && !game->ExtraWordsLoaded())
            world.Step();
        if (loaded && shown)
            ShowInterface();
        return *game;
    }
    // The interface on display, as once the phone has opened (its start hid it).
    void ShowInterface()
    {
        auto* ui = live->GetComponent<Lexicrest::LC_UIController>();
        ui->mainCanvasGroup->GetGameObject()->SetActive(true);
        ui->mainCanvasGroup->SetAlpha(1.f);
    }
    // The game screen on display at once, as the screens controller shows it for a level.
    void ShowGameScreen()
    {
        world.Step();
        WrenfieldGames::LC_ScreenManager::Instance()->Show("game", false, true);
        world.Step();
    }
    // Puts a recording popup in the place of the popup with that id.
    RecordingPopup& Record(const std::string& id)
    {
        auto* popups = WrenfieldGames::LC_PopupManager::Instance();
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("recorded_" + id, live->GetTransform());
        object->SetActive(false);
        auto* popup = object->AddComponent<RecordingPopup>();
        popup->animDuration = 0.f;
        for (auto& info : popups->popupInfos)
            if (info.popupId == id)
                info.popup = popup;
        return *popup;
    }
    Lexicrest::ActiveLevel& Level() { return const_cast<Lexicrest::ActiveLevel&>(*game->CurrentActiveLevel()); }
    Lexicrest::LevelSaveData& Save() { return *Level().levelSaveData; }

    // Plays until the player is done, one frame at a time (at most `frames`).
    void Play(int frames = 600)
    {
        for (int i = 0; i < frames; ++i)
        {
            player.Feed();
            world.Step();
            if (!player.Busy())
                return;
        }
    }

    engine::TestWorld world;
    engine::GameObject* live = nullptr;
    Lexicrest::LC_GameController* game = nullptr;
    WordPlayer player;
    std::vector<std::string> sounds;
    int sound = 0;
};

} // namespace wordgame_test
