#pragma once
#include "engine/object/Ref.h"
#include "engine/storage/Json.h"
#include "game/wordgame/controller/LoadExtraWordsWorker.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/framework/SingletonComponent.h"
#include "game/wordgame/popups/Popup.h"
#include "game/wordgame/save/ISaveable.h"
#include "game/wordgame/save/LC_SaveManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Texture;
} // namespace engine

namespace Lexicrest
{

class ExtraWords;
class FloatingWordUI;
class LivePictureUI;
class LetterWheel;
class SelectedLetters;
class WordBoard;
class WordBoardGrid;
class WordBoardList;
class WordData;

// The centre of the word game: numbers the catalogue, starts levels, judges every word spelled
// on the wheel, records found and extra words and hints, completes levels and pays their
// rewards, opens the level-complete popup, and opens and closes the word game for the host.
// Every change it records is saved (at the end of its frame). It also owns the dictionary's
// loading job.
class LC_GameController : public SingletonComponent<LC_GameController>, public WrenfieldGames::ISaveable
{
    ENGINE_COMPONENT(LC_GameController)
public:
    static constexpr int SaveVersion = 2;
    static constexpr float kPopupDelay = 0.75f;

    LC_GameController() = default;
    // A copy keeps the settings; its progress is read at its own creation.
    LC_GameController(const LC_GameController& other);
    ~LC_GameController() override;

    // Settings.
    engine::Ref<WordBoardGrid> wordBoardGrid;
    engine::Ref<FloatingWordUI> floatingWordUI;
    engine::Ref<LivePictureUI> livePictureUI;
    engine::Ref<WordBoardList> wordBoardList;
    engine::Ref<LetterWheel> letterWheel;
    engine::Ref<SelectedLetters> selectedLetters;
    engine::Ref<ExtraWords> extraWords;
    std::string saveFileName = "save";
    std::shared_ptr<const TextAsset> wordFile;
    int coinsToStart = 500;
    int coinsMultiplier = 1;
    int coinCostPerHint = 10;
    int coinCostPerTargetHint = 25;
    int coinCostPerMultiHint = 50;
    int numToShowForMultiHint = 5;
    int adsFreeTimeRewardInSeconds = 20;
    bool debugDisableLocking = false; // not read
    std::vector<std::shared_ptr<PackInfo>> packInfos;
    std::shared_ptr<PackInfo> tutorialPackInfo;

    // Host and screens.
    void ShowGame(std::function<void()> onHide);
    // The onboarding level on the customer's phone, with her live picture (her render texture
    // and her model's animator); `onHidePhone` hides her own phone prop once she has taken it.
    void ShowTutorialGame(std::shared_ptr<engine::Texture> renderTexture, engine::Animator* animator,
                          std::function<void()> onHidePhone, std::function<void()> onHide);
    void HideGame();
    int GetAndClearEarnedAdsFreeTime();

