/*
 * Runs a looping demonstration of how to spell the tutorial word on the letter wheel. OnEnable
 * starts StartUp, which after a short wait calls Initialize to subscribe to the wheel, copy its
 * letters and pick out those of the word; Trace then moves the hand over the copies. The wheel's
 * events steer it: a change of selection hides the guide, a wrong word starts a timer that brings
 * it back, a scramble restarts it, and the right word ends the listening. At most one wait and one
 * trace are meant to run, so each is stopped through its handle before a new one starts.
 */
#include "game/wordgame/tutorial/TutorialLetterWheel.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/ui/UILine.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"

#include <algorithm>

namespace Lexicrest
{
namespace
{
// The position is relative to the letter's parent, so it fits the hand and the line only for the
// copies, not for the wheel's own letters.
engine::Vector2 LocalPosition(const engine::Ref<LetterUI>& letter)
{
    const engine::Vector3 p = letter->GetTransform()->LocalPosition();
    return {p.x, p.y};
}

// Gives '\0' for a letter with no text object or an empty text, which Initialize then leaves out
// of the word.
char LetterOf(const LetterUI& letter)
{
    const std::string text = letter.letterText ? letter.letterText->GetText() : std::string();
    return text.empty() ? '\0' : text.front();
}
} // namespace

// Only the settings are copied. The letter lists, routine handles, listener tokens and the started
// and listening flags begin fresh, so a copy does its own start-up and does not hold tokens that
// belong to the other object.
TutorialLetterWheel::TutorialLetterWheel(const TutorialLetterWheel& other)
    : UIRectComponent(other), lineSpeed(other.lineSpeed), hand(other.hand), lettersContainer(other.lettersContainer),
      letterWheel(other.letterWheel), uILine(other.uILine), tutorialWord(other.tutorialWord)
{
}

void TutorialLetterWheel::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(hand);
    remap(lettersContainer);
    remap(letterWheel);
    remap(uILine);
}

void TutorialLetterWheel::OnEnable()
{
    // Start-up happens once per object; a second run would add another set of copies to the lists.
    if (started)
        return;
    started = true;
    StartRoutine(StartUp());
}

void TutorialLetterWheel::OnDisable()
{
    Unsubscribe();
    StopRoutine(waitSequence);
}

engine::Routine TutorialLetterWheel::StartUp()
{
    if (hand)
        hand->GetGameObject()->SetActive(false);
    co_await engine::WaitSeconds(0.1f);
    Initialize();
}

void TutorialLetterWheel::Initialize()
{
    Subscribe();
    // The list is taken once, so letters the wheel creates after this moment get no copy. With no
    // wheel the list stays empty and Trace returns at once.
    letterWheelLetters = letterWheel ? letterWheel->LetterUIs() : std::vector<engine::Ref<LetterUI>>{};
    for (const auto& letter : letterWheelLetters)
    {
        if (!letter)
            continue;
        engine::GameObject* copy = engine::Instantiate(*letter->GetGameObject(),
                                                       lettersContainer ? lettersContainer.Get() : GetTransform());
        auto* clone = copy->GetComponent<LetterUI>();
        if (!clone)
            continue;
        clone->InitialScale = engine::Vector3(1.5f);
        // A copy stays hidden until the hand reaches it in Trace.
        copy->SetActive(false);
        cloneLetterWheelLetters.emplace_back(clone);
    }
    // The word's letters in the word's order; a letter the wheel holds twice comes twice.
    std::vector<std::pair<size_t, engine::Ref<LetterUI>>> ordered;
    // Each copy is keyed by the place of its letter in the word, and copies of letters outside the
    // word are dropped. For a wheel of T, A, R and the word ART the keys are 2, 0, 1, which sort
    // to A, R, T. The stable sort keeps wheel order between equal letters.
    for (const auto& clone : cloneLetterWheelLetters)
        if (const size_t at = tutorialWord.find(LetterOf(*clone)); at != std::string::npos && LetterOf(*clone))
            ordered.emplace_back(at, clone);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, clone] : ordered)
        tutorialWordLetters.push_back(clone);

    if (uILine)
    {
        linePositions.clear();
        uILine->SetPoints({});
        if (!letterWheelLetters.empty() && letterWheelLetters.front() && letterWheelLetters.front()->selectedIndicator)
            uILine->SetColor(letterWheelLetters.front()->selectedIndicator->GetColor());
        uILine->SetRaycastTarget(false);
    }
    // The copies lie over the real letters, so without this they could take the touches meant for
    // the wheel.
    for (const auto& clone : cloneLetterWheelLetters)
        for (engine::Graphic* graphic : clone->GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetRaycastTarget(false);
    StartTutorialWaitTimer(0.f);
}

void TutorialLetterWheel::Subscribe()
{
    // The flag keeps the listeners from being added twice, which would overwrite the tokens needed
    // to remove the first set.
    if (!letterWheel || listening)
        return;
    listening = true;
    engine::Ref<TutorialLetterWheel> me(this);
    wordToken = letterWheel->OnWordSelected.AddListener([me](const std::string& word) {
        if (me)
            me->OnWordSelected(word);
    });
    lettersToken = letterWheel->OnSelectedLettersUpdated.AddListener([me](const std::string& letters) {
        if (me)
            me->OnSelectedLettersUpdated(letters);
    });
    scrambleToken = letterWheel->OnLetterScrambled.AddListener([me](bool animated) {
        if (me)
            me->OnLetterScrambled(animated);
    });
}

