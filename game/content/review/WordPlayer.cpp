/*
 * Turns requests such as the next word, a hint or a popup button into touches queued on one
 * scripted finger, and plays them back a frame at a time. The lookups read the running level
 * through the game controller: its words and save data, with the dictionary, decide what to spell,
 * and the letters, cells and buttons on the screen decide where to touch. Requests end in Stroke
 * or TapRect, which only queue; Feed then plays the touch and counts off the quiet frames after
 * it. Busy stays true until both are over.
 */
#include "game/content/review/WordPlayer.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPR.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/content/WordGameCatalogue.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/popups/LevelCompletePopup.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"

#include <algorithm>

namespace
{
using Lexicrest::LC_GameController;

// Gives null for a missing object and for one hidden by itself or by a parent, so the callers
// refuse to tap what a player couldn't see.
engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object && object->ActiveInHierarchy() ? engine::RectTransform::From(object->GetTransform()) : nullptr;
}

// The button of a hint, found by its object's name under the game screen.
engine::RectTransform* FindButton(const std::string& name)
{
    // The search goes by name alone, so the names in UseHint's table must match the scene's
    // objects exactly.
    engine::GameObject* object = engine::GameObject::Find(name);
    return RectOf(object);
}
} // namespace

LC_GameController* WordPlayer::Game() { return LC_GameController::Instance(); }

