/*
 * Lays the level's letters out on a circle and turns pointer input into a word. Setup prepares the
 * pool through Initialize, applies theme and size, and creates the letters, which Scramble then
 * places. Presses and drags go through HandlePosition to UpdateSelection, which extends or
 * shortens selectedLetterUIs; that list, in pick order, is the source of both the word and the
 * line. Releasing reports the word and empties the list. Shuffling is refused while selecting, and
 * picking is ignored while letters move.
 */
#include "game/wordgame/wheel/LetterWheel.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/data/ActiveLevel.h"
#include "game/wordgame/framework/Utilities.h"
#include "game/wordgame/ui/UIAnimation.h"
#include "game/wordgame/ui/UILine.h"
#include "game/wordgame/wheel/LetterUI.h"

#include <algorithm>
#include <cmath>

namespace Lexicrest
{

// Settings and references are copied; the pool, letters, selection and initialized flag start
// fresh, so a copy builds its own pool on its first Setup.
LetterWheel::LetterWheel(const LetterWheel& other)
    : UIRectComponent(other), uiLine(other.uiLine), backgroundCircleImage(other.backgroundCircleImage),
      letterTemplate(other.letterTemplate), selectThreshold(other.selectThreshold),
      lineFollowsFinger(other.lineFollowsFinger), normalTextColor(other.normalTextColor),
      selectedTextColor(other.selectedTextColor), scaleInfos(other.scaleInfos)
{
}

void LetterWheel::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(uiLine);
    remap(backgroundCircleImage);
    remap(letterTemplate);
}

void LetterWheel::Initialize()
{
    if (initialized)
        return;
    initialized = true;
    if (letterTemplate)
        letterUIPool = ObjectPool(letterTemplate->GetGameObject(), 3,
                                  ObjectPool::CreatePoolContainer(GetTransform(), "pool_container"));
    letterUIs.clear();
    selectedLetterUIs.clear();
    engine::Canvas* canvas = Utilities::GetCanvas(GetTransform());
    screenspaceCamera = canvas && canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera
                            ? canvas->WorldCamera()
                            : nullptr;
}

void LetterWheel::Setup(const ActiveLevel& level)
{
    Initialize();
    LevelData& data = *level.levelData;
    const std::string letters = data.Letters();
    // Back to an empty wheel.
    letterUIPool.ReturnAllObjectsToPool();
    letterUIs.clear();
    selectedLetterUIs.clear();
    // Must be Idle before CreateLetters, whose closing Scramble(false) is refused while Selecting
    // and would leave the new letters unplaced.
    state = State::Idle;
    const PackTheme* theme = level.categoryInfo ? level.categoryInfo->theme.get() : nullptr;
    packColor = theme ? theme->wheelLetterColor : engine::Color::white;
    if (uiLine)
    {
        uiLine->SetColor(packColor);
        uiLine->SetPoints({});
    }
    if (backgroundCircleImage && theme)
        backgroundCircleImage->SetSprite(theme->letterWheelSprite);
    const ScaleInfo* scaleInfo = nullptr;
    // The last entry with the exact count wins; failing that, the last in the list is used, so 7
    // letters with entries for 3, 4 and 5 get the one for 5. An empty list keeps the rect's size
    // and a letter scale of 1.
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == int(letters.size()))
            scaleInfo = &info;
    if (!scaleInfo && !scaleInfos.empty())
        scaleInfo = &scaleInfos.back();
    // Resized before the letters are created, because the radius of their circle is taken from
    // this rect.
    if (scaleInfo)
        if (engine::RectTransform* rect = RectT())
            rect->SetSizeDelta({scaleInfo->rectTransformSize, scaleInfo->rectTransformSize});
    CreateLetters(letters, packColor, scaleInfo);
}

void LetterWheel::CreateLetters(const std::string& characters, const engine::Color& color,
                                const ScaleInfo* scaleInfo)
{
    const float s = scaleInfo ? scaleInfo->letterScale : 1.f;
    for (char character : characters)
    {
        LetterUI* letter = letterUIPool.GetObject<LetterUI>(GetTransform());
        if (!letter)
            continue;
        if (letter->letterText)
        {
            letter->letterText->SetText(std::string(1, character));
            letter->letterText->SetColor(normalTextColor);
        }
        if (letter->selectedIndicator)
        {
            letter->selectedIndicator->SetColor(color);
            letter->selectedIndicator->GetGameObject()->SetActive(false);
        }
        letter->InitialScale = engine::Vector3(s, s, 1.f);
        letter->GetTransform()->SetLocalScale(letter->InitialScale);
        letterUIs.emplace_back(letter);
    }
    Scramble(false);
}

