#pragma once
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/UIRectComponent.h"

namespace engine
{
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Lexicrest
{

struct PackTheme;

// One letter cell of a board: empty, showing a hinted letter, or found; it may carry a coin
// that is paid when the cell is first revealed. Grid cells know their board position, list
// cells their word and letter index.
class WordBoardCell : public UIRectComponent
{
    ENGINE_COMPONENT(WordBoardCell)
public:
    enum class State
    {
        Blank = 0,
        Hint = 1,
        Found = 2,
        CrossFound = 3, // never set
    };

    WordBoardCell() = default;
    WordBoardCell(const WordBoardCell& other);

    engine::Ref<engine::Text> letterText;
    engine::Ref<engine::Image> emptyLetterBackground;
    engine::Ref<engine::Image> letterBackground;
    engine::Ref<engine::Image> crossLetterBackground;
    engine::Ref<engine::GameObject> coinObject;
    engine::Color normalTextColor = engine::Color::white;
    engine::Color foundTextColor = engine::Color::white;

    int Row = 0;
    int Col = 0;
    bool HasCoin = false;
    State CurrentState = State::Blank;
    State PreviousState = State::Blank;
    engine::Event<int, int> OnCellClicked;

    void OnClick() { OnCellClicked.Invoke(Row, Col); }
    void SetTheme(const PackTheme& theme);
    void SetState(State state);
    // Empty background shown; letter and both letter backgrounds fully transparent.
    void SetUpForAnimation();
    void SetCoin(bool hasCoin);

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

} // namespace Lexicrest
