#pragma once
#include "engine/events/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

// A two-state button (music, sound, haptics switches): each click flips it, and exactly one of
// its two views shows the state.
class SwitchButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SwitchButton)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Switch() const { return m_Switch; }
    // Shows the state and tells the listeners.
    void SetSwitch(bool on);
    // Shows a stored state without telling anyone (screens opening).
    void SetInitialState(bool on);
    void UpdateState();
    void Reset();
    void OnButtonClicked() { SetSwitch(!m_Switch); }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    bool m_Switch = false;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::GameObject> m_EnabledView;
    engine::Ref<engine::GameObject> m_DisabledView;
    engine::Event<> OnStateChange;
};