// Turns the up vector by equal steps: 4 places at radius 100 give (0, 100), (-100, 0), (0, -100)
// and (100, 0). A count of 0 skips the loop and with it the division.
std::vector<engine::Vector2> LetterWheel::LetterPositions(int count, float radius)
{
    std::vector<engine::Vector2> positions;
    for (int i = 0; i < count; ++i)
    {
        engine::Vector2 up = Vector2Extension::Rotate({0.f, 1.f}, 360.f / float(count) * float(i));
        const float length = std::sqrt(up.x * up.x + up.y * up.y);
        up = length < 0.00001f ? engine::Vector2(0.f) : up / length;
        positions.push_back(up * radius);
    }
    return positions;
}

std::vector<engine::Vector2> LetterWheel::PickRandomPositionsForLetters() const
{
    const engine::RectTransform* rect = RectT();
    const engine::Vector2 size = rect ? rect->GetRect().Size() : engine::Vector2(0.f);
    const int n = int(letterUIs.size());
    std::vector<engine::Vector2> positions = LetterPositions(n, std::min(size.x, size.y) / 2.f);
    if (n <= 1)
        return positions;
    for (int k = 0; k < 10 * n; ++k)
        std::swap(positions[size_t(engine::Random::Range(0, n))],
                  positions[size_t(engine::Random::Range(0, n))]);
    // If the first letter would land within 1 unit of where it already stands, it trades places
    // with another, so the shuffle does not leave it there. The range starts at 1 to rule out a
    // swap with itself, which is why a lone letter returns earlier.
    const engine::RectTransform* first = letterUIs[0] ? letterUIs[0]->RectT() : nullptr;
    if (first)
    {
        const engine::Vector2 d = positions[0] - first->AnchoredPosition();
        if (std::sqrt(d.x * d.x + d.y * d.y) < 1.f)
            std::swap(positions[0], positions[size_t(engine::Random::Range(1, n))]);
    }
    return positions;
}

void LetterWheel::Scramble(bool animate)
{
    if (state == State::Selecting || isAnimatingLetters)
        return;
    const std::vector<engine::Vector2> positions = PickRandomPositionsForLetters();
    if (!animate)
    {
        for (size_t k = 0; k < letterUIs.size(); ++k)
            if (engine::RectTransform* rect = letterUIs[k] ? letterUIs[k]->RectT() : nullptr)
                rect->SetAnchoredPosition(positions[k]);
        OnLetterScrambled.Invoke(false);
        return;
    }
    StartRoutine(ScrambleSequence(positions));
}

// `positions` is taken by value, because the routine outlives the Scramble call whose local vector
// it came from.
engine::Routine LetterWheel::ScrambleSequence(std::vector<engine::Vector2> positions)
{
    isAnimatingLetters = true;
    for (size_t k = 0; k < letterUIs.size(); ++k)
        if (engine::RectTransform* rect = letterUIs[k] ? letterUIs[k]->RectT() : nullptr)
            for (UIAnimation* move : {UIAnimation::PositionX(rect, positions[k].x, 0.35f),
                                      UIAnimation::PositionY(rect, positions[k].y, 0.35f)})
            {
                move->style = UIAnimation::Style::EaseOut;
                move->Play();
            }
    LC_EffectEvents::OnPlaySoundEffect.Invoke("shuffle");
    // Waits as long as the moves last, so picking stays blocked meanwhile. The flag falls only
    // after the event, so a listener that calls Scramble from it is refused.
    co_await engine::WaitSeconds(0.35f);
    OnLetterScrambled.Invoke(true);
    isAnimatingLetters = false;
}

std::string LetterWheel::GetSelectedWord() const
{
    std::string word;
    for (const auto& letter : selectedLetterUIs)
        if (letter && letter->letterText)
            word += letter->letterText->GetText();
    return word;
}

// The list is emptied before the redraw, so the line receives no points and disappears.
// OnSelectedLettersUpdated is not raised here.
void LetterWheel::ClearSelectedLetters()
{
    for (const auto& letter : selectedLetterUIs)
        if (letter)
        {
            if (letter->letterText)
                letter->letterText->SetColor(normalTextColor);
            letter->SetLetterSelectionState(false);
        }
    selectedLetterUIs.clear();
    RedrawLine(nullptr);
}

