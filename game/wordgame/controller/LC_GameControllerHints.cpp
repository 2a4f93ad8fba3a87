// The hint operations of LC_GameController: letter hints for coins, free or for a rewarded
// video, the multi-letter hint and the chosen-cell hint.
#include "engine/core/EventsRecord.h"
#include "engine/math/Random.h"
#include "game/wordgame/LC_AdsEvents.h"
#include "game/wordgame/LC_Analytics.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/board/WordBoard.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/ui/LC_CoinController.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace Lexicrest
{

namespace
{
// Logs one hint attempt. An attempt that reveals nothing is logged with cost and revealed both 0,
// so the events also show requests that changed nothing.
void RecordHint(const char* kind, int cost, int revealed)
{
    engine::EventsRecord::Write("hint", {{"kind", kind}, {"cost", cost}, {"revealed", revealed}});
}

void OpenNotEnoughCoins()
{
    if (WrenfieldGames::LC_PopupManager* popups = WrenfieldGames::LC_PopupManager::Instance())
        popups->Show("not_enough_coins");
}
} // namespace

// The video hint is offered exactly when a letter hint is out of reach: with a price of 10, a
// balance of 9 asks for the button and a balance of 10 does not. The answer depends on the current
// coins, so call this after the balance has changed.
bool LC_GameController::UpdateAdsHintButton()
{
    const bool status = coins < coinCostPerHint;
    LC_UIController* ui = LC_UIController::Instance();
    // Only a button the player can see counts as shown.
    return ui ? ui->UpdateAdsHintButton(status, true) : false;
}

// Index of the first letter of the word still hidden, or -1 when the word is found or nothing is
// left to show. Letters are taken from the front, so a later letter that is already revealed does
// not move the answer past an earlier gap.
int LC_GameController::GetHintIndex(const ActiveLevel& level, const WordData& word) const
{
    const LevelSaveData& save = *level.levelSaveData;
    if (save.IsFound(word.Word))
        return -1;
    const std::vector<bool>* flags = save.HintsFor(word.Word);
    int i = 0;
    if (flags)
        while (i < int(flags->size()) && (*flags)[size_t(i)])
            ++i;
    // On a grid a letter can also be visible through a crossing word, which sets no hint flag
    // here. With the first two of five letters hinted and the third filled by a crossing, the
    // flags give 2 and this loop moves on to 3. A cell outside the saved grid counts as hidden.
    if (level.levelData->LevelType() == LevelData::Type::Grid)
    {
        const auto& grid = save.characterGrid;
        while (i < word.Length())
        {
            const int r = word.RowOf(i), c = word.ColOf(i);
            const bool inside = r >= 0 && r < int(grid.size()) && c >= 0 && c < int(grid[size_t(r)].size());
            if (!inside || grid[size_t(r)][size_t(c)] == LevelSaveData::kEmptyCell)
                break;
            ++i;
        }
    }
    return i < word.Length() ? i : -1;
}

bool LC_GameController::FindNextHint(const ActiveLevel& level, const WordData*& word, int& letterIndex) const
{
    word = nullptr;
    letterIndex = -1;
    for (const WordData& candidate : level.levelData->Words())
    {
        const int index = GetHintIndex(level, candidate);
        // The strict comparison keeps the earliest word on a tie. With next hidden letters at 2, 0
        // and 0, the second word wins with letter 0, so hints even out the words instead of
        // finishing one first.
        if (index >= 0 && (letterIndex < 0 || index < letterIndex))
        {
            word = &candidate;
            letterIndex = index;
        }
    }
    return word != nullptr;
}

bool LC_GameController::ShowHint(ActiveLevel& level)
{
    const WordData* word = nullptr;
    int index = -1;
    if (!FindNextHint(level, word, index))
        return false;
    ShowLetterForHint(level, *word, index);
    return true;
}

// Writes only to the saved grid; the caller updates the board. The letter index must already lie
// within the word, as only the cell's row and column are checked here.
void LC_GameController::PlaceLetterOnCharacterGrid(ActiveLevel& level, const WordData& word, int letterIndex)
{
    auto& grid = level.levelSaveData->characterGrid;
    const int r = word.RowOf(letterIndex), c = word.ColOf(letterIndex);
    // The cast through unsigned char stops a byte above 127 from being sign-extended into a huge
    // character value.
    if (r >= 0 && r < int(grid.size()) && c >= 0 && c < int(grid[size_t(r)].size()))
        grid[size_t(r)][size_t(c)] = char32_t(static_cast<unsigned char>(word.Word[size_t(letterIndex)]));
}

// True only when this call turns the word into a found one. The IsFound test keeps a word from
// being recorded twice when several letters or crossings lead here.
bool LC_GameController::CheckIsFoundWord(ActiveLevel& level, const WordData& word)
{
    if (level.levelSaveData->IsFound(word.Word) || !AllCellsFilled(level, word))
        return false;
    FindWord(level, word);
    return true;
}

// The shared final step of every hint, whether paid, free, multi or chosen. It takes no coins, so
// callers settle the price first. It may find words and complete the level, and an index outside
// the word changes nothing.
void LC_GameController::ShowLetterForHint(ActiveLevel& level, const WordData& word, int letterIndex)
{
    if (letterIndex < 0 || letterIndex >= word.Length())
        return;
    // Holds the level in play, because completing it below may replace currentActiveLevel while
    // the level and word references are still in use.
    const std::shared_ptr<ActiveLevel> keep = currentActiveLevel;
    LevelSaveData& save = *level.levelSaveData;
    if (std::vector<bool>* flags = save.HintsFor(word.Word); flags && letterIndex < int(flags->size()))
        (*flags)[size_t(letterIndex)] = true;
    if (level.levelData->LevelType() == LevelData::Type::List)
    {
        // A list word has no cells, so it counts as found once every flag is set: a four-letter
        // word hinted at 0, 1 and 3 is found when 2 is revealed.
        const std::vector<bool>* flags = save.HintsFor(word.Word);
        const bool all = flags && std::all_of(flags->begin(), flags->end(), [](bool set) { return set; });
        if (all && !save.IsFound(word.Word))
            FindWord(level, word);
    }
    else
    {
        // The letter must be in the grid before either check, since both look at filled cells. One
        // letter can finish this word and also the words crossing it.
        PlaceLetterOnCharacterGrid(level, word, letterIndex);
        CheckIsFoundWord(level, word);
        FindFilledCrossings(level, word);
    }
    if (WordBoard* board = BoardFor(level))
        board->ShowLetterForHint(word, letterIndex);
    RecordChange();
    // Completion comes last, after the flags, grid, found words and board all reflect the letter.
    if (AllWordsFound(level))
        CompleteLevel(level);
}

// The paid letter hint. Too few coins only refreshes the video button and opens no popup, unlike
// the multi and chosen-cell hints.
void LC_GameController::ShowHint()
{
    if (!currentActiveLevel)
        return;
    if (coins < coinCostPerHint)
    {
        UpdateAdsHintButton();
        RecordHint("letter", 0, 0);
        return;
    }
    const WordData* word = nullptr;
    int index = -1;
    // A hint with nothing left to reveal costs nothing.
    if (!FindNextHint(*currentActiveLevel, word, index))
    {
        RecordHint("letter", 0, 0);
        return;
    }
    SetCoins(coins - coinCostPerHint, "hint");
    ShowCoins();
    RecordHint("letter", coinCostPerHint, 1);
    ShowLetterForHint(*currentActiveLevel, *word, index);
    LC_EffectEvents::OnPlaySoundEffect.Invoke("hint-used");
    // Checked after the payment: 15 coins less a price of 10 leaves 5, so the video hint is now
    // due, and the request event is sent only if its button is really shown.
    if (UpdateAdsHintButton())
        LC_Analytics::SendVideoAdRequestEvent(kHintPlacement);
}

void LC_GameController::ShowFreeHint()
{
    if (!currentActiveLevel)
        return;
    const bool revealed = ShowHint(*currentActiveLevel);
    RecordHint("free", 0, revealed ? 1 : 0);
    LC_EffectEvents::OnPlaySoundEffect.Invoke("hint-used");
}

void LC_GameController::ShowFreeAdHint()
{
    if (!currentActiveLevel)
        return;
    LC_Analytics::SendVideoAdRequestEvent(kHintPlacement);
    engine::Ref<LC_GameController> self(this);
    // Sharing ownership keeps the level alive until the callback runs, so the pointer comparison
    // there cannot match a newer level placed at the same address.
    const std::shared_ptr<ActiveLevel> requestedFor = currentActiveLevel;
    LC_AdsEvents::OnShowRewardedVideoEvent.Invoke(
        [self, requestedFor](bool rewarded)
        {
            // The reward is for the level the video was asked on; a game gone or moved on takes none.
            if (!rewarded || !self || self->currentActiveLevel != requestedFor)
                return;
            const bool revealed = self->ShowHint(*requestedFor);
            RecordHint("ad", 0, revealed ? 1 : 0);
            LC_EffectEvents::OnPlaySoundEffect.Invoke("hint-used");
            LC_Analytics::SendVideoAdImpressionEvent(kHintPlacement);
        });
}

void LC_GameController::ShowMultiHint()
{
    if (!currentActiveLevel)
        return;
    // The balance is checked before the search for hidden letters, so a poor player sees the popup
    // even when nothing is left to reveal.
    if (coins < coinCostPerMultiHint)
    {
        OpenNotEnoughCoins();
        return;
    }
    const std::shared_ptr<ActiveLevel> keep = currentActiveLevel;
    // Reveals at least one letter exactly when one is left: only then is the price taken.
    const WordData* word = nullptr;
    int index = -1;
    if (!FindNextHint(*keep, word, index))
    {
        RecordHint("multi", 0, 0);
        return;
    }
    SetCoins(coins - coinCostPerMultiHint, "hint");
    ShowCoins();
    const int revealed = ShowMultiHint(*keep, numToShowForMultiHint);
    RecordHint("multi", coinCostPerMultiHint, revealed);
    LC_EffectEvents::OnPlaySoundEffect.Invoke("hint-used");
}

int LC_GameController::ShowMultiHint(ActiveLevel& level, int numberOfHints)
{
    return level.levelData->LevelType() == LevelData::Type::List ? ShowMultiHintForList(level, numberOfHints)
                                                                 : ShowMultiHintForGrid(level, numberOfHints);
}

int LC_GameController::ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints)
{
    // Works from a list of the empty cells taken once at the start. Each pick is removed from it,
    // so no cell is drawn twice, and asking for 5 with 3 cells empty reveals at most 3.
    std::vector<std::pair<int, int>> empty;
    const auto& grid = level.levelSaveData->characterGrid;
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == LevelSaveData::kEmptyCell)
                empty.emplace_back(int(r), int(c));
    int revealed = 0;
    for (int n = 0; n < numberOfHints && !empty.empty(); ++n)
    {
        const int pick = engine::Random::Range(0, int(empty.size()));
        const auto [row, col] = empty[size_t(pick)];
        empty.erase(empty.begin() + pick);
        int letterIndex = 0;
        // A cell that belongs to no word uses up a turn without being counted, so the result can
        // be below the number asked for.
        if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex))
        {
            ShowLetterForHint(level, *word, letterIndex);
            ++revealed;
        }
    }
    return revealed;
}