    void StartLevel(int gameLevelNumber);
    void StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                    const std::shared_ptr<CategoryInfo>& categoryInfo, int levelIndex);
    void StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                    const std::shared_ptr<CategoryInfo>& categoryInfo,
                    const std::shared_ptr<LevelData>& levelData);
    // A broken level starts nothing.
    void StartLevel(const ActiveLevel& level);
    void StartTutorialLevel();
    void PlayNextLevel(const ActiveLevel& level);
    bool GetNextLevel(const ActiveLevel& level, std::shared_ptr<PackInfo>& packInfo,
                      std::shared_ptr<CategoryInfo>& categoryInfo, int& levelIndex) const;
    void ShowHomeScreen();

    // Queries, with L = LastCompletedLevelNumber.
    bool IsLevelLocked(const LevelData& levelData) const;
    bool IsCategoryLocked(const CategoryInfo& categoryInfo) const;
    bool IsPackLocked(const PackInfo& packInfo) const;
    bool IsLevelCompleted(const LevelData& levelData) const;
    bool IsCategoryCompleted(const CategoryInfo& categoryInfo) const;
    bool IsPackCompleted(const PackInfo& packInfo) const;
    bool IsLastLevelInGameCompleted() const;
    bool IsLastLevel(const LevelData& levelData) const;
    std::shared_ptr<CategoryInfo> GetCurrentCategoryInfo() const;
    std::shared_ptr<PackInfo> GetCurrentPackInfo() const;
    std::shared_ptr<LevelData> GetLevelData(int packIndex, int categoryIndex, int levelIndex) const;
    bool FindInfos(const std::string& levelId, std::shared_ptr<PackInfo>& packInfo,
                   std::shared_ptr<CategoryInfo>& categoryInfo, std::shared_ptr<LevelData>& levelData) const;
    LevelSaveData* GetLevelSaveData(const std::string& levelId) const;

    const std::vector<std::shared_ptr<PackInfo>>& PackInfos() const { return packInfos; }
    const ActiveLevel* CurrentActiveLevel() const { return currentActiveLevel.get(); }
    int Coins() const { return coins; }
    int GamePoints() const { return gamePoints; }
    int LastCompletedLevelNumber() const { return lastCompletedLevelNumber; }
    bool PlayerSelectingHint() const { return playerSelectingHint; }
    int CoinCostPerHint() const { return coinCostPerHint; }
    int CoinCostPerTargetHint() const { return coinCostPerTargetHint; }
    int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
    bool DebugDisableLocking() const { return false; }
    // Whether the dictionary has been taken from its job.
    bool ExtraWordsLoaded() const { return allWords != nullptr; }

    void GiveCoins(int amount, bool applyMultiplier);

    // The wheel's and the boards' callbacks.
    void OnWordSelected(const std::string& word);
    void OnSelectedLettersUpdated(const std::string& letters);
    void OnWordGridCellClicked(int row, int col);

    void OnLevelCompletePopupClosed(bool cancelled, const WrenfieldGames::PopupData& outData);
    void OnTutorialCompletePopupClosed(bool cancelled, const WrenfieldGames::PopupData& outData);

    // Hint buttons.
    void ShowHint();
    void ShowFreeHint();
    void ShowFreeAdHint();
    void ShowMultiHint();
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    // True when the ad-hint button is now shown.
    bool UpdateAdsHintButton();

    // Hint steps, for the level in play.
    int GetHintIndex(const ActiveLevel& level, const WordData& levelWordData) const;
    // The word and letter the next letter hint reveals; false when none is left.
    bool FindNextHint(const ActiveLevel& level, const WordData*& word, int& letterIndex) const;
    bool ShowHint(ActiveLevel& level);
    void ShowLetterForHint(ActiveLevel& level, const WordData& levelWordData, int letterIndex);
    int ShowMultiHint(ActiveLevel& level, int numberOfHints);
    int ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints);
    int ShowMultiHintForList(ActiveLevel& level, int numberOfHints);
    void ShowLetterForTargetHint(const WordData& wordData, int letterIndex);
    void PlaceLetterOnCharacterGrid(ActiveLevel& level, const WordData& levelWordData, int letterIndex);
    bool CheckIsFoundWord(ActiveLevel& level, const WordData& levelWordData);

    // Save file.
    std::string SaveId() const override { return saveFileName; }
    WordGame::SaveValue Save() override;
    bool LoadSave();
    void ParseSaveData(const engine::Json& json);
    int FindLastCompletedLevelNumber(const std::set<std::string>& completedLevelIds) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void NumberCatalogue();
    void NumberPack(PackInfo& pack, int packIndex, int& gameNumber, bool tutorial);
    WordBoard* BoardFor(const ActiveLevel& level) const;
    bool IsExtraWordFound(const LevelSaveData& save, const std::string& lowerWord) const;
    void RecordLevelWord(ActiveLevel& level, const WordData& word);
    void RecordExtraWord(ActiveLevel& level, const std::string& lowerWord);
    // Adds the word to the found words and shows it on the board with its flight.
    void FindWord(ActiveLevel& level, const WordData& word);
    void FindFilledCrossings(ActiveLevel& level, const WordData& word);
    bool AllCellsFilled(const ActiveLevel& level, const WordData& word) const;
    bool AllWordsFound(const ActiveLevel& level) const;
    void CompleteLevel(ActiveLevel& level);
    void SetCoins(int amount, const char* reason);
    void ShowCoins();
    void RecordChange();
    void ShowPopupLater(std::string id, WrenfieldGames::PopupData data, WrenfieldGames::PopupClosed closed);
    void SaveAndDropLegacyFile();

    std::map<std::string, std::shared_ptr<LevelSaveData>> levelSaveDatas;
    std::unique_ptr<LoadExtraWordsWorker> loadExtraWordsWorker;
    std::unique_ptr<WordSet> allWords;
    std::shared_ptr<ActiveLevel> currentActiveLevel;
    int gamePoints = 0;
    int coins = 0;
    int lastCompletedLevelNumber = 0;
    int earnedAdsFreeTime = 0;
    bool playerSelectingHint = false;
    std::function<void()> OnGameHidden;
    std::filesystem::path legacyFile; // read at creation; deleted once the save file holds it
    engine::Ref<WrenfieldGames::LC_SaveManager> saveManager; // the one this registered with
};

} // namespace Lexicrest
