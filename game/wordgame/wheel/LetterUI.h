/*
 * Holds one letter's parts, its selection state and the resting scale its animations work from.
 */
#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wordgame/framework/UIRectComponent.h"

namespace Lexicrest
{

// One letter on the wheel; it grows and lights its indicator while selected.
class LetterUI : public UIRectComponent
{
    ENGINE_COMPONENT(LetterUI)
public:
    enum class State
    {
        // Matches neither real state, so the first selection call after enabling animates even
        // when it asks for idle.
        None = 0,
        Idle = 1,
        Selected = 2,
    };

    LetterUI() = default;
    // currentState is not copied: a copy starts at None.
    LetterUI(const LetterUI& other)
        : UIRectComponent(other), letterText(other.letterText), selectedIndicator(other.selectedIndicator),
          InitialScale(other.InitialScale)
    {
    }

    engine::Ref<engine::Text> letterText;
    engine::Ref<engine::Image> selectedIndicator;
    State currentState = State::None;
    // Scale while idle; LetterWheel sets it for the letter count, and selection multiplies it by
    // 1.25.
    engine::Vector3 InitialScale{1.f};

    void AnimateLetter();
    // Animates only when the state changes.
    void SetLetterSelectionState(bool selected);

    void OnEnable() override { currentState = State::None; }
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(letterText);
        remap(selectedIndicator);
    }
};

} // namespace Lexicrest