int LC_GameController::ShowMultiHintForList(ActiveLevel& level, int numberOfHints)
{
    // A word not yet found, with the letter positions that have no hint. The pointer refers into
    // the level's own word list, so the level must outlive this list.
    struct Open
    {
        const WordData* word;
        std::vector<int> positions;
    };
    std::vector<Open> open;
    for (const WordData& word : level.levelData->Words())
    {
        if (level.levelSaveData->IsFound(word.Word))
            continue;
        Open entry{&word, {}};
        const std::vector<bool>* flags = level.levelSaveData->HintsFor(word.Word);
        for (int i = 0; i < word.Length(); ++i)
            if (!flags || i >= int(flags->size()) || !(*flags)[size_t(i)])
                entry.positions.push_back(i);
        if (!entry.positions.empty())
            open.push_back(std::move(entry));
    }
    int revealed = 0;
    for (int n = 0; n < numberOfHints && !open.empty(); ++n)
    {
        // The word is drawn first and then its letter, so letters are not equally likely: with one
        // word missing 1 letter and another missing 4, the single letter has a chance of 1/2 and
        // each of the others 1/8.
        const int wordPick = engine::Random::Range(0, int(open.size()));
        Open& entry = open[size_t(wordPick)];
        const int positionPick = engine::Random::Range(0, int(entry.positions.size()));
        const int letter = entry.positions[size_t(positionPick)];
        // Letter and word are copied out because erasing the entry below leaves the reference to
        // it invalid.
        const WordData* word = entry.word;
        entry.positions.erase(entry.positions.begin() + positionPick);
        if (entry.positions.empty())
            open.erase(open.begin() + wordPick);
        ShowLetterForHint(level, *word, letter);
        ++revealed;
    }
    return revealed;
}