// Goes from the rect's own space to world space, then through the canvas's camera to the screen
// points that the finger is given. Under no canvas the camera passed on is null.
engine::Vector2 WordPlayer::ScreenCenter(const engine::RectTransform& rect)
{
    const engine::Canvas* canvas = engine::Canvas::Find(&rect);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const engine::Rect local = rect.GetRect();
    const engine::Vector3 centre = rect.TransformPoint(engine::Vector3(local.Center(), 0.f));
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

// Words are tried in the level data's order. No game, no active level and a level with every word
// found all give none.
std::optional<std::string> WordPlayer::NextWord() const
{
    const LC_GameController* game = Game();
    const Lexicrest::ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return std::nullopt;
    for (const Lexicrest::WordData& word : level->levelData->Words())
        if (!level->levelSaveData->IsFound(word.Word))
            return word.Word;
    return std::nullopt;
}

// Parses the list on first use and keeps it, because WrongWord asks for it again with each
// candidate. The set is never rebuilt, so the returned reference holds for the player's life.
const std::unordered_set<std::string>& WordPlayer::Dictionary() const
{
    if (!m_Dictionary)
    {
        m_Dictionary.emplace();
        Lexicrest::LoadExtraWordsWorker::ParseInto(WordGameCatalogue::LoadExtraWords()->text, *m_Dictionary);
    }
    return *m_Dictionary;
}

namespace
{
// Takes `letters` by value and strikes out each letter used, so a letter counts as often as the
// wheel has it: from TRA, "art" works and "tart" fails at its second t. `letters` has to be in
// capitals, as the word's characters are raised before the search.
bool Spellable(const std::string& word, std::string letters)
{
    for (char c : word)
    {
        // The cast matters: toupper is undefined for a negative char.
        const auto found = letters.find(char(std::toupper(static_cast<unsigned char>(c))));
        if (found == std::string::npos)
            return false;
        letters.erase(found, 1);
    }
    return true;
}
} // namespace

std::optional<std::string> WordPlayer::ExtraWord() const
{
    const LC_GameController* game = Game();
    const Lexicrest::ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return std::nullopt;
    std::vector<std::string> candidates;
    for (const std::string& word : Dictionary())
        if (word.size() >= 3 && Spellable(word, level->levelData->Letters()) &&
            !level->levelData->GetLevelWordData(word) &&
            std::find(level->levelSaveData->foundWords.begin(), level->levelSaveData->foundWords.end(), word) ==
                level->levelSaveData->foundWords.end())
            candidates.push_back(word);
    if (candidates.empty())
        return std::nullopt;
    // The same pick on every run, whatever order the set keeps.
    return *std::min_element(candidates.begin(), candidates.end());
}

// Tries the orderings of the wheel's letters and, within each, its prefixes from the shortest up,
// until one is neither in the dictionary nor in the level. The letters ART are tried as ART, ATR,
// RAT and so on. The result is empty without a level or when no ordering qualifies.
std::string WordPlayer::WrongWord() const
{
    const LC_GameController* game = Game();
    const Lexicrest::ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return {};
    std::string letters = level->levelData->Letters();
    // next_permutation reaches every ordering only when it starts from the sorted one.
    std::sort(letters.begin(), letters.end());
    do
    {
        // A wheel of fewer than three letters is tried whole.
        for (size_t length = std::min<size_t>(3, letters.size()); length <= letters.size(); ++length)
        {
            std::string candidate = letters.substr(0, length);
            std::string lower = Lexicrest::ToLowerInvariant(candidate);
            if (!Dictionary().contains(lower) && !level->levelData->GetLevelWordData(candidate))
                return candidate;
        }
    } while (std::next_permutation(letters.begin(), letters.end()));
    return {};
}

bool WordPlayer::Stroke(const std::vector<engine::Vector2>& points, bool release)
{
    if (points.empty())
        return false;
    m_Finger.Press(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        m_Finger.MoveTo(points[i], kPixelsPerFrame);
    if (release)
        m_Finger.Release();
    // Feed reads this when the finger is done: a released word gets the long feedback wait, a held
    // one the short wait of a tap.
    m_Stroking = release;
    return true;
}

// Finds a wheel letter for each character, ignoring case, and drags through their centres in
// order. Nothing is queued until the whole word has matched, so a failed call leaves the finger as
// it was.
bool WordPlayer::SpellWord(const std::string& word, bool release)
{
    const LC_GameController* game = Game();
    const Lexicrest::LetterWheel* wheel = game ? game->letterWheel.Get() : nullptr;
    if (!wheel || word.empty())
        return false;
    std::vector<const Lexicrest::LetterUI*> used;
    std::vector<engine::Vector2> points;
    for (char c : word)
    {
        const Lexicrest::LetterUI* pick = nullptr;
        // Letters already in `used` are passed over: a word with a doubled letter needs two such
        // tiles on the wheel.
        for (const auto& letter : wheel->LetterUIs())
            if (letter && letter->letterText &&
                Lexicrest::ToLowerInvariant(letter->letterText->GetText()) == Lexicrest::ToLowerInvariant(std::string(1, c)) &&
                std::find(used.begin(), used.end(), letter.Get()) == used.end())
            {
                pick = letter.Get();
                break;
            }
        if (!pick)
            return false;
        used.push_back(pick);
        points.push_back(ScreenCenter(*pick->RectT()));
    }
    // For ART held down, the points are A, R and T; dropping T leaves the finger on R. A single
    // point is kept, or there would be nothing to press.
    if (!release && points.size() > 1)
        points.pop_back();
    return Stroke(points, release);
}

bool WordPlayer::SpellNextWord()
{
    const std::optional<std::string> word = NextWord();
    return word && SpellWord(*word);
}

bool WordPlayer::SpellExtraWord()
{
    const std::optional<std::string> word = ExtraWord();
    return word && SpellWord(*word);
}

bool WordPlayer::SpellWrongWord()
{
    const std::string word = WrongWord();
    return !word.empty() && SpellWord(word);
}

// The point is worked out when the tap is queued, so a rect that moves before the tap plays may be
// missed.
bool WordPlayer::TapRect(const engine::RectTransform& rect)
{
    const engine::Vector2 at = ScreenCenter(rect);
    m_Finger.Press(at).Hold(1).Release();
    m_Stroking = false;
    return true;
}

// True means that a dialog is up, not that a tap was queued. While the button is hidden, disabled
// or tweening nothing is done, and the caller has to ask again.
bool WordPlayer::AnswerConsent()
{
    using QuorvelStudios::Suite::GDPR::QuorvelGDPR;
    const QuorvelStudios::Suite::GDPR::GDPRDialog* dialog = QuorvelGDPR::Dialog();
    if (!dialog || !dialog->IsOpen() || dialog->IsClosing())
        return false;
    const engine::Button* accept = dialog->m_AcceptButton.Get();
    if (!accept || !accept->GetGameObject()->ActiveInHierarchy() || !accept->IsInteractable() ||
        engine::Tweens::IsTweening(accept->GetTransform()))
        return true; // still opening: wait for it
    return TapRect(*engine::RectTransform::From(accept->GetTransform()));
}

// On a grid level `row` and `col` are board coordinates; on a list level `row` is a word's index
// and `col` a letter's index in it.
bool WordPlayer::TapCell(int row, int col)
{
    const LC_GameController* game = Game();
    if (!game || !game->CurrentActiveLevel())
        return false;
    const Lexicrest::WordBoardCell* cell = nullptr;
    if (game->CurrentActiveLevel()->levelData->LevelType() == Lexicrest::LevelData::Type::Grid)
        cell = game->wordBoardGrid ? game->wordBoardGrid->CellAt(row, col) : nullptr;
    else if (game->wordBoardList)
    {
        const auto& words = game->CurrentActiveLevel()->levelData->Words();
        if (row >= 0 && row < int(words.size()))
        {
            const auto cells = game->wordBoardList->GetWordGridCells(words[size_t(row)]);
            if (col >= 0 && col < int(cells.size()))
                cell = cells[size_t(col)];
        }
    }
    return cell && cell->RectT() && TapRect(*cell->RectT());
}

// A target hint takes two taps, the button and then a cell. Both are queued here, so the cell is
// picked from the save as it stands before the button is pressed.
bool WordPlayer::UseHint(const std::string& kind)
{
    static const std::pair<const char*, const char*> buttons[] = {
        {"letter", "LetterHint"}, {"multi", "MultiHint"}, {"target", "TargetHint"}, {"free", "FreeHint"}, {"ad", "FreeAdsHint"}};
    const auto found = std::find_if(std::begin(buttons), std::end(buttons), [&](const auto& b) { return kind == b.first; });
    if (found == std::end(buttons))
        return false;
    engine::RectTransform* button = FindButton(found->second);
    if (!button || !TapRect(*button))
        return false;
    if (kind != "target")
        return true;
    // Then the first empty cell, row by row.
    const LC_GameController* game = Game();
    const Lexicrest::ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    if (!level)
        return true;
    if (level->levelData->LevelType() == Lexicrest::LevelData::Type::Grid)
    {
        const auto& grid = level->levelSaveData->characterGrid;
        for (size_t r = 0; r < grid.size(); ++r)
            for (size_t c = 0; c < grid[r].size(); ++c)
                if (grid[r][c] == Lexicrest::LevelSaveData::kEmptyCell)
                {
                    // The pause keeps the two taps apart, so that the button's tap comes through
                    // before the cell's.
                    m_Finger.Hold(2);
                    return TapCell(int(r), int(c));
                }
    }
    else
    {
        const auto& words = level->levelData->Words();
        for (size_t w = 0; w < words.size(); ++w)
            if (!level->levelSaveData->IsFound(words[w].Word))
            {
                // No flags means that no letter of the word was hinted, so its first letter is
                // taken; otherwise the first unflagged one. The flags are read by letter index and
                // must be as long as the word.
                const std::vector<bool>* flags = level->levelSaveData->HintsFor(words[w].Word);
                for (int i = 0; i < words[w].Length(); ++i)
                    if (!flags || !(*flags)[size_t(i)])
                    {
                        m_Finger.Hold(2);
                        return TapCell(int(w), i);
                    }
            }
    }
    return true;
}

// Any action other than "ok" goes to the level-complete popup, where all but "play_next" mean the
// back button.
bool WordPlayer::PressPopupButton(const std::string& action)
{
    WrenfieldGames::LC_PopupManager* popups = WrenfieldGames::LC_PopupManager::Instance();
    if (!popups)
        return false;
    if (action == "ok")
    {
        WrenfieldGames::Popup* popup = popups->GetPopupById("not_enough_coins");
        engine::GameObject* ok = popup ? engine::GameObject::Find("OK") : nullptr;
        engine::RectTransform* rect = RectOf(ok);
        return rect && TapRect(*rect);
    }
    // The cast gives null both for a missing popup and for one of another class, so one test
    // covers the two.
    auto* popup = dynamic_cast<Lexicrest::LevelCompletePopup*>(popups->GetPopupById("level_complete"));
    if (!popup || !popup->IsShowing())
        return false;
    engine::Image* image = action == "play_next" ? popup->nextButtonImage.Get() : popup->backButtonImage.Get();
    engine::RectTransform* rect = image ? RectOf(image->GetGameObject()) : nullptr;
    return rect && TapRect(*rect);
}

// A call either plays the finger's script or counts one frame off the wait, never both. Busy thus
// turns false 18 calls after a word's last step, or 3 after a tap's.
void WordPlayer::Feed()
{
    if (!m_Finger.Done())
    {
        m_Finger.Feed();
        // A lift reaches the game with the next frame: let it land (and a word's feedback run).
        if (m_Finger.Done())
            m_Wait = m_Stroking ? kFeedbackFrames : kSettleFrames;
        return;
    }
    if (m_Wait > 0)
        --m_Wait;
}
