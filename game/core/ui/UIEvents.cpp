/*
 * Relays pointer callbacks as events; m_Dragging is cleared on press and release, so the first
 * drag step raises onPointerDragStart before onPointerDrag.
 */
#include "game/core/ui/UIEvents.h"

void UIEvents::OnPointerDown(engine::PointerEventData& eventData)
{
    m_Dragging = false;
    onPointerDown.Invoke(eventData);
}

void UIEvents::OnDrag(engine::PointerEventData& eventData)
{
    if (!m_Dragging)
        onPointerDragStart.Invoke(eventData);
    m_Dragging = true;
    onPointerDrag.Invoke(eventData);
}

void UIEvents::OnPointerUp(engine::PointerEventData& eventData)
{
    m_Dragging = false;
    onPointerUp.Invoke(eventData);
}