void TutorialLetterWheel::Unsubscribe()
{
    if (!listening)
        return;
    // Cleared before the wheel is checked, so the state is right even when the wheel is already
    // gone and there is nothing to remove from.
    listening = false;
    if (!letterWheel)
        return;
    letterWheel->OnWordSelected.RemoveListener(wordToken);
    letterWheel->OnSelectedLettersUpdated.RemoveListener(lettersToken);
    letterWheel->OnLetterScrambled.RemoveListener(scrambleToken);
}

void TutorialLetterWheel::StartTutorialWaitTimer(float time)
{
    // A new wait replaces the pending one, so after several wrong words only the last timer starts
    // the trace.
    StopRoutine(waitSequence);
    waitSequence = StartRoutine(WaitThenPlay(time));
}

engine::Routine TutorialLetterWheel::WaitThenPlay(float time)
{
    co_await engine::WaitSeconds(time);
    PlayAnimation();
}

void TutorialLetterWheel::StopTrace()
{
    StopRoutine(traceSequence);
}

void TutorialLetterWheel::PlayAnimation()
{
    // Two traces at once would both write the hand's position and linePositions.
    StopTrace();
    traceSequence = StartRoutine(Trace());
}

void TutorialLetterWheel::RedrawLine()
{
    if (uILine)
        uILine->SetPoints(linePositions);
}

// One pass of the outer loop is one full demonstration. It repeats until the routine is stopped,
// or returns when there is no hand or no letter of the word.
engine::Routine TutorialLetterWheel::Trace()
{
    for (;;)
    {
        // The copies start where the wheel's letters stand now.
        for (size_t i = 0; i < cloneLetterWheelLetters.size() && i < letterWheelLetters.size(); ++i)
        {
            const auto& clone = cloneLetterWheelLetters[i];
            if (!clone || !letterWheelLetters[i])
                continue;
            clone->GetTransform()->SetPosition(letterWheelLetters[i]->GetTransform()->Position());
            clone->SetLetterSelectionState(false);
        }
        linePositions.clear();
        RedrawLine();
        if (tutorialWordLetters.empty() || !hand)
            co_return;
        hand->GetGameObject()->SetActive(true);
        engine::Ref<LetterUI> start = tutorialWordLetters.front();
        start->GetGameObject()->SetActive(true);
        start->SetLetterSelectionState(true);
        engine::Vector2 from = LocalPosition(start);
        hand->SetLocalPosition({from.x, from.y, 0.f});
        linePositions.push_back(from);
        RedrawLine();

        for (size_t i = 1; i < tutorialWordLetters.size(); ++i)
        {
            const engine::Ref<LetterUI>& target = tutorialWordLetters[i];
            if (!target)
                continue;
            const engine::Vector2 to = LocalPosition(target);
            // This adds the moving end of the line. The loop below overwrites it with the hand's
            // position on every step, while the earlier points stay fixed.
            linePositions.push_back(LocalPosition(start));
            // Each segment runs from 0: a progress kept from the last would end this one at once.
            float progress = 0.f;
            // Progress is a share of the segment, so long and short segments take the same time.
            // With lineSpeed 2 and frames of 0.02 s it grows by 0.04 and the segment ends on the
            // 23rd step at 0.92. A slow frame of 0.6 s gives 1.2, which the clamp holds at the
            // letter. lineSpeed must be above zero, or the segment does not end.
            while (progress <= 0.9f)
            {
                progress += engine::Time::DeltaTime() * lineSpeed;
                const float t = std::clamp(progress, 0.f, 1.f);
                const engine::Vector2 at = from + (to - from) * t;
                hand->SetLocalPosition({at.x, at.y, 0.f});
                linePositions.back() = at;
                RedrawLine();
                if (progress > 0.9f)
                    break;
                co_await engine::NextFrame();
            }
            target->GetGameObject()->SetActive(true);
            target->SetLetterSelectionState(true);
            start = target;
            // The next segment starts from the letter itself, not from the hand's last point,
            // which may lie up to a tenth of the way short of it.
            from = to;
            co_await engine::NextFrame();
        }
        // The finished word stays visible for 0.6 s, the last 0.5 without the hand, and the next
        // round begins 2 s after the line is cleared.
        co_await engine::WaitSeconds(0.1f);
        hand->GetGameObject()->SetActive(false);
        co_await engine::WaitSeconds(0.5f);
        linePositions.clear();
        RedrawLine();
        for (const auto& clone : cloneLetterWheelLetters)
            if (clone)
                clone->SetLetterSelectionState(false);
        co_await engine::WaitSeconds(2.f);
    }
}

// Unlike the end of a round, this also deactivates the copies. The lists are kept, so a later
// trace can show them again.
void TutorialLetterWheel::HideAll()
{
    if (hand)
        hand->GetGameObject()->SetActive(false);
    for (const auto& clone : cloneLetterWheelLetters)
        if (clone)
            clone->GetGameObject()->SetActive(false);
    linePositions.clear();
    RedrawLine();
}

void TutorialLetterWheel::OnSelectedLettersUpdated(const std::string& /*letters*/)
{
    // Both routines have to stop before HideAll, otherwise a running trace would move the hand and
    // redraw the line on its next frame.
    StopRoutine(waitSequence);
    StopTrace();
    HideAll();
}

void TutorialLetterWheel::OnWordSelected(const std::string& word)
{
    // A longer word counts too: CART contains ART, while RAT does not. On a match no timer is
    // started, so the demonstration is not brought back.
    if (word.find(tutorialWord) != std::string::npos)
    {
        Unsubscribe();
        return;
    }
    StartTutorialWaitTimer(engine::Random::Range(2.f, 4.f));
}

void TutorialLetterWheel::OnLetterScrambled(bool /*animated*/)
{
    StopTrace();
    // The letters have moved, and Trace reads their positions only at the start of a round, so the
    // round begins again.
    PlayAnimation();
}

} // namespace Lexicrest
