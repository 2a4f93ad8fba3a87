#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

// The scene references of a screen that is created at run time: the screen takes its root
// (this object) and its panel from here.
class BaseUIScreenRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(BaseUIScreenRefs)
public:
    // Empty when this object's transform is not a rect transform.
    engine::RectTransform* rectTransform() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_UiContainer); }

    engine::Ref<engine::RectTransform> m_UiContainer;
};