void LetterWheel::OnPointerDown(engine::PointerEventData& eventData)
{
    // Set even when the press misses every letter, which blocks Scramble until release.
    state = State::Selecting;
    HandlePosition(eventData.position);
}

void LetterWheel::OnDrag(engine::PointerEventData& eventData)
{
    HandlePosition(eventData.position);
}

void LetterWheel::OnPointerUp(engine::PointerEventData& /*eventData*/)
{
    state = State::Idle;
    // The word is read and reported before clearing, which would leave it empty. A single picked
    // letter is reported too.
    const std::string word = GetSelectedWord();
    if (!word.empty())
        OnWordSelected.Invoke(word);
    ClearSelectedLetters();
}

void LetterWheel::HandlePosition(const engine::Vector2& screenPosition)
{
    if (isAnimatingLetters)
        return;
    engine::RectTransform* rect = RectT();
    engine::Vector2 local(0.f);
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, screenPosition, screenspaceCamera.Get(), local))
        return;
    UpdateSelection(local);
    if (lineFollowsFinger)
        RedrawLine(&local);
}

void LetterWheel::UpdateSelection(const engine::Vector2& p)
{
    // The last letter but one: with C, A, T picked this is A, and going back onto A drops T.
    const LetterUI* previous =
        selectedLetterUIs.size() >= 2 ? selectedLetterUIs[selectedLetterUIs.size() - 2].Get() : nullptr;
    const auto distance = [&p](const LetterUI& letter)
    {
        const engine::Vector2 d = letter.RectT()->AnchoredPosition() - p;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    for (const auto& ref : letterUIs)
    {
        LetterUI* letter = ref.Get();
        if (!letter || !letter->RectT())
            continue;
        const bool selected = std::any_of(selectedLetterUIs.begin(), selectedLetterUIs.end(),
                                          [letter](const engine::Ref<LetterUI>& s) { return s.Is(letter); });
        // With the default threshold of 70 a free letter joins within 70 units, but stepping back
        // needs the finger within 59.5 of the previous letter. Other selected letters are ignored,
        // so none is picked twice.
        if (!selected && distance(*letter) <= selectThreshold)
            AddLetter(*letter);
        else if (selected && letter == previous && distance(*letter) <= 0.85f * selectThreshold)
        {
            RemoveLastLetter();
            // `previous` is out of date after a removal, so one pass takes off one letter at most.
            return;
        }
    }
}

void LetterWheel::AddLetter(LetterUI& letter)
{
    selectedLetterUIs.emplace_back(&letter);
    if (letter.letterText)
        letter.letterText->SetColor(selectedTextColor);
    letter.SetLetterSelectionState(true);
    RedrawLine(nullptr);
    OnSelectedLettersUpdated.Invoke(GetSelectedWord());
    LC_EffectEvents::OnPlaySoundEffect.Invoke("letter-selected");
}

// The selection must not be empty, as back() needs an element; UpdateSelection gets here only with
// two or more picked.
void LetterWheel::RemoveLastLetter()
{
    LetterUI* letter = selectedLetterUIs.back().Get();
    selectedLetterUIs.pop_back();
    if (letter)
    {
        if (letter->letterText)
            letter->letterText->SetColor(normalTextColor);
        letter->SetLetterSelectionState(false);
    }
    RedrawLine(nullptr);
    OnSelectedLettersUpdated.Invoke(GetSelectedWord());
    LC_EffectEvents::OnPlaySoundEffect.Invoke("letter-removed");
}

void LetterWheel::RedrawLine(const engine::Vector2* finger)
{
    if (!uiLine)
        return;
    std::vector<engine::Vector2> points;
    for (const auto& letter : selectedLetterUIs)
        if (letter && letter->RectT())
            points.push_back(letter->RectT()->AnchoredPosition());
    if (finger && !points.empty())
    {
        // The finger's point is left out near the last letter: at the default threshold of 70, a
        // finger 50 away adds nothing, while one 90 away extends the line to it.
        const engine::Vector2 d = *finger - points.back();
        if (std::sqrt(d.x * d.x + d.y * d.y) > selectThreshold)
            points.push_back(*finger);
    }
    // UILine draws nothing for fewer than two points, so a lone letter without a finger point
    // shows no line.
    uiLine->SetPoints(points);
}

} // namespace Lexicrest
