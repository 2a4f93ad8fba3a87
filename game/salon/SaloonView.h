#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ui/BaseUIScreen.h"

#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
}
class CameraController;
class GameDataController;
class MainMenuView;
class SaloonViewRefs;
class SaloonWorldViewRefs;

// The salon decoration screen and the switches of the 3D salon set: the front table and its
// props, the backdrop behind the customer during play, the chair the hair spray moves. The
// decoration groups and their upgrades come with the decoration screen itself.
class SaloonView : public BaseUIScreen
{
    ENGINE_COMPONENT(SaloonView)
public:
    // A plain list of textures: the level art's lipstick shades per customer type.
    struct TexturesList
    {
        std::vector<std::shared_ptr<engine::Texture2D>> textures;
    };

    static constexpr float BackgroundFadeSeconds = 1.f;

    void OnEnable() override;
    void OnDisable() override;
    void Display() override;
    void Hide() override;
    void AnimateOnOpen() override {}

    // Clears the advert-upgrade windows for the new day (the groups come with the decoration).
    void ResetOnDayEnd();
    // true: the close button; false: the start-next-day button in its place.
    void SetBackButtonState(bool state);

    void SetFrontTableState(bool state);
    void SetFrontTableProps(bool state);
    void SetGameplayBackgroundState(bool state);
    // Moves the customer chair under `parent` (its normal parent when none), for the hair spray.
    void UpdateChairParent(engine::Transform* parent, bool isReseting);

    void CloseButtonClicked();
    void StartDayButtonClicked();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<SaloonViewRefs> m_ViewRefs;
    engine::Ref<SaloonWorldViewRefs> m_WorldViewRefs;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<CameraController> m_CamController;
    engine::Ref<MainMenuView> m_mainMenuView;
};
