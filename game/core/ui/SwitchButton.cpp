/*
 * Keeps an on/off state and shows one of two views to match it. The click listener is attached
 * only while the component is enabled.
 */
#include "game/core/ui/SwitchButton.h"

void SwitchButton::Awake()
{
    if (!m_Button)
        m_Button = GetComponent<engine::Button>();
    UpdateState();
}

void SwitchButton::OnEnable()
{
    if (m_Button)
        m_Button->onClick.Add(this, &SwitchButton::OnButtonClicked);
}

void SwitchButton::OnDisable()
{
    if (m_Button)
        m_Button->onClick.Remove(this, &SwitchButton::OnButtonClicked);
}

void SwitchButton::SetSwitch(bool on)
{
    m_Switch = on;
    UpdateState();
    // Raised last, so listeners find the state and the views already changed; it is raised even
    // when the value stays the same.
    OnStateChange.Invoke();
}

// Sets state and views without raising OnStateChange, which also makes Reset silent.
void SwitchButton::SetInitialState(bool on)
{
    m_Switch = on;
    UpdateState();
}

void SwitchButton::UpdateState()
{
    if (m_EnabledView)
        m_EnabledView->SetActive(m_Switch);
    if (m_DisabledView)
        m_DisabledView->SetActive(!m_Switch);
}

void SwitchButton::Reset() { SetInitialState(false); }

void SwitchButton::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Button);
    remap(m_EnabledView);
    remap(m_DisabledView);
}
