#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GiftData.h"
#include "game/core/ToolUnlockData.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/ToolSkin.h"

#include <map>
#include <vector>

namespace engine
{
class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine
class GameDataController;
class ToolSkinData;
class ToolsUnlockView;

// The gift box screen's scene references.
class GiftPackViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(GiftPackViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> m_BgImage;
    // The blurred copy of the screen behind the box, shown with the box.
    engine::Ref<engine::GameObject> m_BlurScreen;
    engine::Ref<engine::GameObject> m_TopSection;
    engine::Ref<engine::GameObject> m_MidSection;
    engine::Ref<engine::GameObject> m_BottomSection;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_GetSkin;
    engine::Ref<engine::Transform> m_GiftBox;
    engine::Ref<engine::Transform> m_GiftBoxLid;
    engine::Ref<engine::Animator> m_GiftBoxAnimator;
    engine::Ref<engine::ParticleSystem> m_Confetti;
    engine::Ref<ToolsUnlockView> toolsUnlockView;
    engine::Ref<engine::Text> giftNameText;
    // Where the gifted skin is shown: the screen's 3D part, at the world origin.
    engine::Ref<engine::Transform> m_SkinStage;
};

// The gift box offered after the levels of the meta-data's gift table: for a video the box opens
// with confetti, a skin the player does not own yet (of a tool already unlocked) rises out of it
// spinning, becomes the tool's active skin at once (saved) and then flies into its cabinet slot.
//
// Note: the request latch is re-armed at each showing and when no video could be shown, so
// every gift box of a run can be opened; a press while a request is pending only logs. The
// opening runs at most once per showing and only while the screen is shown. A level listed
// twice in the table keeps its first row.
class GiftPackView : public BaseUIScreen
{
    ENGINE_COMPONENT(GiftPackView)
public:
    static constexpr const char* Placement = "rv_gift_box";
    static constexpr const char* IdleState = "GiftpackAnim";
    static constexpr const char* OpenState = "GiftpackOpenAnim";
    static constexpr engine::Vector3 SkinPosition{0.f, 1.f, -100.f};
    static constexpr float SkinScale = 5.f;

    void Initialize() override;
    void Display() override;
    void Hide() override;
    void AnimateOnOpen() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsGiftLevel(int level) const;
    // Whether the current level is a gift level; remembered in rowIndex when it is.
    bool ShowGiftPackScreen();
    // Whether an unlocked tool has a locked skin, main or sub-tool.
    bool SkinsAvailable() const;
    // true hides the two buttons; false re-arms the Get-skin button after no video was shown.
    void SetButtonStatus(bool status);
    // Whether the opening may run now (shown, not yet opened in this showing); marks it opened.
    bool BeginOpening();
    engine::Routine GiftPackOpenAnimation();
    // The gifted skin's model flies into its slot: 0 when there is none, else 2.
    int ToolToClosetTransition();
    // A locked skin of an unlocked tool, picked at random; none when there is no such skin.
    ToolSkin* PickSkinToUnlock() const;

    void GetSkinButtonPressed();
    void CloseButtonPressed();

    // Operations nothing calls.
    int CountSkinsToUnlock() const;
    bool IsToolUnlocked(int index) const;
    static bool CheckTool(int type);
    static bool CheckSkins(int type);
    static int IndexConvertor(int type);
    static int ToolIndexToToolTypeConvertor(int index);
    static bool IsSubTool(int index) { return index == 1; }
    void RewardedVideoLoaded(const std::string& msg);
    void RewardedVideoLoadFailed(const std::string& msg, int errorCode);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GiftPackViewRefs> m_Refs;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<engine::Transform> rackTransform;
    std::vector<ToolSkins> m_ToolSkins;
    int rowIndex = 0;
    engine::Ref<engine::GameObject> m_toolSkinUnlock;
    std::map<int, GiftData> m_GiftData;
    int toolIndex = -1;
    int skinIndex = -1;
    ToolSkin* selectedSkinToUnlock = nullptr;
    std::vector<ToolUnlockData> toolsUnlockDataList;
    engine::Event<> OnCloseButtonClickEvent;
    engine::Event<> OnGetSkinButtonClickEvent;
    bool _giftBoxRewardedButtonPressed = false;
    engine::Tween boxPunchSequence;

private:
    ToolSkinData* Catalogue() const;
    void ShowTool();
    void SetGetSkinColour();
    bool m_Opened = false;
};
