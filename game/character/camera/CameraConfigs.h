#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

class CameraController;

// The developer panel that edits the rig's nine tuning values while the game runs: slider i
// and label i show value i (0 toolPositionOffset, 1 toolPositionFactor, 2 rotationSpeed,
// 3 maxInputRotationAngle, 4 maxRotationAngle, 5 middleAngleOfset, 6 normalZoom, 7 toolZoom,
// 8 zoomSpeed); moving a slider changes the rig at once. Nothing is stored.
class CameraConfigs : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraConfigs)
public:
    static constexpr int kValueCount = 9;

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Shows the panel when it is hidden in the hierarchy, hides it otherwise.
    void ActivationButtonClicked();
    // Throw "<index> Not Found!" outside 0..8.
    float GetValue(int index) const;
    std::string GetName(int index) const;
    // Ignores an index outside 0..8.
    void SetValue(int index, float value);
    // Slider i to v and label i to "<name> : <v>".
    void UpdateInfo(int index, float value);

    engine::Ref<engine::Button> m_ActivationButton;
    engine::Ref<engine::GameObject> m_Panel;
    std::vector<engine::Ref<engine::Slider>> m_Sliders;
    std::vector<engine::Ref<engine::Text>> m_InfosText;
    engine::Ref<CameraController> m_CameraController;

private:
    float* Field(int index) const;
};
