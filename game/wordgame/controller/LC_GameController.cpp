/*
 * Runs the word game: it numbers the levels, restores progress, starts levels on the grid or list
 * board, judges the words the wheel reports and pays for completed levels. Awake sets up the save
 * manager, boards, numbers and saved state in the order the rest relies on. In play,
 * OnWordSelected passes a word to RecordLevelWord or RecordExtraWord, and the last missing level
 * word leads to CompleteLevel, whose popup starts the next level or closes the game. The methods
 * share currentActiveLevel, levelSaveDatas and lastCompletedLevelNumber, the one number behind
 * locks and completion.
 */
#include "game/wordgame/controller/LC_GameController.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/StoragePaths.h"
#include "game/wordgame/LC_Analytics.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/board/ExtraWords.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/data/JsonFields.h"
#include "game/wordgame/flight/FloatingWordUI.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/save/LC_SaveManager.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/LC_CoinController.h"
#include "game/wordgame/phone/LivePictureUI.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/wheel/LetterWheel.h"
#include "game/wordgame/wheel/SelectedLetters.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace Lexicrest
{

using WrenfieldGames::LC_PopupManager;
using WrenfieldGames::LC_SaveManager;
using WrenfieldGames::LC_ScreenManager;
using WrenfieldGames::PopupData;
namespace F = JsonFields;

// Takes over references and settings but no progress: coins, level states and the word list are
// left out, and Awake starts them for the new instance. A new setting has to be added to this list
// by hand, or copies lose it.
LC_GameController::LC_GameController(const LC_GameController& other)
    : SingletonComponent(other), wordBoardGrid(other.wordBoardGrid), floatingWordUI(other.floatingWordUI),
      livePictureUI(other.livePictureUI),
      wordBoardList(other.wordBoardList), letterWheel(other.letterWheel),
      selectedLetters(other.selectedLetters), extraWords(other.extraWords), saveFileName(other.saveFileName),
      wordFile(other.wordFile), coinsToStart(other.coinsToStart), coinsMultiplier(other.coinsMultiplier),
      coinCostPerHint(other.coinCostPerHint), coinCostPerTargetHint(other.coinCostPerTargetHint),
      coinCostPerMultiHint(other.coinCostPerMultiHint), numToShowForMultiHint(other.numToShowForMultiHint),
      adsFreeTimeRewardInSeconds(other.adsFreeTimeRewardInSeconds),
      debugDisableLocking(other.debugDisableLocking), packInfos(other.packInfos),
      tutorialPackInfo(other.tutorialPackInfo)
{
}

LC_GameController::~LC_GameController() = default;

// Covers the same seven scene references that the copy constructor copies, so that a copy can be
// pointed at its own boards and widgets. A new reference of this kind belongs in both places.
void LC_GameController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(wordBoardGrid);
    remap(floatingWordUI);
    remap(livePictureUI);
    remap(wordBoardList);
    remap(letterWheel);
    remap(selectedLetters);
    remap(extraWords);
}

// ---------------------------------------------------------------------------------------------
// Creation

void LC_GameController::Awake()
{
    SingletonComponent::Awake();
    // Kept before anything is loaded, because LoadSave, RecordChange and OnDestroy all go through
    // saveManager. Without a manager the game still runs, but change requests do nothing.
    if (LC_SaveManager* saves = LC_SaveManager::Instance())
    {
        saves->Register(this);
        saveManager = saves;
    }
    // The casts give both entries one pointer type, which a braced list needs. Both boards get the
    // click handler, since either may show the next level.
    for (WordBoard* board :
         {static_cast<WordBoard*>(wordBoardGrid.Get()), static_cast<WordBoard*>(wordBoardList.Get())})
        if (board)
        {
            board->Initialize();
            board->OnWordBoardCellClicked.Add(this, &LC_GameController::OnWordGridCellClicked);
        }
    if (LetterWheel* wheel = letterWheel.Get())
    {
        wheel->Initialize();
        wheel->OnWordSelected.Add(this, &LC_GameController::OnWordSelected);
        wheel->OnSelectedLettersUpdated.Add(this, &LC_GameController::OnSelectedLettersUpdated);
    }
    // Must come before LoadSave: an older save names completed levels by id, and turning them into
    // a level number needs the numbers given here.
    NumberCatalogue();
    if (!LoadSave())
    {
        // Starting values for a player without a save. They are assigned directly rather than
        // through SetCoins, so no coin event is written and no save is requested.
        lastCompletedLevelNumber = 0;
        earnedAdsFreeTime = 0;
        coins = coinsToStart;
    }
    ShowCoins();
    // The text is read here and moved into the job; only the parse runs off the main thread.
    loadExtraWordsWorker = std::make_unique<LoadExtraWordsWorker>(wordFile ? wordFile->text : std::string());
    // LoadSave sets legacyFile when the progress came from the old file; that progress is now
    // written to the save file before the old one goes.
    if (!legacyFile.empty())
        SaveAndDropLegacyFile();
}

void LC_GameController::OnDestroy()
{
    if (LC_SaveManager* saves = saveManager.Get())
        saves->Unregister(this);
    // A job still running keeps its own text and set; nothing here waits for it.
    loadExtraWordsWorker.reset();
}

void LC_GameController::Update()
{
    if (loadExtraWordsWorker && loadExtraWordsWorker->IsCompleted())
    {
        // The words are taken once, and dropping the worker ends the polling. While allWords is
        // still null, OnWordSelected judges every word outside the level as invalid.
        allWords = loadExtraWordsWorker->TakeWords();
        loadExtraWordsWorker.reset();
    }
}

