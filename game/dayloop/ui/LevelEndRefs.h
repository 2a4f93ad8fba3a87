/*
 * Holds the links to the parts of the level-end post and no behaviour beyond remapping them.
 * LevelEndView reads them through its own link to this object, testing most parts before use, and
 * decides when each one is shown.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class Button;
class Image;
class ParticleSystem;
class RawImage;
class Text;
} // namespace engine
class CashAnimation;
class GameDataController;
class GiftPackView;
class LevelEndToolProgressBarView;
class ToolsUnlockView;
namespace engine
{
class Animator;
}

// The level-end post's scene references.
class LevelEndRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelEndRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The confetti plays for each post, the money shower only on a VIP level;
    // LevelEndView::ClearEffects stops both.
    engine::Ref<engine::ParticleSystem> m_ConffetiParticle;
    engine::Ref<engine::ParticleSystem> m_MoneyShowerParticle;
    engine::Ref<engine::GameObject> m_InstaPost;
    // The before and after photographs.
    engine::Ref<engine::RawImage> initialImage;
    engine::Ref<engine::RawImage> finalImage;
    // Hidden while the post builds up and shown as its last part.
    engine::Ref<engine::Button> m_DoneButton;
    engine::Ref<engine::Button> m_CollectButton;
    engine::Ref<engine::Button> m_AdsButton;
    engine::Ref<engine::Text> m_DayText;
    engine::Ref<engine::Text> m_TotalLikes;
    // Carries the same level reward as m_EarneCashText and m_VIPEarnedCashText.
    engine::Ref<engine::Text> m_NormalCashText;
    engine::Ref<engine::Text> m_RewardMultiplierText;
    engine::Ref<engine::Text> m_RewardCashText;
    engine::Ref<engine::Text> m_InstaName;
    engine::Ref<engine::Text> m_InstaComment;
    // The smiley above the post; its "AnimationType" 3 is the happy state.
    engine::Ref<engine::Animator> m_Smiley;
    engine::Ref<engine::Image> m_Flash;
    // A blurred copy of the frame behind the post (it captures when shown), or the plain backdrop
    // on devices that do without.
    engine::Ref<engine::GameObject> m_BlurScreen;
    engine::Ref<engine::GameObject> m_NonBlurScreen;
    // Shown only on a level that is not VIP, and not once there is no skin left to unlock.
    engine::Ref<LevelEndToolProgressBarView> m_ToolProgressView;
    // The tag for a plain level; m_VIPCashTag takes its place on a VIP one.
    engine::Ref<engine::GameObject> m_CashTag;
    engine::Ref<engine::Text> m_EarneCashText;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::GameObject> m_contextualText;
    engine::Ref<GiftPackView> m_GiftPackView;
    engine::Ref<GameDataController> m_GameData;
    engine::Ref<ToolsUnlockView> m_ToolsUnlock;
    engine::Ref<CashAnimation> m_CashAnimation;
    engine::Ref<engine::GameObject> vipBonusCashContainer;
    engine::Ref<engine::Transform> bonusCashBanner;
    // Level reward plus bonus, without a dollar sign; hidden when the diamond text below is used
    // instead.
    engine::Ref<engine::Text> totalCashEarnedFromVIPCustomer;
    engine::Ref<engine::Text> diamondsEarnedFromVIPCustomer;
    // Spins without end once started, until its tween is killed.
    engine::Ref<engine::Transform> rays;
    engine::Ref<engine::GameObject> m_VIPCashTag;
    engine::Ref<engine::Text> m_VIPEarnedCashText;
    engine::Ref<engine::Text> m_VIPCustomerBonusCashText;
    engine::Ref<engine::GameObject> magazineCoverContainer;
};
