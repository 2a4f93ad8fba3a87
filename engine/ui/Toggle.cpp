/*
 * Keeps an on/off value and fades a graphic to match it. Clicks and both setters end in Set, which
 * ignores a value equal to the current one, so listeners hear changes and not repeats.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine
{

Toggle::Toggle(const Toggle& other)
    : Selectable(other), m_IsOn(other.m_IsOn), m_Graphic(other.m_Graphic), m_ToggleTransition(other.m_ToggleTransition)
{
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_Graphic = graphic;
    ShowGraphic(true);
}

void Toggle::Set(bool on, bool notify)
{
    if (on == m_IsOn)
        return;
    m_IsOn = on;
    // The value is stored before the fade and the listeners, so a listener that reads IsOn sees
    // the new state, and one that sets the same value again stops at the check above.
    ShowGraphic(m_ToggleTransition == ToggleTransition::None);
    if (notify)
        onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowGraphic(bool instant)
{
    if (Graphic* graphic = m_Graphic.Get())
        graphic->CrossFadeAlpha(m_IsOn ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerButton::Left && IsActive() && IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::RemapReferences(const ReferenceRemap& remap)
{
    Selectable::RemapReferences(remap);
    remap(m_Graphic);
}

} // namespace engine
