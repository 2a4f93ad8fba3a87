/*
 * Turns a cell's state into what its parts show, skipping any part that is not assigned. The board
 * decides when the state changes and whether a coin pays; the cell redraws itself, remembers its
 * previous state and reports clicks with the row and column the board gave it.
 */
#include "game/wordgame/board/WordBoardCell.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wordgame/data/PackInfo.h"


namespace Lexicrest
{

namespace
{
void SetAlpha(engine::Graphic* graphic, float alpha)
{
    if (!graphic)
        return;
    engine::Color colour = graphic->GetColor();
    colour.a = alpha;
    graphic->SetColor(colour);
}

void Show(engine::Component* part, bool shown)
{
    if (part)
        part->GetGameObject()->SetActive(shown);
}
} // namespace

// Position, coin, states and click listeners are not copied, so a copy starts blank and
// unconnected.
WordBoardCell::WordBoardCell(const WordBoardCell& other)
    : UIRectComponent(other), letterText(other.letterText),
      emptyLetterBackground(other.emptyLetterBackground), letterBackground(other.letterBackground),
      crossLetterBackground(other.crossLetterBackground), coinObject(other.coinObject),
      normalTextColor(other.normalTextColor), foundTextColor(other.foundTextColor)
{
}

// Covers the same five references as the copy constructor; a new part has to be added to both.
void WordBoardCell::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(letterText);
    remap(emptyLetterBackground);
    remap(letterBackground);
    remap(crossLetterBackground);
    remap(coinObject);
}

void WordBoardCell::Awake()
{
    if (engine::Button* button = GetComponent<engine::Button>())
    {
        // The listener holds a Ref and tests it, so a click that outlives the cell does nothing.
        engine::Ref<WordBoardCell> self(this);
        button->onClick.AddListener(
            [self]
            {
                if (self)
                    self->OnClick();
            });
    }
}

void WordBoardCell::SetTheme(const PackTheme& theme)
{
    if (emptyLetterBackground)
        emptyLetterBackground->SetSprite(theme.emptyLetterCellSprite);
    if (letterBackground)
        letterBackground->SetSprite(theme.normalLetterCellSprite);
    if (crossLetterBackground)
        crossLetterBackground->SetSprite(theme.crossLetterCellSprite);
}

void WordBoardCell::SetCoin(bool hasCoin)
{
    HasCoin = hasCoin;
    if (coinObject)
        coinObject->SetActive(hasCoin);
}

// A hint keeps the empty background and shows the letter in its normal colour; found swaps the
// background and the text colour. The cross background is hidden in every state, so a board that
// wants it must switch it on after this call.
void WordBoardCell::SetState(State state)
{
    PreviousState = CurrentState;
    CurrentState = state;
    Show(letterBackground.Get(), state == State::Found);
    Show(crossLetterBackground.Get(), false);
    Show(emptyLetterBackground.Get(), state != State::Found);
    if (letterText)
    {
        engine::Color colour = state == State::Found ? foundTextColor : normalTextColor;
        colour.a = state == State::Blank ? 0.f : 1.f;
        letterText->SetColor(colour);
    }
    if (state == State::Blank)
    {
        if (crossLetterBackground)
            crossLetterBackground->SetColor(engine::Color(1.f, 1.f, 1.f, 0.f));
        SetAlpha(letterBackground.Get(), 0.f);
    }
    // Only the object is hidden. HasCoin stays set, and the board clears it.
    if ((state == State::Hint || state == State::Found) && HasCoin && coinObject)
        coinObject->SetActive(false);
}

void WordBoardCell::SetUpForAnimation()
{
    Show(emptyLetterBackground.Get(), true);
    SetAlpha(letterBackground.Get(), 0.f);
    SetAlpha(crossLetterBackground.Get(), 0.f);
    SetAlpha(letterText.Get(), 0.f);
}

} // namespace Lexicrest
