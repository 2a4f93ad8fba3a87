/*
 * Ties the sliders and texts under this object to nine tuning values of a camera controller found
 * among its parents. A slider's place in the child search is the index that picks its field, name
 * and text. Start fills the lists, shows the current values and then listens; after that, a slider
 * change writes the field and refreshes the display.
 */
#include "game/character/camera/CameraConfigs.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/character/camera/CameraController.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace
{
// The order must match the pointer table in Field, since one index reads both: 6 is normalZoom in
// each. Reordering just one would label a slider with another field's name.
constexpr std::array<const char*, CameraConfigs::kValueCount> kNames = {
    "toolPositionOffset", "toolPositionFactor", "rotationSpeed", "maxInputRotationAngle", "maxRotationAngle",
    "middleAngleOfset",   "normalZoom",         "toolZoom",      "zoomSpeed"};

std::runtime_error NotFound(int index)
{
    return std::runtime_error(std::to_string(index) + " Not Found!");
}

// The shortest text that reads back as the same float: 1.8 as "1.8".
std::string Shortest(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // The fallback prints six decimals, 1.800000 for 1.8.
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
} // namespace

float* CameraConfigs::Field(int index) const
{
    // The result points into the live controller, so a write through it changes the camera's
    // setting directly. Null stands for a missing controller or an index out of range.
    CameraController* rig = m_CameraController.Get();
    if (!rig || index < 0 || index >= kValueCount)
        return nullptr;
    float* fields[kValueCount] = {&rig->toolPositionOffset, &rig->toolPositionFactor,    &rig->rotationSpeed,
                                  &rig->maxInputRotationAngle, &rig->maxRotationAngle,   &rig->middleAngleOfset,
                                  &rig->normalZoom,           &rig->toolZoom,            &rig->zoomSpeed};
    return fields[index];
}

void CameraConfigs::Start()
{
    m_Sliders.clear();
    m_InfosText.clear();
    for (engine::Slider* slider : GetGameObject()->GetComponentsInChildren<engine::Slider>(true))
        m_Sliders.emplace_back(slider);
    for (engine::Text* text : GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        m_InfosText.emplace_back(text);
    m_CameraController = GetGameObject()->GetComponentInParent<CameraController>(true);
    if (m_ActivationButton)
        m_ActivationButton->onClick.AddListener([this] { ActivationButtonClicked(); });
    for (int i = 0; i < int(m_Sliders.size()); ++i)
    {
        // The current value is shown before the listener below is added, so this first update does
        // not come back through it as a change.
        if (i < kValueCount && m_CameraController)
            UpdateInfo(i, GetValue(i));
        // The index is captured by value, so each slider keeps its own after the loop has moved
        // on.
        m_Sliders[size_t(i)]->onValueChanged.AddListener([this, i](float value) {
            SetValue(i, value);
            UpdateInfo(i, value);
        });
    }
}

void CameraConfigs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_ActivationButton);
    remap(m_Panel);
    for (auto& slider : m_Sliders)
        remap(slider);
    for (auto& text : m_InfosText)
        remap(text);
    remap(m_CameraController);
}

void CameraConfigs::ActivationButtonClicked()
{
    if (m_Panel)
        m_Panel->SetActive(!m_Panel->ActiveInHierarchy());
}

float CameraConfigs::GetValue(int index) const
{
    // A bad index throws, whereas a missing controller reads as 0. SetValue, by contrast, ignores
    // both.
    if (index < 0 || index >= kValueCount)
        throw NotFound(index);
    const float* field = Field(index);
    return field ? *field : 0.f;
}

std::string CameraConfigs::GetName(int index) const
{
    if (index < 0 || index >= kValueCount)
        throw NotFound(index);
    return kNames[size_t(index)];
}

void CameraConfigs::SetValue(int index, float value)
{
    if (float* field = Field(index))
        *field = value;
}

void CameraConfigs::UpdateInfo(int index, float value)
{
    // Sliders and texts are bounded separately, so having fewer texts than sliders only leaves
    // some values without a label.
    if (index >= 0 && index < int(m_Sliders.size()) && m_Sliders[size_t(index)])
        m_Sliders[size_t(index)]->SetValue(value);
    // Index 6 at 1.8 reads "normalZoom : 1.8".
    if (index >= 0 && index < int(m_InfosText.size()) && m_InfosText[size_t(index)])
        m_InfosText[size_t(index)]->SetText(GetName(index) + " : " + Shortest(value));
}
