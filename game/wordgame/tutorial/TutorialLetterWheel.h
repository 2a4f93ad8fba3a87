#pragma once
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/UIRectComponent.h"

#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace Lexicrest
{

class LetterUI;
class LetterWheel;
class UILine;

// The onboarding level's hand: it traces the tutorial word over enlarged copies of the wheel's
// letters, drawing a guide line behind it, until the player spells a word that holds the word.
// The hand, the copies and the line share the letters container's coordinates.
class TutorialLetterWheel : public UIRectComponent
{
    ENGINE_COMPONENT(TutorialLetterWheel)
public:
    TutorialLetterWheel() = default;
    TutorialLetterWheel(const TutorialLetterWheel& other);

    float lineSpeed = 2.f; // letter-to-letter distances a second
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::RectTransform> lettersContainer;
    engine::Ref<LetterWheel> letterWheel;
    engine::Ref<UILine> uILine;
    std::string tutorialWord = "ART";

    const std::vector<engine::Ref<LetterUI>>& CloneLetterWheelLetters() const { return cloneLetterWheelLetters; }
    const std::vector<engine::Ref<LetterUI>>& TutorialWordLetters() const { return tutorialWordLetters; }
    const std::vector<engine::Vector2>& LinePositions() const { return linePositions; }
    bool IsListening() const { return listening; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    engine::Routine StartUp();
    void Initialize();
    void Subscribe();
    void Unsubscribe();
    void StartTutorialWaitTimer(float time);
    engine::Routine WaitThenPlay(float time);
    void StopTrace();
    void PlayAnimation();
    engine::Routine Trace();
    void ClearGuide();
    void HideAll();
    void RedrawLine();

    void OnWordSelected(const std::string& word);
    void OnSelectedLettersUpdated(const std::string& letters);
    void OnLetterScrambled(bool animated);

    std::vector<engine::Ref<LetterUI>> letterWheelLetters;
    std::vector<engine::Ref<LetterUI>> cloneLetterWheelLetters;
    std::vector<engine::Ref<LetterUI>> tutorialWordLetters;
    std::vector<engine::Vector2> linePositions;
    engine::RoutineHandle waitSequence;
    engine::RoutineHandle traceSequence;
    bool started = false;
    bool listening = false;
    int wordToken = -1, lettersToken = -1, scrambleToken = -1;
};

} // namespace Lexicrest
