#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Lexicrest
{

// One letter flying from the selected-letters box to its board cell.
class FloatingLetterUI : public engine::Behaviour
{
    ENGINE_COMPONENT(FloatingLetterUI)
public:
    engine::Ref<engine::Text> text;

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(text); }
};

} // namespace Lexicrest
