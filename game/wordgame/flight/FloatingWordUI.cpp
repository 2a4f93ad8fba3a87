/*
 * Animates a found word as separate letters taken from a pool. ShowWord builds a sequence for each
 * letter and records it in flights; the sequence's last step calls Arrive, which reveals the cell
 * and gives the letter back. When a board raises OnCleared, DropFlightsTo kills the sequences
 * still heading there and frees their letters. The callbacks hold Refs and test them, because
 * their objects may be gone by the time they run.
 */
#include "game/wordgame/flight/FloatingWordUI.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/board/WordBoard.h"
#include "game/wordgame/flight/FloatingLetterUI.h"

#include <algorithm>

namespace Lexicrest
{

void FloatingWordUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(floatingLetterTemplate);
    remap(selectedLetters);
}

void FloatingWordUI::Awake()
{
    EnsurePool();
}

// Counts active sequences, not entries, since finished flights can stay listed until the next
// ShowWord.
int FloatingWordUI::Flying() const
{
    return int(std::count_if(flights.begin(), flights.end(), [](const Flight& f) { return f.sequence.IsActive(); }));
}

void FloatingWordUI::EnsurePool()
{
    // Tried again on each letter request, so a template set after Awake still gets its pool.
    if (poolMade || !floatingLetterTemplate)
        return;
    pool = ObjectPool(floatingLetterTemplate->GetGameObject(), 3, GetTransform());
    poolMade = true;
}

FloatingLetterUI* FloatingWordUI::GetFloatingLetter(const std::string& letter, int index, int count)
{
    EnsurePool();
    FloatingLetterUI* flying = poolMade ? pool.GetObject<FloatingLetterUI>(GetTransform()) : nullptr;
    if (!flying)
        return nullptr;
    if (flying->text)
        flying->text->SetText(letter);
    flying->GetTransform()->SetAsLastSibling();
    auto* rect = engine::RectTransform::From(flying->GetTransform());
    if (selectedLetters)
        rect->SetPosition(selectedLetters->Position());
    rect->SetLocalScale({2.f, 2.f, 1.f});
    // Works out as 100 times index minus 50 times count: four letters get -200, -100, 0 and 100.
    // The count must not be zero.
    const float shift = 100.f * float(count) * (float(index) / float(count) - 0.5f);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(shift, 0.f));
    return flying;
}

void FloatingWordUI::ShowWord(WordBoard& board, const WordData& word)
{
    // One listener per board, however many words it shows.
    if (std::none_of(watchedBoards.begin(), watchedBoards.end(), [&](const auto& b) { return b.Is(&board); }))
    {
        watchedBoards.emplace_back(&board);
        engine::Ref<FloatingWordUI> self(this);
        const WordBoard* watched = &board;
        board.OnCleared.Add(
            [self, watched]
            {
                if (self)
                    self->DropFlightsTo(watched);
            });
    }
    // Must run before letters are taken: a finished flight still names its letter, and
    // DropFlightsTo would pull that letter back from a newer flight reusing it.
    std::erase_if(flights, [](const Flight& flight) { return !flight.sequence.IsActive(); });
    const std::vector<WordBoardCell*> cells = board.GetWordGridCells(word);
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i)
    {
        WordBoardCell* cell = cells[size_t(i)];
        if (cell->PreviousState != WordBoardCell::State::Found)
            cell->SetUpForAnimation();
        const std::string letter = cell->letterText ? cell->letterText->GetText() : std::string();
        FloatingLetterUI* flying = GetFloatingLetter(letter, i, count);
        if (!flying)
            continue;
        engine::Transform* transform = flying->GetTransform();
        // GetFloatingLetter leaves the scale at 2, so the letter starts at 1 and grows back.
        transform->SetLocalScale(transform->LocalScale() * 0.5f);
        engine::Ref<FloatingWordUI> self(this);
        engine::Ref<FloatingLetterUI> letterRef(flying);
        engine::Ref<WordBoardCell> cellRef(cell);
        engine::Ref<WordBoard> boardRef(&board);
        engine::Sequence sequence = engine::Tweens::Sequence();
        // Letter 0 leaves after 0.23 s and lands at 0.53 s; letter 4 leaves at 0.35 s and lands at
        // 0.65 s. The cell's position is read once, here.
        sequence.Append(engine::DOScale(*transform, engine::Vector3(2.f, 2.f, 1.f), 0.2f))
            .AppendInterval(0.03f * float(i) + 0.03f)
            .Append(engine::DOMove(*transform, cell->GetTransform()->Position(), 0.3f)
                        .SetEase(engine::Ease::OutQuad))
            .AppendCallback(
                [self, letterRef, cellRef, boardRef]
                {
                    if (self)
                        self->Arrive(letterRef.Get(), cellRef.Get(), boardRef.Get());
                })
            .SetTarget(static_cast<const engine::Object*>(transform));
        flights.push_back({sequence, letterRef, boardRef});
    }
}

