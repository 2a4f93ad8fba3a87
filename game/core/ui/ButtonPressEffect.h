/*
 * Awake finds the button, and enabling or disabling the component adds or removes PlayEffect as
 * its click listener, so a disabled effect stays still.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

// A short shake of the button's scale on every click.
class ButtonPressEffect : public engine::Behaviour
{
    ENGINE_COMPONENT(ButtonPressEffect)
public:
    void Awake() override { m_Button = GetComponent<engine::Button>(); }
    void OnEnable() override;
    void OnDisable() override;

    void PlayEffect();

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_Button); }

    engine::Ref<engine::Button> m_Button;

private:
    // Kept between clicks so that PlayEffect can finish the previous shake.
    engine::Tween m_Shake;
};
