#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "game/wordgame/board/WordBoardCell.h"
#include "game/wordgame/framework/UIRectComponent.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <vector>

namespace engine
{
class RectTransform;
}

namespace Lexicrest
{

struct ActiveLevel;
class WordData;

// The board of the level in play: a crossword grid or columns of words. The controller sets it
// up at each level start and tells it which words and letters to reveal; revealing a coin cell
// pays its coin once.
class WordBoard : public UIRectComponent
{
public:
    WordBoard() = default;
    WordBoard(const WordBoard& other);

    bool animateInCells = true;
    float animationDuration = 0.5f;
    float delayBetweenCells = 0.01f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    engine::Event<int, int> OnWordBoardCellClicked; // row, col
    // Raised by Clear, so what is still flying to the old cells can stop.
    engine::Event<> OnCleared;

    virtual void Initialize() = 0;
    virtual void Setup(const ActiveLevel& level) = 0;
    virtual void Clear() = 0;
    // The word's cells in letter order.
    virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) = 0;

    // A found word; its appearance is the flight's to animate.
    virtual void ShowWord(const WordData& levelWordData) { ShowWord(levelWordData, false, true, false); }
    virtual void ShowLetterForHint(const WordData& levelWordData, int index)
    {
        ShowLetterForHint(levelWordData, index, true, true);
    }
    virtual void ShakeWord(const WordData& levelWordData);
    virtual void ShowWord(const WordData& levelWordData, bool animate, bool awardCoins, bool fromStoredLevel);
    virtual void ShowWord(const std::vector<WordBoardCell*>& wordGridCells, bool animate, bool awardCoins,
                          bool fromStoredLevel);
    void ShowLetterForHint(const WordData& levelWordData, int index, bool animate, bool awardCoins);

    // A component tween in the board's timing: its curve, the start delay, from the first frame.
    void SetupAndPlay(UIAnimation* anim, float startDelay);
    // Found cells never change; others take the state, animated from the previous one.
    void SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate, float startDelay);

    // Shows the stored progress without animation and without paying coins.
    void ShowFoundWords(const ActiveLevel& level);

protected:
    // Back to a fresh cell: no coin, blank, its animations ended, at its resting scale.
    void ResetCell(WordBoardCell& cell);
    void PayCoins(const std::vector<engine::RectTransform*>& coinRects);
    // The axis across the word for its shake: true for x.
    virtual bool ShakesAlongX(const WordData& word) const = 0;

private:
    engine::Routine ShakeSequence(std::vector<engine::Ref<WordBoardCell>> cells, bool alongX);
};

} // namespace Lexicrest
