#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeData.h"
#include "game/salon/decor/SaloonUpgradeGroupData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Texture2D;
} // namespace engine
struct BackgroundColors;
class CameraController;
class GameDataController;
class MainMenuView;
class SaloonDecorationGroupUpgradeButton;
class SaloonDecorationObjectsForType;
class SaloonViewRefs;
class SaloonWorldViewRefs;

// The salon decoration screen and the 3D salon it decorates. Three groups (Station, Furniture,
// Decor) are bought one level at a time for cash (Decor for diamonds in diamond-upgrade mode,
// four items a level); each level installs the next item of the group's upgrade order. After a
// paid level the group's next one can be had for a rewarded video for 12 hours, at most two
// groups at a time; the end of a day clears every window. The same component switches the
// front table, its props, the play backdrop and the chair the hair colour moves.
//
// A group whose price row has no price for its next level, or no row at all, counts as maxed.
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
    static constexpr int DecorItemsCount = 4;
    static constexpr double AdWindowSeconds = 12.0 * 3600.0;
    static constexpr int MaxGroupsInAdMode = 2;
    static constexpr const char* UpgradePlacement = "rv_saloon_upgrade";

    // Loads the groups and installs what was bought, without animation.
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Display() override;
    void Hide() override;
    void AnimateOnOpen() override {}

    // Upgrades
    void UpdateView();
    void OnUpgradeSaloonGroupClicked(int type);
    void GiveUpgradeRewardOnComplete(SaloonUpgradeGroupData& upgradeData, const SaloonDecorationGroupUpgradeData& objectsData);
    void ResetOnDayEnd();
    // true: the close button; false: the start-next-day button in its place.
    void SetBackButtonState(bool state);
    void CheckForWordGameButton();
    bool CanShowAdUpgradeForButton(int type) const;
    int GetRandomButtonIndex(int group) const;
    void LoadUpgrades();
    void SaveUpgrades() const;
    void ShowNotEnoughCashFloater();
    // Whether the group has no further level (see the class note).
    bool IsMaxed(SaloonDecorationGroupType group) const;
    std::optional<int> NextPrice(SaloonDecorationGroupType group) const;

    // The salon scene
    void ApplyUpgradesOnLoad();
    // Installs one item; with `animate` as a short show (camera flight, sparkles, sound).
    void ApplyUpgrade(const SaloonDecorationItemIndex& decorationItem, bool animate);
    void ObjectAppearAnimation(engine::GameObject& obj);
    void ObjectHideAnimation(engine::GameObject& obj);
    void InitializeWallColors();
    void SetFrontTableState(bool state);
    void SetFrontTableProps(bool state);
    void SetGameplayBackgroundState(bool state);
    // Moves the installed chair's seat under `parent` (its normal parent when none).
    void UpdateChairParent(engine::Transform* parent, bool isReseting);

    // Buttons
    void CloseButtonClicked();
    void StartDayButtonClicked();
    void WordGameButtonClicked();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<SaloonViewRefs> m_ViewRefs;
    engine::Ref<SaloonWorldViewRefs> m_WorldViewRefs;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<CameraController> m_CamController;
    engine::Ref<MainMenuView> m_mainMenuView;
    // In group order.
    std::vector<std::shared_ptr<const SaloonDecorationGroupUpgradeData>> groupUpgradeScriptables;
    std::map<SaloonDecorationGroupType, SaloonUpgradeGroupData> saloonUpgradeGroupData;
    // By wallpaper item.
    std::vector<std::shared_ptr<engine::Texture2D>> patternTextures;
    std::shared_ptr<const BackgroundColors> bgColors;
    std::shared_ptr<const BackgroundColors> floorColors;
    std::shared_ptr<const BackgroundColors> roofColors;
    int ChairIndex = 0;

private:
    SaloonDecorationGroupUpgradeButton* Button(int index) const;
    const SaloonDecorationGroupUpgradeData* Order(SaloonDecorationGroupType group) const;
    int OrderLength(SaloonDecorationGroupType group) const;
    // Items installed at level L: Decor in diamond mode four a level, every other group one.
    int ItemsAtLevel(SaloonDecorationGroupType group, int level) const;
    bool IsDiamondGroup(SaloonDecorationGroupType group) const;
    void BindUpgradeButton(int index);
    void RefreshLabels(int index);
    void CompletePaidUpgrade(int index);
    void FinishLevel(int index, bool installAnimated);
    void ShakeButton(int index);
    void OnUpgradeVideo(int index, bool watched);
    engine::Routine InstallItem(SaloonDecorationItemIndex item, bool animate);
    void ApplyWallpaper(SaloonDecorationObjectsForType& objects, int item);
    void ShowItem(engine::GameObject& object, bool animate);
};
