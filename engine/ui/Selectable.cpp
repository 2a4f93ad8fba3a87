/*
 * Turns pointer, selection and canvas group events into one visual state and fades a target
 * graphic to that state's colour. The handlers store plain flags and then call
 * EvaluateAndTransition(), which derives the state afresh through CurrentSelectionState() and
 * hands it to the virtual DoStateTransition(). The resulting state is not stored, so a handler has
 * to update its flag before it evaluates.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine
{

// A copy keeps the settings; pointer and selection state start fresh.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other), m_Interactable(other.m_Interactable), m_Transition(other.m_Transition),
      m_Colors(other.m_Colors), m_TargetGraphic(other.m_TargetGraphic)
{
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == m_Interactable)
        return;
    m_Interactable = interactable;
    // An object that can no longer be used must not keep the selection. Another object's selection
    // is left alone.
    if (!interactable)
        if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == GetGameObject())
            system->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && m_GroupsAllowInteraction;
}

void Selectable::SetTransition(Transition transition)
{
    m_Transition = transition;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_TargetGraphic = graphic;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority: a widget that is pressed, selected and hovered reports
// Pressed, then Selected after release, and Highlighted only once it is deselected with the
// pointer still over it. Disabled hides the flags without clearing them.
Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_PointerDown)
        return SelectionState::Pressed;
    if (m_HasSelection)
        return SelectionState::Selected;
    if (m_PointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::Current();
    // A call made while the event system is already changing its selection is dropped, so
    // selection changes do not nest.
    if (system && !system->AlreadySelecting())
        system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerButton::Left)
        return;
    if (IsInteractable())
        Select();
    m_PointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerButton::Left)
        return;
    m_PointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_PointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_PointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect()
{
    m_HasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect()
{
    m_HasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake()
{
    // A graphic assigned before Awake is kept; the lookup only fills an empty reference.
    if (!m_TargetGraphic)
        m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    // IsInteractable() reads this cached answer, so it has to be refreshed before the state is
    // evaluated.
    m_GroupsAllowInteraction = CanvasGroup::AllowsInteraction(*GetGameObject());
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    // A press or hover left over here would show again on the next enable. Normal goes straight to
    // DoStateTransition() because EvaluateAndTransition() does nothing for an inactive widget.
    m_PointerInside = m_PointerDown = m_HasSelection = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged()
{
    const bool allowed = CanvasGroup::AllowsInteraction(*GetGameObject());
    if (allowed == m_GroupsAllowInteraction)
        return;
    m_GroupsAllowInteraction = allowed;
    EvaluateAndTransition(true);
}

void Selectable::RemapReferences(const ReferenceRemap& remap)
{
    remap(m_TargetGraphic);
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (IsActive())
        DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = m_TargetGraphic.Get();
    if (m_Transition != Transition::ColorTint || !graphic)
        return;
    Color tint = m_Colors.normalColor;
    switch (state)
    {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = m_Colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = m_Colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = m_Colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = m_Colors.disabledColor;
        break;
    }
    graphic->CrossFadeColor(tint * m_Colors.colorMultiplier, instant ? 0.f : m_Colors.fadeDuration, true, true);
}

} // namespace engine
