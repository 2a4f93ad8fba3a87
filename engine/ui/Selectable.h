#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

class Graphic;

// Base of the widgets a pointer works: knows whether it is interactable (itself and every
// canvas group above), whether the pointer is over it, pressing it or it is selected, and tints
// its target graphic for each of these states.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
    };
    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };
    struct ColorBlock
    {
        Color normalColor = Color::white;
        Color highlightedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
        Color pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
        Color selectedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
        Color disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
        float colorMultiplier = 1.f;
        float fadeDuration = 0.1f;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // The graphic tinted by the transition; the graphic on the same object unless set.
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void RemapReferences(const ReferenceRemap& remap) override;

protected:
    bool IsPointerDown() const { return m_PointerDown; }
    // Shows the state; derived widgets may add their own look.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool m_Interactable = true;
    bool m_GroupsAllowInteraction = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

} // namespace engine
