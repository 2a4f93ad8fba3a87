#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

// The lobby's scene references.
class MainMenuRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(MainMenuRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Button> m_StartButton;
    engine::Ref<engine::Text> m_StartBtnDayText;
    engine::Ref<engine::Button> m_UpgradeButton;
    engine::Ref<engine::Button> m_DecorateButton;
    engine::Ref<engine::Button> m_StartVIPCustomerButton;
    engine::Ref<engine::Button> m_SkipVIPCustomerButton;
    // The group shown after a completed day.
    engine::Ref<engine::GameObject> m_DayCompleteButtons;
    engine::Ref<engine::Text> m_DC_StartBtnDayText;
    engine::Ref<engine::Button> m_DC_StartButton;
    engine::Ref<engine::Button> m_DC_DecorateButton;
    // The start button's object and label.
    engine::Ref<engine::GameObject> m_StartBtn;
    engine::Ref<engine::Text> m_StartBtnText;
    // The shop-upgrade button's object and its price.
    engine::Ref<engine::GameObject> m_UpgradeBtn;
    engine::Ref<engine::Text> m_ShopUpdgradeCost;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_CurrentLevel;
    engine::Ref<engine::Text> m_NextLevel;
    // The backdrop shown behind the lobby while play starts.
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Button> m_LevelsScreenButton;
    engine::Ref<engine::Transform> UIContainer;
    // One dot per level of the day.
    std::vector<engine::Ref<engine::Image>> m_Days;
    engine::Ref<engine::GameObject> daysContainer;
    engine::Ref<engine::Text> bonusCash;
    engine::Ref<engine::GameObject> diamondsContainer;
    engine::Ref<engine::Text> bonusDiamonds;
    engine::Ref<engine::GameObject> blur;
    // The no-video message.
    engine::Ref<engine::Text> videoNotLoadedYet;
};
