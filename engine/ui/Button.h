#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

// Runs onClick when it is clicked while interactable.
class Button : public Selectable, public IPointerClickHandler
{
    ENGINE_COMPONENT(Button)
public:
    Button() = default;
    // A copy starts without listeners: they were added at run time for the original.
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    // Clicks the button as a pointer would.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
