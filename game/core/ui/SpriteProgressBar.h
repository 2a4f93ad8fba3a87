#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// A bar whose filler slides in from the left along its local x: -m_MaxAxisOffset is empty, 0 full.
class SpriteProgressBar : public engine::Behaviour
{
    ENGINE_COMPONENT(SpriteProgressBar)
public:
    void Start() override { UpdateBar(currentValue); }

    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);
    void UpdateBar(float progress);

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_Filler); }

    float currentValue = 0.f;
    float m_MaxAxisOffset = 4.6f;
    engine::Ref<engine::Transform> m_Filler;
};
