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
class RectTransform;
class Text;
} // namespace engine
class AdsFreeTimerUI;
class CashAnimation;

// The lobby's scene references, in the order the scene authors them.
class MainMenuRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(MainMenuRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Button> m_StartButton;
    engine::Ref<engine::Text> m_StartBtnDayText;
    engine::Ref<engine::Button> m_WordGameButton;
    engine::Ref<engine::Button> m_UpgradeButton;
    engine::Ref<engine::Button> m_DecorateButton;
    engine::Ref<engine::Button> m_StartVIPCustomerButton;
    engine::Ref<engine::Button> m_SkipVIPCustomerButton;
    // The group shown after a completed day.
    engine::Ref<engine::GameObject> m_DayCompleteButtons;
    engine::Ref<engine::Text> m_DC_StartBtnDayText;
    engine::Ref<engine::Button> m_SettingsButton;
    engine::Ref<engine::Button> m_ToolsButton;
    engine::Ref<engine::Button> m_DC_StartButton;
    engine::Ref<engine::Button> m_DC_DecorateButton;
    engine::Ref<engine::Button> m_ToolsCabinetCloseButton;
    engine::Ref<engine::Button> m_GalleryButton;
    engine::Ref<engine::Transform> m_CharactersContainer;
    engine::Ref<engine::Text> m_SpeechBubbleText;
    engine::Ref<engine::GameObject> m_DialoguePopUp;
    // The start button's object and label.
    engine::Ref<engine::GameObject> m_StartBtn;
    engine::Ref<engine::Text> m_StartBtnText;
    // The shop-upgrade button's object, the arrow over the decorate button.
    engine::Ref<engine::GameObject> m_UpgradeBtn;
    engine::Ref<engine::RectTransform> m_UpgradeButtonArrow;
    engine::Ref<engine::GameObject> m_FreeStyleBtn;
    // The walking customer's shadow on the floor.
    engine::Ref<engine::Transform> m_Shadow;
    engine::Ref<engine::Text> m_ShopUpdgradeCost;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_FloaterText;
    engine::Ref<engine::Text> m_CurrentLevel;
    engine::Ref<engine::Text> m_NextLevel;
    engine::Ref<engine::Image> m_Flash;
    // The backdrop shown behind the lobby while play starts.
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Transform> CharacterPlaceHolder;
    engine::Ref<engine::Button> m_LevelsScreenButton;
    engine::Ref<engine::GameObject> tutorialHand;
    engine::Ref<engine::Transform> UIContainer;
    // One dot per level of the day, each under a parent of its own.
    std::vector<engine::Ref<engine::Image>> m_Days;
    engine::Ref<CashAnimation> m_CashAnimation;
    engine::Ref<engine::GameObject> daysContainer;
    // The VIP offer: the shine stripe on the serve button, the bonuses, banners, logo and rays.
    engine::Ref<engine::Transform> m_VIPButtonShine;
    engine::Ref<engine::Text> bonusCash;
    engine::Ref<engine::GameObject> diamondsContainer;
    engine::Ref<engine::Text> bonusDiamonds;
    engine::Ref<engine::Transform> vipBannerLeft;
    engine::Ref<engine::Transform> vipBannerRight;
    engine::Ref<engine::Image> vipLogo;
    engine::Ref<engine::Transform> rays;
    engine::Ref<engine::GameObject> blur;
    // The no-video message, on the top overlay outside the lobby's root.
    engine::Ref<engine::Text> videoNotLoadedYet;
    engine::Ref<AdsFreeTimerUI> adsFreeTimerUI;
};
