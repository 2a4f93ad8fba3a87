#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

// An on/off switch: a click flips it; its graphic (the check mark) fades in while it is on.
class Toggle : public Selectable, public IPointerClickHandler
{
    ENGINE_COMPONENT(Toggle)
public:
    enum class ToggleTransition
    {
        None,
        Fade,
    };

    Toggle() = default;
    // A copy starts without listeners: they were added at run time for the original.
    Toggle(const Toggle& other);

    Event<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
};

} // namespace engine
