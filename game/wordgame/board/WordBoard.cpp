/*
 * Reveals words and hinted letters on a board whatever its layout: a subclass maps a word to its
 * cells, and this base changes their states, animates the change and pays the coins. New reveals
 * and the replay of stored progress share the same functions and differ only in their flags.
 * Whether a cell pays is decided before its state changes, because only a blank cell pays. Found
 * is final until ResetCell makes the cell blank for reuse.
 */
#include "game/wordgame/board/WordBoard.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/ui/LC_CoinController.h"

namespace Lexicrest
{

// Only the animation settings carry over; the copy's events start without the original's
// listeners.
WordBoard::WordBoard(const WordBoard& other)
    : UIRectComponent(other), animateInCells(other.animateInCells),
      animationDuration(other.animationDuration), delayBetweenCells(other.delayBetweenCells),
      animationCurve(other.animationCurve)
{
}

void WordBoard::SetupAndPlay(UIAnimation* anim, float startDelay)
{
    anim->style = UIAnimation::Style::Custom;
    anim->animationCurve = animationCurve;
    anim->startDelay = startDelay;
    anim->startOnFirstFrame = true;
    anim->Play();
}

namespace
{
engine::Color WithAlpha(engine::Color colour, float alpha)
{
    colour.a = alpha;
    return colour;
}
} // namespace

// The new state is set at once and tweens then play over it, so coin and progress logic never
// waits for an animation. Only blank to hint, blank to found and hint to found are animated.
void WordBoard::SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate,
                                  float startDelay)
{
    using State = WordBoardCell::State;
    // Crossing words share cells, so a hint or a second word can reach a letter already found;
    // leaving here keeps it from falling back to hint or animating twice.
    if (cell.CurrentState == State::Found)
        return;
    const State from = cell.CurrentState;
    cell.SetState(state);
    if (!animate || !animateInCells)
        return;
    engine::Text* letter = cell.letterText.Get();
    engine::Image* background = cell.letterBackground.Get();
    const auto fadeIn = [&](engine::Graphic* graphic)
    {
        if (graphic)
        {
            const engine::Color colour = graphic->GetColor();
            SetupAndPlay(UIAnimation::Color(graphic, WithAlpha(colour, 0.f), WithAlpha(colour, 1.f),
                                            animationDuration),
                         startDelay);
        }
    };
    const auto scaleIn = [&]
    {
        if (auto* rect = letter ? engine::RectTransform::From(letter->GetTransform()) : nullptr)
        {
            SetupAndPlay(UIAnimation::ScaleX(rect, 0.f, 1.f, animationDuration), startDelay);
            SetupAndPlay(UIAnimation::ScaleY(rect, 0.f, 1.f, animationDuration), startDelay);
        }
    };
    if (from == State::Blank && state == State::Hint)
    {
        fadeIn(letter);
        scaleIn();
    }
    else if (from == State::Blank && state == State::Found)
    {
        fadeIn(letter);
        fadeIn(background);
        scaleIn();
    }
    else if (from == State::Hint && state == State::Found)
    {
        // The hint already made the letter visible, so it only changes colour; fading or scaling
        // it in again would make it vanish first.
        fadeIn(background);
        if (letter)
            SetupAndPlay(
                UIAnimation::Color(letter, cell.normalTextColor, cell.foundTextColor, animationDuration),
                startDelay);
    }
}

void WordBoard::ShowWord(const WordData& levelWordData, bool animate, bool awardCoins, bool fromStoredLevel)
{
    ShowWord(GetWordGridCells(levelWordData), animate, awardCoins, fromStoredLevel);
}

void WordBoard::ShowWord(const std::vector<WordBoardCell*>& cells, bool animate, bool awardCoins,
                         bool fromStoredLevel)
{
    std::vector<engine::RectTransform*> coinRects;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        WordBoardCell* cell = cells[i];
        if (!cell)
            continue;
        // Must be read before the state changes below. A cell opened earlier by a hint is no
        // longer blank and pays nothing here.
        const bool pays =
            awardCoins && cell->HasCoin && cell->CurrentState == WordBoardCell::State::Blank && cell->coinObject;
        if (pays)
            coinRects.push_back(engine::RectTransform::From(cell->coinObject->GetTransform()));
        // Letters start in turn: at the default 0.01 s the fourth begins after 0.03 s. HasCoin has
        // to be still set here, since SetState hides the coin object only while it is.
        SetWordBoardState(*cell, WordBoardCell::State::Found, animate, delayBetweenCells * float(i));
        // Paid now, or shown found from the stored progress: either way its coin is gone.
        if (cell->CurrentState != WordBoardCell::State::Blank)
            cell->HasCoin = false;

        if (fromStoredLevel)
            cell->PreviousState = cell->CurrentState;
    }
    if (!coinRects.empty())
        PayCoins(coinRects);
}

