/*
 * Holds the links to the pop-up's parts and has no logic beyond remapping them. DayCompletedView
 * reaches them through its own reference to this component and tests a link before using it, so a
 * part may be left unset.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine
{
class BlurBackdrop;
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

// The day-complete pop-up's scene references.
class DayCompletedViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(DayCompletedViewRefs)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Text> m_CashText;
    engine::Ref<engine::Image> m_BgImage;
    // The pop-up's three bands.
    engine::Ref<engine::GameObject> m_TopSection;
    engine::Ref<engine::GameObject> m_MidSection;
    engine::Ref<engine::GameObject> m_BottomSection;
    engine::Ref<engine::Text> m_CashMultiplierText;
    engine::Ref<engine::Text> m_DayCompleteText;
    // Grows from scale 0 to 1 in 0.4 s as the first visible step.
    engine::Ref<engine::Transform> m_CashContainer;
    engine::Ref<engine::GameObject> m_CashParticle;
    engine::Ref<engine::Transform> m_RaysObject;
    // Stays hidden until the cash container has grown, then grows in 0.15 s.
    engine::Ref<engine::Transform> m_CashEffectObject;
    engine::Ref<engine::Button> m_AdCollectButton;
    engine::Ref<engine::Transform> m_SeparatorBar;
    engine::Ref<engine::Button> m_NoThanksButton;
    // Turns while the no-thanks button is held back.
    engine::Ref<engine::Transform> m_LoadingSpinner;
    // Captured on opening, but only while active and enabled.
    engine::Ref<engine::BlurBackdrop> m_BlurScreen;
    engine::Ref<engine::Transform> m_JarContainer;
    engine::Ref<engine::ParticleSystem> m_Confetti;
};
