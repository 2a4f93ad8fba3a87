#pragma once
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <memory>
#include <vector>

namespace engine
{
class Button;
class ScrollRect;
} // namespace engine
class EyebrowLevelsRefs;

// The brush and shade panel of the free-colour eye make-up tool, inside the HUD. The feature is
// switched off (GameConst::DiyMakeUpEnabled), so in play the panel stays hidden.
class DiyMakeupView : public engine::Behaviour
{
    ENGINE_COMPONENT(DiyMakeupView)
public:
    template <class... Args> class EventClass : public engine::Event<Args...>
    {
    };

    void OnEnable() override;

    // The shade buttons of the current level's make-up set.
    void LoadData();
    // Button i below the number of shades shows shade i and answers with it; the rest are hidden
    // and answer nothing. Each call replaces a button's listeners, so a press is one event.
    void CreateMakeUpButtons(const std::vector<engine::Color>& data);
    void ShowMakeupColorButtonHighlight(int index);
    void SelectBrushButton(int index);
    // Raise (0, i) for a shade and (1, i) for a brush.
    void MakeUpColorButtonClicked(int index);
    void MakeUpBrushButtonClicked(int index);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<const EyebrowLevelsRefs> m_LevelsData;
    engine::Ref<engine::Transform> m_MakeUpBrushesContainer;
    engine::Ref<engine::ScrollRect> m_MakeUpColorScrollRect;
    engine::Ref<engine::Transform> m_SelectedMakeUpColorHighlight;
    engine::Ref<engine::Transform> m_MakeUpColorsContainer;
    engine::Ref<engine::GameObject> m_LastMakeupBrushIcon;
    std::vector<engine::Ref<engine::Button>> m_MakeupColorButtons;
    std::vector<engine::Ref<engine::Button>> m_MakeupBrushTypeButtons;
    // (type, index): 0 a shade, 1 a brush.
    EventClass<int, int> m_ToolMenuButtonClicked;
};
