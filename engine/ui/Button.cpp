/*
 * Turns left clicks and direct Press calls into onClick, provided the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine
{

void Button::Press()
{
    if (IsActive() && IsInteractable())
        onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerButton::Left)
        Press();
}

} // namespace engine
