#pragma once
#include "engine/events/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

// Passes the event system's pointer notifications of its object on as events, with the start
// of a drag told apart.
class UIEvents : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler
{
    ENGINE_COMPONENT(UIEvents)
public:
    using PointerEvent = engine::Event<engine::PointerEventData&>;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }

    PointerEvent onPointerDown;
    PointerEvent onPointerDragStart;
    PointerEvent onPointerDrag;
    PointerEvent onPointerUp;
    PointerEvent onPointerClick;
    bool m_Dragging = false;
};
