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

// The level-end post's scene references.
class LevelEndRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelEndRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::ParticleSystem> m_ConffetiParticle;
    engine::Ref<engine::ParticleSystem> m_MoneyShowerParticle;
    engine::Ref<engine::GameObject> m_InstaPost;
    // The before and after photographs.
    engine::Ref<engine::RawImage> initialImage;
    engine::Ref<engine::RawImage> finalImage;
    engine::Ref<engine::Button> m_DoneButton;
    engine::Ref<engine::Button> m_CollectButton;
    engine::Ref<engine::Button> m_AdsButton;
    engine::Ref<engine::Text> m_DayText;
    engine::Ref<engine::Text> m_TotalLikes;
    engine::Ref<engine::Text> m_NormalCashText;
    engine::Ref<engine::Text> m_InstaName;
    engine::Ref<engine::Text> m_InstaComment;
    engine::Ref<engine::Image> m_Flash;
    // The plain backdrop behind the post (the blurred copy of the frame comes with the blur effect).
    engine::Ref<engine::GameObject> m_BlurScreen;
    engine::Ref<engine::GameObject> m_NonBlurScreen;
    engine::Ref<engine::GameObject> m_CashTag;
    engine::Ref<engine::Text> m_EarneCashText;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::GameObject> m_contextualText;
    engine::Ref<CashAnimation> m_CashAnimation;
    engine::Ref<engine::GameObject> vipBonusCashContainer;
    engine::Ref<engine::Transform> bonusCashBanner;
    engine::Ref<engine::Text> totalCashEarnedFromVIPCustomer;
    engine::Ref<engine::GameObject> m_VIPCashTag;
    engine::Ref<engine::Text> m_VIPEarnedCashText;
    engine::Ref<engine::Text> m_VIPCustomerBonusCashText;
    engine::Ref<engine::GameObject> magazineCoverContainer;
};