void FloatingWordUI::Arrive(FloatingLetterUI* letter, WordBoardCell* cell, WordBoard* board)
{
    // PreviousState changes only after this test, so a second letter landing on a cell that is now
    // Found does not replay the reveal.
    if (cell && board && cell->PreviousState != WordBoardCell::State::Found)
    {
        ScaleUpWordBoardCell(*cell, *board);
        FadeInLetterBackground(*cell, *board);
        FadeInLetterText(*cell, *board);
    }
    if (cell)
        cell->PreviousState = cell->CurrentState;
    if (letter)
        pool.ReturnObjectToPool(letter->GetGameObject());
}

void FloatingWordUI::DropFlightsTo(const WordBoard* board)
{
    for (Flight& flight : flights)
    {
        if (!flight.board.Is(board) && flight.board)
            continue;
        // Killed before the letter is freed, or Arrive could later return a letter already on
        // another flight.
        flight.sequence.Kill();
        if (flight.letter)
            pool.ReturnObjectToPool(flight.letter->GetGameObject());
    }
    std::erase_if(flights, [board](const Flight& flight) { return flight.board.Is(board) || !flight.board; });
}

void FloatingWordUI::ScaleUpWordBoardCell(WordBoardCell& cell, WordBoard& board)
{
    engine::Transform* transform = cell.GetTransform();
    // Finishes running tweens so that the scale read next is the full one; a half-grown 0.4 would
    // otherwise become the new end size.
    engine::Tweens::Complete(transform);
    const engine::Vector3 scale = transform->LocalScale();
    transform->SetLocalScale({0.f, 0.f, 0.f});
    engine::DOScale(*transform, scale, 0.1f * board.animationDuration);
}

void FloatingWordUI::FadeInLetterBackground(WordBoardCell& cell, WordBoard& board)
{
    // The cross background is the one faded while it is showing, but the colour still comes from
    // letterBackground, so that image is required either way.
    engine::Image* background =
        cell.crossLetterBackground && cell.crossLetterBackground->GetGameObject()->ActiveInHierarchy()
            ? cell.crossLetterBackground.Get()
            : cell.letterBackground.Get();
    if (!background || !cell.letterBackground)
        return;
    engine::Color colour = cell.letterBackground->GetColor();
    engine::Color from = colour, to = colour;
    from.a = 0.f;
    to.a = 1.f;
    board.SetupAndPlay(UIAnimation::Color(background, from, to, board.animationDuration), 0.f);
}

void FloatingWordUI::FadeInLetterText(WordBoardCell& cell, WordBoard& board)
{
    if (!cell.letterText)
        return;
    engine::Color from = cell.letterText->GetColor(), to = from;
    from.a = 0.f;
    to.a = 1.f;
    board.SetupAndPlay(UIAnimation::Color(cell.letterText.Get(), from, to, board.animationDuration), 0.f);
}

} // namespace Lexicrest
