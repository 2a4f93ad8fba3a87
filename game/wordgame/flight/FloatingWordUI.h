#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/wordgame/framework/ObjectPool.h"

#include <vector>

namespace engine
{
class RectTransform;
}

namespace Lexicrest
{

class FloatingLetterUI;
class WordBoard;
class WordBoardCell;
class WordData;

// Flies a found word's letters from the selected-letters box to its cells, one after the other
// 0.03 s apart; a cell still hidden shows up as its letter lands. Clearing the board drops the
// flights still heading for it.
class FloatingWordUI : public engine::Behaviour
{
    ENGINE_COMPONENT(FloatingWordUI)
public:
    FloatingWordUI() = default;
    FloatingWordUI(const FloatingWordUI& other)
        : Behaviour(other), floatingLetterTemplate(other.floatingLetterTemplate),
          selectedLetters(other.selectedLetters)
    {
    }

    engine::Ref<FloatingLetterUI> floatingLetterTemplate;
    engine::Ref<engine::RectTransform> selectedLetters;

    void ShowWord(WordBoard& wordBoard, const WordData& levelWordData);
    FloatingLetterUI* GetFloatingLetter(const std::string& letter, int index, int count);
    // Letters in the air.
    int Flying() const;

    void ScaleUpWordBoardCell(WordBoardCell& cell, WordBoard& board);
    void FadeInLetterBackground(WordBoardCell& cell, WordBoard& board);
    void FadeInLetterText(WordBoardCell& cell, WordBoard& board);

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    struct Flight
    {
        engine::Sequence sequence;
        engine::Ref<FloatingLetterUI> letter;
        engine::Ref<WordBoard> board;
    };
    void Arrive(FloatingLetterUI* letter, WordBoardCell* cell, WordBoard* board);
    void DropFlightsTo(const WordBoard* board);
    void EnsurePool();

    ObjectPool pool;
    bool poolMade = false;
    std::vector<Flight> flights;
    std::vector<engine::Ref<WordBoard>> watchedBoards;
};

} // namespace Lexicrest
