/*
 * Declares a counter that takes its number and its shake from outside, with one routine handle and
 * one resting position shared by successive shakes.
 */
#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/wordgame/framework/UIRectComponent.h"

namespace Lexicrest
{

// The extra-words counter beside the wheel.
class ExtraWords : public UIRectComponent
{
    ENGINE_COMPONENT(ExtraWords)
public:
    ExtraWords() = default;
    // The handle and restX are left out, so a copy does not take over a running shake.
    ExtraWords(const ExtraWords& other) : UIRectComponent(other), extraWordsText(other.extraWordsText) {}

    engine::Ref<engine::Text> extraWordsText;

    void SetNumExtraWordsFound(int value);
    // Sideways +10, -10, +10, -10 and back, 0.05 s a move.
    void Shake();

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(extraWordsText); }

private:
    engine::Routine ShakeSequence();

    engine::RoutineHandle shake;
    // Written only when no shake is running.
    float restX = 0.f;
};

} // namespace Lexicrest