void WordBoard::ShowLetterForHint(const WordData& levelWordData, int index, bool animate, bool awardCoins)
{
    const std::vector<WordBoardCell*> cells = GetWordGridCells(levelWordData);
    if (index < 0 || index >= int(cells.size()) || !cells[size_t(index)])
        return;
    WordBoardCell& cell = *cells[size_t(index)];
    const bool pays = awardCoins && cell.HasCoin && cell.CurrentState == WordBoardCell::State::Blank &&
                      cell.coinObject && LC_CoinController::Instance();
    SetWordBoardState(cell, WordBoardCell::State::Hint, animate, 0.f);
    if (cell.CurrentState != WordBoardCell::State::Blank)
        cell.HasCoin = false;
    if (pays)
        PayCoins({engine::RectTransform::From(cell.coinObject->GetTransform())});
}

// Each rect stands for one coin. The balance is read on both sides of GiveCoins so the counter can
// run from the old total to the new one.
void WordBoard::PayCoins(const std::vector<engine::RectTransform*>& coinRects)
{
    LC_GameController* game = LC_GameController::Instance();
    if (!game)
        return;
    const int before = game->Coins();
    game->GiveCoins(int(coinRects.size()), true);
    if (LC_CoinController* counter = LC_CoinController::Instance())
        counter->AnimateCoins(before, game->Coins(), coinRects);
}

// The order of the words does not matter: a hint cannot lower a cell already found through a
// crossing word, and a word found later raises a hinted cell.
void WordBoard::ShowFoundWords(const ActiveLevel& level)
{
    const LevelSaveData& save = *level.levelSaveData;
    for (const WordData& word : level.levelData->Words())
    {
        if (save.IsFound(word.Word))
        {
            ShowWord(word, false, false, true);
            continue;
        }
        if (const std::vector<bool>* flags = save.HintsFor(word.Word))
            for (size_t i = 0; i < flags->size(); ++i)
                if ((*flags)[i])
                    ShowLetterForHint(word, int(i), false, false);
    }
}

void WordBoard::ResetCell(WordBoardCell& cell)
{
    cell.SetCoin(false);
    cell.CurrentState = WordBoardCell::State::Blank;
    cell.PreviousState = WordBoardCell::State::Blank;
    // Animations end before the scale and position are restored, or a tween still running could
    // overwrite the reset.
    for (engine::Component* part : {static_cast<engine::Component*>(cell.letterText.Get()),
                                    static_cast<engine::Component*>(cell.letterBackground.Get())})
        if (part)
            UIAnimation::DestroyAllAnimations(part->GetGameObject());
    if (cell.letterText)
        cell.letterText->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::RectTransform* rect = cell.RectT())
        rect->SetAnchoredPosition({0.f, 0.f});
    cell.SetState(WordBoardCell::State::Blank);
    cell.PreviousState = WordBoardCell::State::Blank;
}

void WordBoard::ShakeWord(const WordData& levelWordData)
{
    // Held as Refs because the shake spans several frames, in which a cell may be destroyed.
    std::vector<engine::Ref<WordBoardCell>> cells;
    for (WordBoardCell* cell : GetWordGridCells(levelWordData))
        cells.emplace_back(cell);
    StartRoutine(ShakeSequence(std::move(cells), ShakesAlongX(levelWordData)));
}

// Neighbouring letters swing opposite ways: even ones go to +10, -10, +10, -10, odd ones the
// reverse, and all end at 0, the position ResetCell sets. Each move takes 0.05 s and all but the
// last are followed by an equal pause, 0.45 s in total. The list is taken by value so that the
// suspended routine owns it.
engine::Routine WordBoard::ShakeSequence(std::vector<engine::Ref<WordBoardCell>> cells, bool alongX)
{
    constexpr int kSteps = 5;
    constexpr float kAmount = 10.f;
    constexpr float kStep = 0.05f;
    float direction = 1.f;
    for (int step = 0; step < kSteps; ++step)
    {
        for (size_t i = 0; i < cells.size(); ++i)
        {
            engine::RectTransform* rect = cells[i] ? cells[i]->RectT() : nullptr;
            if (!rect)
                continue;
            const float target = step == kSteps - 1 ? 0.f : direction * kAmount * (i % 2 == 0 ? 1.f : -1.f);
            (alongX ? UIAnimation::PositionX(rect, target, kStep)
                    : UIAnimation::PositionY(rect, target, kStep))
                ->Play();
        }
        co_await engine::WaitSeconds(kStep);
        if (step < kSteps - 1)
        {
            direction = -direction;
            co_await engine::WaitSeconds(kStep);
        }
    }
}

} // namespace Lexicrest