// Switching the choice on needs the full price but takes nothing; the coins go when a hidden cell
// is clicked, so cancelling is free.
void LC_GameController::TogglePlayerSelectingHint()
{
    if (!currentActiveLevel)
        return;
    if (playerSelectingHint)
    {
        EndPlayerSelectingHint();
        return;
    }
    if (coins < coinCostPerTargetHint)
    {
        OpenNotEnoughCoins();
        return;
    }
    playerSelectingHint = true;
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->UpdatePlayerSelectingHint();
}

void LC_GameController::EndPlayerSelectingHint()
{
    if (!playerSelectingHint)
        return;
    playerSelectingHint = false;
    if (LC_UIController* ui = LC_UIController::Instance())
        ui->UpdatePlayerSelectingHint();
}

// Counts only while a hint is being chosen. A click on a revealed or invalid cell is ignored and
// leaves the choice on, so the player can try another.
void LC_GameController::OnWordGridCellClicked(int row, int col)
{
    if (!currentActiveLevel || !playerSelectingHint)
        return;
    ActiveLevel& level = *currentActiveLevel;
    const LevelSaveData& save = *level.levelSaveData;
    const WordData* word = nullptr;
    int letterIndex = 0;
    if (level.levelData->LevelType() == LevelData::Type::List)
    {
        // On a list, row is the word's place in the level and col the letter's place in the word:
        // row 2, column 0 means the first letter of the third word.
        const auto& words = level.levelData->Words();
        if (row < 0 || row >= int(words.size()))
            return;
        word = &words[size_t(row)];
        letterIndex = col;
        const std::vector<bool>* flags = save.HintsFor(word->Word);
        if (save.IsFound(word->Word) || col < 0 || col >= word->Length() ||
            (flags && col < int(flags->size()) && (*flags)[size_t(col)]))
            return;
    }
    else
    {
        const auto& grid = save.characterGrid;
        if (row < 0 || row >= int(grid.size()) || col < 0 || col >= int(grid[size_t(row)].size()) ||
            grid[size_t(row)][size_t(col)] != LevelSaveData::kEmptyCell)
            return;
        word = level.levelData->GetLevelWordData(row, col, letterIndex);
        if (!word)
            return;
    }
    // The balance may have fallen since the choice began.
    if (coins < coinCostPerTargetHint)
    {
        EndPlayerSelectingHint();
        OpenNotEnoughCoins();
        return;
    }
    ShowLetterForTargetHint(*word, letterIndex);
}

// Charges without checking, so the caller must already have confirmed the balance and that the
// letter is hidden.
void LC_GameController::ShowLetterForTargetHint(const WordData& wordData, int letterIndex)
{
    if (!currentActiveLevel)
        return;
    const std::shared_ptr<ActiveLevel> keep = currentActiveLevel;
    SetCoins(coins - coinCostPerTargetHint, "hint");
    ShowCoins();
    // The choice ends before the reveal, which may complete the level, so it is not still on when
    // that happens.
    EndPlayerSelectingHint();
    RecordHint("target", coinCostPerTargetHint, 1);
    ShowLetterForHint(*keep, wordData, letterIndex);
    LC_EffectEvents::OnPlaySoundEffect.Invoke("hint-used");
}

} // namespace Lexicrest