void LC_GameController::NumberCatalogue()
{
    // One counter runs through all packs and then the tutorial, so tutorial levels never shift the
    // numbers of the others. With 40 levels in the packs, the first tutorial level gets 41 until
    // StartTutorialLevel renumbers it.
    int gameNumber = 1;
    for (size_t p = 0; p < packInfos.size(); ++p)
        if (packInfos[p])
            NumberPack(*packInfos[p], int(p), gameNumber, false);
    if (tutorialPackInfo)
        NumberPack(*tutorialPackInfo, 0, gameNumber, true);
}

// Builds the levels of a pack from their files and gives each its indices, from 0, and numbers,
// from 1. In a first pack with categories of 3 and 2 levels, the first level of the second
// category has LevelIndex 0, CategoryLevelNumber 1, and 4 as both PackLevelNumber and
// GameLevelNumber.
void LC_GameController::NumberPack(PackInfo& pack, int packIndex, int& gameNumber, bool tutorial)
{
    int packNumber = 1;
    for (size_t c = 0; c < pack.categoryInfos.size(); ++c)
    {
        CategoryInfo* category = pack.categoryInfos[c].get();
        if (!category)
            continue;
        // The list is rebuilt from the files, so numbering a pack again does not append its levels
        // a second time.
        category->LevelDatas.clear();
        for (const auto& file : category->levelFiles)
        {
            if (!file)
            {
                // Skipped: the levels after it keep numbers without a gap.
                engine::Debug::LogError("Null level file in category: " + category->displayName);
                continue;
            }
            auto level = std::make_shared<LevelData>(file->text, file->name);
            level->PackIndex = packIndex;
            level->CategoryIndex = int(c);
            // The position in the list so far, not in levelFiles: with the second of three files
            // missing, the third file becomes index 1. Lookups can therefore use LevelIndex
            // directly on LevelDatas.
            level->LevelIndex = int(category->LevelDatas.size());
            level->GameLevelNumber = gameNumber++;
            level->PackLevelNumber = tutorial ? 0 : packNumber++;
            level->CategoryLevelNumber = level->LevelIndex + 1;
            category->LevelDatas.push_back(std::move(level));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Host

void LC_GameController::ShowGame(std::function<void()> onHide)
{
    // Held until HideGame hands it out; another opening before that replaces it.
    OnGameHidden = std::move(onHide);
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->ShowUI();
    LC_Analytics::SendGameOpenEvent();
}

void LC_GameController::HideGame()
{
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->HideUI();
    // The host hears of each opening's close once, however often the close is asked for.
    const std::function<void()> hidden = std::exchange(OnGameHidden, nullptr);
    if (hidden)
        hidden();
    LC_Analytics::SendGameCloseEvent();
}

// The two callbacks take different ways: onHidePhone goes to the UI at once, while onHide waits
// for HideGame like that of a normal opening.
void LC_GameController::ShowTutorialGame(std::shared_ptr<engine::Texture> renderTexture, engine::Animator* animator,
                                         std::function<void()> onHidePhone, std::function<void()> onHide)
{
    OnGameHidden = std::move(onHide);
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->ShowTutorialUI(std::move(onHidePhone));
    if (livePictureUI)
    {
        livePictureUI->SetUp(std::move(renderTexture), animator);
        livePictureUI->Show();
    }
    LC_Analytics::SendGameOpenEvent();
}

// Hands the earned time over once; a second call returns 0 unless a level was completed for the
// first time in between.
int LC_GameController::GetAndClearEarnedAdsFreeTime()
{
    const int earned = earnedAdsFreeTime;
    earnedAdsFreeTime = 0;
    return earned;
}

// ---------------------------------------------------------------------------------------------
// Locks and completion

bool LC_GameController::IsLevelLocked(const LevelData& levelData) const
{
    // Exactly one level past the last completed one is open: after level 7, level 8 can be played
    // and level 9 is locked.
    return lastCompletedLevelNumber + 1 < levelData.GameLevelNumber;
}

bool LC_GameController::IsLevelCompleted(const LevelData& levelData) const
{
    return lastCompletedLevelNumber >= levelData.GameLevelNumber;
}

bool LC_GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const
{
    // The first level decides, since numbers rise within a category. A category without levels
    // counts as neither locked nor completed.
    return !categoryInfo.LevelDatas.empty() && IsLevelLocked(*categoryInfo.LevelDatas.front());
}

bool LC_GameController::IsCategoryCompleted(const CategoryInfo& categoryInfo) const
{
    return !categoryInfo.LevelDatas.empty() &&
           lastCompletedLevelNumber >= categoryInfo.LevelDatas.back()->GameLevelNumber;
}

bool LC_GameController::IsPackLocked(const PackInfo& packInfo) const
{
    // A pack is as locked as its first category and as completed as its last one. If that category
    // is absent, the answer to either question is no.
    return !packInfo.categoryInfos.empty() && packInfo.categoryInfos.front() &&
           IsCategoryLocked(*packInfo.categoryInfos.front());
}

bool LC_GameController::IsPackCompleted(const PackInfo& packInfo) const
{
    return !packInfo.categoryInfos.empty() && packInfo.categoryInfos.back() &&
           IsCategoryCompleted(*packInfo.categoryInfos.back());
}

bool LC_GameController::IsLastLevelInGameCompleted() const
{
    // Asking the last pack is enough, because its levels carry the highest numbers of all packs
    // and completion is a single number.
    return !packInfos.empty() && packInfos.back() && IsPackCompleted(*packInfos.back());
}

bool LC_GameController::IsLastLevel(const LevelData& levelData) const
{
    // Compares positions, not numbers: the level has to be last in the last category of the last
    // pack. Each step rules out levels that sit earlier before the next list is looked at.
    if (packInfos.empty() || levelData.PackIndex != int(packInfos.size()) - 1)
        return false;
    const PackInfo& pack = *packInfos.back();
    if (pack.categoryInfos.empty() || levelData.CategoryIndex != int(pack.categoryInfos.size()) - 1)
        return false;
    return levelData.LevelIndex == int(pack.categoryInfos.back()->LevelDatas.size()) - 1;
}

std::shared_ptr<CategoryInfo> LC_GameController::GetCurrentCategoryInfo() const
{
    // Finds the first category that still has a level to play. With level 7 completed and
    // categories ending at 5 and 10, the first fails 5 >= 8 and the second is returned. An absent
    // pack stands in as an empty list, so the inner loop skips it.
    for (const auto& pack : packInfos)
        for (const auto& category : pack ? pack->categoryInfos : std::vector<std::shared_ptr<CategoryInfo>>{})
            if (category && !category->LevelDatas.empty() &&
                category->LevelDatas.back()->GameLevelNumber >= lastCompletedLevelNumber + 1)
            {
                engine::Debug::Log("categoryInfo : " + category->displayName);
                return category;
            }
    return nullptr;
}

std::shared_ptr<PackInfo> LC_GameController::GetCurrentPackInfo() const
{
    const std::shared_ptr<CategoryInfo> current = GetCurrentCategoryInfo();
    // Matches by pointer, so the pack is the one that holds this very category object.
    for (const auto& pack : packInfos)
        if (pack && std::find(pack->categoryInfos.begin(), pack->categoryInfos.end(), current) !=
                        pack->categoryInfos.end())
            return pack;
    return nullptr;
}

std::shared_ptr<LevelData> LC_GameController::GetLevelData(int packIndex, int categoryIndex,
                                                           int levelIndex) const
{
    // Each index is checked before the list behind it is read; a bad index or an empty slot at any
    // depth gives null.
    if (packIndex < 0 || packIndex >= int(packInfos.size()) || !packInfos[size_t(packIndex)])
        return nullptr;
    const auto& categories = packInfos[size_t(packIndex)]->categoryInfos;
    if (categoryIndex < 0 || categoryIndex >= int(categories.size()) || !categories[size_t(categoryIndex)])
        return nullptr;
    const auto& levels = categories[size_t(categoryIndex)]->LevelDatas;
    if (levelIndex < 0 || levelIndex >= int(levels.size()))
        return nullptr;
    return levels[size_t(levelIndex)];
}

bool LC_GameController::FindInfos(const std::string& levelId, std::shared_ptr<PackInfo>& packInfo,
                                  std::shared_ptr<CategoryInfo>& categoryInfo,
                                  std::shared_ptr<LevelData>& levelData) const
{
    for (const auto& pack : packInfos)
        for (const auto& category : pack ? pack->categoryInfos : std::vector<std::shared_ptr<CategoryInfo>>{})
            for (const auto& level :
                 category ? category->LevelDatas : std::vector<std::shared_ptr<LevelData>>{})
                if (level->Id() == levelId)
                {
                    packInfo = pack;
                    categoryInfo = category;
                    levelData = level;
                    return true;
                }
    // A miss clears all three outputs, so a caller that reuses its variables cannot mistake an
    // earlier result for this one.
    packInfo = nullptr;
    categoryInfo = nullptr;
    levelData = nullptr;
    return false;
}

// Lends a pointer into levelSaveDatas, null if the level has no state. It must not be kept:
// completing the level erases the entry, and loading a save clears the map.
LevelSaveData* LC_GameController::GetLevelSaveData(const std::string& levelId) const
{
    const auto found = levelSaveDatas.find(levelId);
    return found == levelSaveDatas.end() ? nullptr : found->second.get();
}

// ---------------------------------------------------------------------------------------------
// Starting levels

void LC_GameController::StartLevel(int gameLevelNumber)
{
    // Skips categories that end before the wanted number and then counts from the first level of
    // the one that remains, which works because numbers have no gaps within a category. For 13 in
    // a category holding 11 to 15 the index is 2. A number below the first level gives a negative
    // index and starts nothing, as does one past the last level.
    for (const auto& pack : packInfos)
        for (const auto& category : pack ? pack->categoryInfos : std::vector<std::shared_ptr<CategoryInfo>>{})
        {
            if (!category || category->LevelDatas.empty() ||
                category->LevelDatas.back()->GameLevelNumber < gameLevelNumber)
                continue;
            const int index = gameLevelNumber - category->LevelDatas.front()->GameLevelNumber;
            if (index >= 0)
                StartLevel(pack, category, category->LevelDatas[size_t(index)]);
            return;
        }
}

void LC_GameController::StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                                   const std::shared_ptr<CategoryInfo>& categoryInfo, int levelIndex)
{
    if (categoryInfo && levelIndex >= 0 && levelIndex < int(categoryInfo->LevelDatas.size()))
        StartLevel(packInfo, categoryInfo, categoryInfo->LevelDatas[size_t(levelIndex)]);
}

void LC_GameController::StartLevel(const std::shared_ptr<PackInfo>& packInfo,
                                   const std::shared_ptr<CategoryInfo>& categoryInfo,
                                   const std::shared_ptr<LevelData>& levelData)
{
    // A broken level is turned away before the map is touched, so it never gets a saved state.
    if (!levelData)
        return;
    if (levelData->IsBroken())
    {
        engine::Debug::LogError("[GameController] Level " + std::to_string(levelData->GameLevelNumber) +
                                " is broken and cannot be played: " + levelData->Problem());
        return;
    }
    ActiveLevel level{packInfo, categoryInfo, levelData, nullptr};
    // The lookup inserts an empty entry for a level played for the first time, which is filled at
    // once. The active level and the map then share one state object, so what play changes is what
    // Save writes.
    auto& saved = levelSaveDatas[levelData->Id()];
    if (!saved)
        saved = std::make_shared<LevelSaveData>(*levelData);
    level.levelSaveData = saved;
    StartLevel(level);
}

void LC_GameController::StartLevel(const ActiveLevel& level)
{
    if (!level.levelData || !level.levelSaveData || level.levelData->IsBroken())
    {
        engine::Debug::LogError("[GameController] A level without its data or a broken level cannot start");
        return;
    }
    EndPlayerSelectingHint();
    // A new object replaces the old one instead of being written over it, so code that still holds
    // the previous level, as OnWordSelected does, keeps seeing that level unchanged.
    currentActiveLevel = std::make_shared<ActiveLevel>(level);
    ActiveLevel& active = *currentActiveLevel;
    LevelData& data = *active.levelData;
    // A state from an older or damaged file is made to fit the level before anything reads it.
    active.levelSaveData->FitToLevel(data);
    engine::Debug::Log("Level Name : " + (active.packInfo ? active.packInfo->packName : std::string()) +
                       " / " + (active.categoryInfo ? active.categoryInfo->displayName : std::string()));
    // One board shows the level and the other is cleared, so a change of type leaves no cells of
    // the previous level on screen.
    if (data.LevelType() == LevelData::Type::List)
    {
        if (wordBoardList)
            wordBoardList->Setup(active);
        if (wordBoardGrid)
            wordBoardGrid->Clear();
    }
    else
    {
        if (wordBoardGrid)
            wordBoardGrid->Setup(active);
        if (wordBoardList)
            wordBoardList->Clear();
    }
    // The count comes from the saved state, so a resumed level continues with the extra words it
    // had.
    if (extraWords)
        extraWords->SetNumExtraWordsFound(active.levelSaveData->extraWords);
    if (letterWheel)
        letterWheel->Setup(active);
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->OnNewLevelStarted();
    if (UpdateAdsHintButton())
        LC_Analytics::SendVideoAdRequestEvent(kHintPlacement);
    engine::EventsRecord::Write("word_level_start",
                                {{"level", data.GameLevelNumber},
                                 {"id", data.Id()},
                                 {"type", data.LevelType() == LevelData::Type::List ? "list" : "grid"},
                                 {"found", active.levelSaveData->foundWords.size()}});
    RecordChange();
}

void LC_GameController::StartTutorialLevel()
{
    if (!tutorialPackInfo || tutorialPackInfo->categoryInfos.empty() ||
        !tutorialPackInfo->categoryInfos.front() ||
        tutorialPackInfo->categoryInfos.front()->LevelDatas.empty())
        return;
    const auto& category = tutorialPackInfo->categoryInfos.front();
    const auto& levelData = category->LevelDatas.front();
    if (levelData->IsBroken())
        return;
    // This state is new on each start and is not put into levelSaveDatas, so tutorial progress is
    // never written to the save and the tutorial begins the same way each time.
    auto save = std::make_shared<LevelSaveData>(*levelData);
    // One word is given as already found. It is stored in the spelling of the level data, because
    // IsFound is asked with that spelling.
    for (const WordData& word : levelData->Words())
        if (ToLowerInvariant(word.Word) == "tar")
            save->foundWords.push_back(word.Word);
    // Taking the number of the last completed level makes the tutorial count as unlocked and
    // completed, so the list board offers no coins for it. The level object is shared, so this
    // replaces the number from NumberCatalogue.
    levelData->GameLevelNumber = lastCompletedLevelNumber;
    StartLevel(ActiveLevel{tutorialPackInfo, category, levelData, save});
}

bool LC_GameController::GetNextLevel(const ActiveLevel& level, std::shared_ptr<PackInfo>& packInfo,
                                     std::shared_ptr<CategoryInfo>& categoryInfo, int& levelIndex) const
{
    if (!level.levelData)
        return false;
    int pack = level.levelData->PackIndex;
    int category = level.levelData->CategoryIndex;
    // CategoryLevelNumber starts at 1 while indices start at 0, so it is already the index of the
    // following level: the level at index 2 has number 3.
    int next = level.levelData->CategoryLevelNumber;
    while (pack < int(packInfos.size()))
    {
        const auto& categories = packInfos[size_t(pack)]->categoryInfos;
        if (category < int(categories.size()) && categories[size_t(category)] &&
            next < int(categories[size_t(category)]->LevelDatas.size()))
        {
            packInfo = packInfos[size_t(pack)];
            categoryInfo = categories[size_t(category)];
            levelIndex = next;
            return true;
        }
        // Past this category: the first level of the next one that has levels.
        next = 0;
        // Moves on through the categories and then to the first category of the next pack. The
        // loop repeats the test there, so empty categories are passed over.
        if (++category >= int(categories.size()))
        {
            category = 0;
            ++pack;
        }
    }
    return false;
}

void LC_GameController::PlayNextLevel(const ActiveLevel& level)
{
    // The result is held in locals because StartLevel replaces currentActiveLevel, which the level
    // parameter may refer to. When no level follows, the player goes to the home screen.
    std::shared_ptr<PackInfo> pack;
    std::shared_ptr<CategoryInfo> category;
    int index = 0;
    if (GetNextLevel(level, pack, category, index))
        StartLevel(pack, category, index);
    else
        ShowHomeScreen();
}

void LC_GameController::ShowHomeScreen()
{
    if (LC_ScreenManager* screens = LC_ScreenManager::Instance())
        screens->Home();
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->UpdateUI();
}

// ---------------------------------------------------------------------------------------------
// Judging words

WordBoard* LC_GameController::BoardFor(const ActiveLevel& level) const
{
    // Null if that board is not set; callers test for it and then still record the word without
    // showing it.
    if (level.levelData->LevelType() == LevelData::Type::List)
        return wordBoardList.Get();
    return wordBoardGrid.Get();
}

void LC_GameController::OnSelectedLettersUpdated(const std::string& letters)
{
    const PackTheme* theme = currentActiveLevel && currentActiveLevel->categoryInfo
                                 ? currentActiveLevel->categoryInfo->theme.get()
                                 : nullptr;
    if (selectedLetters)
        selectedLetters->SetSelectedLetters(letters, theme);
}

// The found words mix level words in the spelling of the level with extra words in lower case, so
// each one is lowered before the comparison. The argument must already be in lower case.
bool LC_GameController::IsExtraWordFound(const LevelSaveData& save, const std::string& lowerWord) const
{
    return std::any_of(save.foundWords.begin(), save.foundWords.end(),
                       [&](const std::string& found) { return ToLowerInvariant(found) == lowerWord; });
}

void LC_GameController::OnWordSelected(const std::string& word)
{
    if (!currentActiveLevel)
        return;
    ActiveLevel& level = *currentActiveLevel;
    LevelSaveData& save = *level.levelSaveData;
    const std::string lower = ToLowerInvariant(word);
    const WordData* levelWord = level.levelData->GetLevelWordData(word);
    // Compared as the level writes a level word and in lower case for an extra word, so no
    // spelling of a word is recorded twice.
    const bool alreadyFound = levelWord ? save.IsFound(levelWord->Word) : IsExtraWordFound(save, lower);
    std::string verdict;
    // The order matters: a word found before is never paid or recorded again, and a level word is
    // never counted as an extra word even when the word list contains it.
    if (alreadyFound)
        verdict = "found";
    else if (levelWord)
        verdict = "level";
    else if (allWords && allWords->contains(lower))
        verdict = "extra";
    else
        verdict = "invalid";
    engine::EventsRecord::Write("word_spelled", {{"text", word}, {"verdict", verdict}});

    if (verdict == "found")
    {
        if (selectedLetters)
            selectedLetters->FadeOutContainer();
        if (levelWord)
        {
            if (WordBoard* board = BoardFor(level))
                board->ShakeWord(*levelWord);
        }
        else if (extraWords)
            extraWords->Shake();
        LC_EffectEvents::OnPlaySoundEffect.Invoke("word-already-found");
    }
    else if (verdict == "level")
    {
        // Keep the level alive across a completion that starts nothing new.
        const std::shared_ptr<ActiveLevel> keep = currentActiveLevel;
        RecordLevelWord(level, *levelWord);
        if (selectedLetters)
        {
            selectedLetters->FadeOutBackground();
            selectedLetters->FadeUpText();
        }
        LC_EffectEvents::OnPlaySoundEffect.Invoke("word-correct");
        if (livePictureUI)
            livePictureUI->ShowHappyAnimation();
    }
    else if (verdict == "extra")
    {
        // Stored in lower case, the form IsExtraWordFound compares against.
        RecordExtraWord(level, lower);
        if (selectedLetters)
        {
            selectedLetters->FadeOutBackground();
            // The text moves towards the extra words display if there is one; otherwise the target
            // is null.
            selectedLetters->FadeTextTo(extraWords ? extraWords->RectT() : nullptr);
        }
        LC_EffectEvents::OnPlaySoundEffect.Invoke("word-extra");
    }
    else
    {
        if (selectedLetters)
            selectedLetters->Shake();
        LC_EffectEvents::OnPlaySoundEffect.Invoke("word-invalid");
    }
}

// Tells whether each cell of the word holds a letter, however it got there. The letters are not
// compared with the word, and a cell outside the saved grid counts as not filled.
bool LC_GameController::AllCellsFilled(const ActiveLevel& level, const WordData& word) const
{
    const auto& grid = level.levelSaveData->characterGrid;
    for (int i = 0; i < word.Length(); ++i)
    {
        const int r = word.RowOf(i), c = word.ColOf(i);
        if (r < 0 || r >= int(grid.size()) || c < 0 || c >= int(grid[size_t(r)].size()))
            return false;
        const char32_t cell = grid[size_t(r)][size_t(c)];
        if (cell == LevelSaveData::kNoCell || cell == LevelSaveData::kEmptyCell)
            return false;
    }
    return true;
}

bool LC_GameController::AllWordsFound(const ActiveLevel& level) const
{
    // Walks the words of the level rather than counting foundWords, since that list also holds
    // extra words.
    for (const WordData& word : level.levelData->Words())
        if (!level.levelSaveData->IsFound(word.Word))
            return false;
    return true;
}

// Records and shows a word whose letters need no entry in the character grid: a word of a list
// level, or a crossing whose cells are filled already. Grid words that the player spells go
// through RecordLevelWord instead.
void LC_GameController::FindWord(ActiveLevel& level, const WordData& word)
{
    level.levelSaveData->foundWords.push_back(word.Word);
    engine::EventsRecord::Write("word_found",
                                {{"word", word.Word}, {"level", level.levelData->GameLevelNumber}});
    if (WordBoard* board = BoardFor(level))
    {
        board->ShowWord(word);
        if (floatingWordUI)
            floatingWordUI->ShowWord(*board, word);
    }
}

// Finds words that were completed only by their neighbours. For each letter it looks up the word
// running the other way through that cell and records it once all its cells are filled. Words
// found this way add no letters, so they cannot complete further ones and one pass is enough.
void LC_GameController::FindFilledCrossings(ActiveLevel& level, const WordData& word)
{
    for (int i = 0; i < word.Length(); ++i)
    {
        const WordData* crossing =
            level.levelData->GetLevelWordData(!word.IsVerticalOnBoard, word.RowOf(i), word.ColOf(i));
        if (crossing && !level.levelSaveData->IsFound(crossing->Word) && AllCellsFilled(level, *crossing))
            FindWord(level, *crossing);
    }
}

void LC_GameController::RecordLevelWord(ActiveLevel& level, const WordData& word)
{
    if (level.levelData->LevelType() == LevelData::Type::Grid)
    {
        // Added before the crossings are looked at, so foundWords lists the spelled word ahead of
        // those it completes.
        level.levelSaveData->foundWords.push_back(word.Word);
        engine::EventsRecord::Write("word_found",
                                    {{"word", word.Word}, {"level", level.levelData->GameLevelNumber}});
        auto& grid = level.levelSaveData->characterGrid;
        for (int i = 0; i < word.Length(); ++i)
        {
            const int r = word.RowOf(i), c = word.ColOf(i);
            // Cells outside the saved grid are skipped. The step through unsigned char keeps a
            // byte above 127 positive where char is signed: 0xE9 is stored as 233 and not as a
            // huge sign-extended value.
            if (r >= 0 && r < int(grid.size()) && c >= 0 && c < int(grid[size_t(r)].size()))
                grid[size_t(r)][size_t(c)] = char32_t(static_cast<unsigned char>(word.Word[size_t(i)]));
        }
        // Needs the letters written above, because AllCellsFilled reads the saved grid. The
        // crossings are shown on the board first and the spelled word after them.
        FindFilledCrossings(level, word);
        if (WordBoard* board = BoardFor(level))
        {
            board->ShowWord(word);
            if (floatingWordUI)
                floatingWordUI->ShowWord(*board, word);
        }
    }
    else
        FindWord(level, word);
    RecordChange();
    // Checked after the crossings are recorded, since one of them may have been the last word
    // missing.
    if (AllWordsFound(level))
        CompleteLevel(level);
}

void LC_GameController::RecordExtraWord(ActiveLevel& level, const std::string& lowerWord)
{
    // The counter is kept beside the list because foundWords does not tell extra words from level
    // words. CompleteLevel later pays by this counter.
    ++level.levelSaveData->extraWords;
    level.levelSaveData->foundWords.push_back(lowerWord);
    if (extraWords)
        extraWords->SetNumExtraWordsFound(level.levelSaveData->extraWords);
    RecordChange();
}

// ---------------------------------------------------------------------------------------------
// Completion

void LC_GameController::CompleteLevel(ActiveLevel& level)
{
    LevelData& data = *level.levelData;
    const int number = data.GameLevelNumber;
    engine::Debug::Log("[GameController] Level " + std::to_string(number) + " complete");
    // The tutorial is recognised by the name of its category. This branch leaves early, so it
    // awards no points or coins and does not move lastCompletedLevelNumber.
    if (level.categoryInfo &&
        ToLowerInvariant(level.categoryInfo->displayName).find("tutorial") != std::string::npos)
    {
        levelSaveDatas.erase(data.Id());
        ShowPopupLater("tutorial_complete", {std::any(livePictureUI)},
                       [this](bool cancelled, const PopupData& out)
                       { OnTutorialCompletePopupClosed(cancelled, out); });
        if (livePictureUI)
            livePictureUI->Hide();
        LC_Analytics::SendGameTutorialCompletedEvent();
        engine::EventsRecord::Write(
            "word_level_complete",
            {{"level", number}, {"points", 0}, {"coins", 0}, {"seconds", 0}, {"tutorial", true}});
        RecordChange();
        return;
    }
    const int previous = lastCompletedLevelNumber;
    // The maximum keeps a replay of an earlier level from taking progress back. It is raised
    // before the awards because IsCategoryCompleted reads it; with the old value, the last level
    // of a category would not complete it.
    lastCompletedLevelNumber = std::max(previous, number);
    // Only the map lets go of the state. The active level still holds it, so the extra words can
    // be counted below, and a replay begins with a new one.
    levelSaveDatas.erase(data.Id());
    // Points, coins and free time depend on this, so a replay earns none of them but still gets
    // its popup.
    const bool firstCompletion = number > previous;
    const int pointsBefore = gamePoints;
    int pointsAwarded = 0;
    int categoryCoins = 0, categoryFrom = 0, categoryTo = 0;
    int extraCoins = 0, extraFrom = 0, extraTo = 0;
    bool categoryCompleted = false;
    const int coinsBefore = coins;
    if (firstCompletion)
    {
        // Single precision, halves to even, as the points have always been counted.
        const float root = std::nearbyint(std::sqrt(float(std::max(1, number))));
        // Number of letters times the rounded root of the level number: level 7 has a root of
        // 2.65, rounded to 3, so 5 letters give 15 points.
        pointsAwarded = int(data.Letters().size()) * int(root);
        gamePoints += pointsAwarded;
        if (level.categoryInfo && IsCategoryCompleted(*level.categoryInfo))
        {
            categoryCompleted = true;
            categoryCoins = level.categoryInfo->coinsAwarded;
            // The total before and after each payment is noted for the popup. From 100 coins with
            // a multiplier of 2, a category award of 20 runs from 100 to 140, and 3 extra words
            // then run from 140 to 146. The awards themselves, 20 and 3, are passed without the
            // multiplier.
            categoryFrom = coins;
            SetCoins(coins + categoryCoins * coinsMultiplier, "category");
            categoryTo = coins;
        }
        if (const int extra = level.levelSaveData->extraWords; extra > 0)
        {
            extraCoins = extra;
            extraFrom = coins;
            SetCoins(coins + extra * coinsMultiplier, "extra_words");
            extraTo = coins;
        }
        earnedAdsFreeTime += adsFreeTimeRewardInSeconds;
    }
    // The values have no names, so their order and types are the contract with the popup: any
    // change here needs the same change where they are read. The level goes in as a copy, whose
    // shared pointers keep its data and state alive until the popup is done.
    PopupData popupData{std::any(level),         std::any(!firstCompletion),  std::any(pointsBefore),
                        std::any(pointsAwarded), std::any(categoryCoins),     std::any(categoryFrom),
                        std::any(categoryTo),    std::any(extraCoins),        std::any(extraFrom),
                        std::any(extraTo),       std::any(IsLastLevel(data)), std::any(false)};
    ShowPopupLater("level_complete", std::move(popupData),
                   [this](bool cancelled, const PopupData& out)
                   { OnLevelCompletePopupClosed(cancelled, out); });
    if (firstCompletion)
    {
        LC_Analytics::SendLevelCompleteEvent(lastCompletedLevelNumber);
        if (categoryCompleted)
            LC_Analytics::SendLevelCategoryCompleteEvent(level.categoryInfo->displayName,
                                                         lastCompletedLevelNumber);
    }
    engine::EventsRecord::Write("word_level_complete",
                                {{"level", number},
                                 {"points", pointsAwarded},
                                 {"coins", coins - coinsBefore},
                                 {"seconds", firstCompletion ? adsFreeTimeRewardInSeconds : 0},
                                 {"replay", !firstCompletion}});
    RecordChange();
}

void LC_GameController::ShowPopupLater(std::string id, PopupData data, WrenfieldGames::PopupClosed closed)
{
    // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps its
    // parameters in its own frame across the wait, whereas captures would be lost with the lambda
    // object when this method returns.
    auto show = [](std::string popupId, PopupData popupData,
                   WrenfieldGames::PopupClosed onClosed) -> engine::Routine
    {
        co_await engine::WaitSeconds(kPopupDelay);
        // The manager is looked up after the wait, so one that has gone away meanwhile is not
        // used.
        if (LC_PopupManager* popups = LC_PopupManager::Instance())
            popups->Show(popupId, popupData, std::move(onClosed));
    };
    StartRoutine(show(std::move(id), std::move(data), std::move(closed)));
}

void LC_GameController::OnLevelCompletePopupClosed(bool cancelled, const PopupData& outData)
{
    // An empty action stands for a cancelled popup or for output without a usable action.
    const std::string action = cancelled ? std::string() : WrenfieldGames::SingleAction(outData);
    engine::EventsRecord::Write("popup",
                                {{"id", "level_complete"}, {"action", cancelled ? "cancel" : action}});
    if (action.empty())
    {
        // Goes back a screen on a cancel or when the output does not hold exactly one value. A
        // single value that gives no action leaves the screen as it is.
        if (cancelled || outData.size() != 1)
            if (LC_ScreenManager* screens = LC_ScreenManager::Instance())
                screens->Back();
        return;
    }
    if (action == "play_next")
    {
        if (currentActiveLevel)
            PlayNextLevel(*currentActiveLevel);
    }
    else if (action == "back")
        HideGame();
}

void LC_GameController::OnTutorialCompletePopupClosed(bool cancelled, const PopupData& outData)
{
    engine::EventsRecord::Write("popup",
                                {{"id", "tutorial_complete"}, {"action", cancelled ? "cancel" : "back"}});
    // The content of the output is not read: a single value of any kind counts as the way back,
    // and anything else leads to the previous screen.
    if (cancelled || outData.size() != 1)
    {
        if (LC_ScreenManager* screens = LC_ScreenManager::Instance())
            screens->Back();
        return;
    }
    if (livePictureUI)
        livePictureUI->Hide();
    HideGame();
}

// ---------------------------------------------------------------------------------------------
// Coins and saving

void LC_GameController::SetCoins(int amount, const char* reason)
{
    // An unchanged amount writes no event and requests no save, so an award of 0 leaves no trace.
    if (amount == coins)
        return;
    // Written before the assignment, while coins still holds the old total.
    engine::EventsRecord::Write("coins", {{"from", coins}, {"to", amount}, {"reason", reason}});
    coins = amount;
    RecordChange();
}

void LC_GameController::GiveCoins(int amount, bool applyMultiplier)
{
    // With a multiplier of 2, an amount of 5 adds 10 when it applies and 5 when it does not.
    SetCoins(coins + (applyMultiplier ? amount * coinsMultiplier : amount), "cells");
}

void LC_GameController::ShowCoins()
{
    if (LC_CoinController* counter = LC_CoinController::Instance())
        counter->SetCoinsText(coins);
}

void LC_GameController::RecordChange()
{
    // Asks for a save and does not write one itself; called after each change to the state that
    // Save collects.
    if (LC_SaveManager* saves = saveManager.Get())
        saves->RequestSave();
}

// The keys written here are the ones ParseSaveData reads, and the version tells it how to treat
// the level entries. Completed levels have no entry, since the last completed number stands for
// all of them.
WordGame::SaveValue LC_GameController::Save()
{
    WordGame::SaveValue levels = WordGame::SaveValue::MakeList();
    for (const auto& [id, state] : levelSaveDatas)
    {
        WordGame::SaveValue entry = WordGame::SaveValue::MakeMap();
        entry.Add("id", id);
        entry.Add("data", state->Save());
        levels.Push(std::move(entry));
    }
    WordGame::SaveValue object = WordGame::SaveValue::MakeMap();
    object.Add("version", SaveVersion);
    object.Add("levels", std::move(levels));
    object.Add("coins", coins);
    object.Add("game_points", gamePoints);
    object.Add("last_completed_level_number", lastCompletedLevelNumber);
    return object;
}

// Returns true if progress was restored, which keeps Awake from setting the starting values. An
// old file of its own is tried first and the common save file second; an old file that cannot be
// parsed is left in place and the common file is used.
bool LC_GameController::LoadSave()
{
    levelSaveDatas.clear();
    const std::filesystem::path legacy = engine::StoragePaths::DataFolder() / (saveFileName + ".json");
    // If the old path is the same as that of the current save file, it is not treated as old, or
    // it would be deleted after loading.
    if (legacy != LC_SaveManager::SaveFilePath() && std::filesystem::exists(legacy))
    {
        const std::optional<std::string> text = engine::FileUtil::ReadText(legacy);
        // Parsing without exceptions turns damaged text into a discarded value, which then fails
        // the object test like a file that could not be read.
        const engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
        if (json.is_object())
        {
            ParseSaveData(json);
            // Deleted only once the save file holds what it held.
            legacyFile = legacy;
            return true;
        }
        engine::Debug::LogWarning("[GameController] The old save file " + legacy.string() +
                                  " could not be read");
    }
    LC_SaveManager* saves = saveManager.Get();
    const engine::Json* json = saves ? saves->LoadSave(saveFileName) : nullptr;
    if (!json || !json->is_object())
        return false;
    ParseSaveData(*json);
    return true;
}

void LC_GameController::SaveAndDropLegacyFile()
{
    LC_SaveManager* saves = saveManager.Get();
    // If the write fails, the old file remains the only full copy of the progress, and the next
    // start reads it again.
    if (!saves || !saves->Save())
    {
        engine::Debug::LogWarning(
            "[GameController] The old save file stays until the save file can be written");
        return;
    }
    // The error code form of remove does not throw, so a file that cannot be deleted does not stop
    // the start of the game.
    std::error_code error;
    std::filesystem::remove(legacyFile, error);
    legacyFile.clear();
}

// Reads both the current format and older ones. In the current format, the level entries are taken
// as they are and the last completed number is stored; in others, entries can carry a completed
// flag, from which that number is worked out.
void LC_GameController::ParseSaveData(const engine::Json& json)
{
    gamePoints = F::IntOr(json, "game_points");
    coins = F::IntOr(json, "coins");
    lastCompletedLevelNumber = F::IntOr(json, "last_completed_level_number");
    const int version = F::IntOr(json, "version");
    std::set<std::string> completed;
    if (const engine::Json* levels = F::ArrayOf(json, "levels"))
        for (const engine::Json& entry : *levels)
        {
            const engine::Json* id = F::Member(entry, "id");
            const engine::Json* data = F::ObjectOf(entry, "data");
            // A damaged entry costs only its own level; the rest of the save is still read.
            if (!id || !id->is_string() || !data)
            {
                engine::Debug::LogWarning("[GameController] A saved level without an id or data was skipped");
                continue;
            }
            auto state = std::make_shared<LevelSaveData>(*data);
            if (version == SaveVersion)
                levelSaveDatas[id->get<std::string>()] = std::move(state);
            else
            {
                // A completed level is only remembered by its id here, while its state is kept
                // only if it has changed. Both can apply to the same entry.
                if (F::BoolOr(*data, "completed"))
                    completed.insert(id->get<std::string>());
                if (state->HasChanged())
                    levelSaveDatas[id->get<std::string>()] = std::move(state);
            }
        }
    // Replaces the number read above only if completed levels were seen; otherwise the stored
    // value stands.
    if (version != SaveVersion && !completed.empty())
        lastCompletedLevelNumber = FindLastCompletedLevelNumber(completed);
}

// Packs are walked in the order they were numbered, so the last match has the highest number: with
// levels 1, 2 and 5 completed the result is 5, which also makes 3 and 4 count as completed. Ids
// not found in the packs are ignored, and without any match the result is 0.
int LC_GameController::FindLastCompletedLevelNumber(const std::set<std::string>& completedLevelIds) const
{
    int last = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack ? pack->categoryInfos : std::vector<std::shared_ptr<CategoryInfo>>{})
            for (const auto& level :
                 category ? category->LevelDatas : std::vector<std::shared_ptr<LevelData>>{})
                if (completedLevelIds.contains(level->Id()))
                    last = level->GameLevelNumber;
    return last;
}

} // namespace Lexicrest
