/*
 * Start greys the renderer's first shared material, and AnimateMaterial loops it towards a darker
 * grey; everything drawn with that material pulses too.
 */
#include "game/tools/nails/ExtraNailAnimation.h"

#include "engine/render3d/RenderTweens.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace
{
constexpr float kInitialValue = 0.56f;
// Times the initial grey: about half grey.
constexpr float kDarkerValue = 0.89285713f;
// One direction only: there and back takes two seconds.
constexpr float kPulseSeconds = 1.f;
} // namespace

// The loop has no end of its own, so it has to be killed with the component.
ExtraNailAnimation::~ExtraNailAnimation()
{
    if (m_Material)
        engine::Tweens::Kill(m_Material.get());
}

void ExtraNailAnimation::Start()
{
    m_InitialColor = engine::Color::HSVToRGB(0.f, 0.f, kInitialValue, true);
    if (engine::Renderer* renderer = GetGameObject()->GetComponent<engine::Renderer>(); renderer && !renderer->SharedMaterials().empty())
        m_Material = renderer->SharedMaterials().front();
    if (m_Material)
        m_Material->SetColor(m_InitialColor);
    AnimateMaterial();
}

void ExtraNailAnimation::AnimateMaterial()
{
    if (!m_Material)
        return;
    // Kill, then recolour: a restart in mid-pulse would otherwise take a darkened colour as its
    // bright end. The darker end is 0.56 * 0.893, about 0.5.
    engine::Tweens::Kill(m_Material.get());
    m_Material->SetColor(m_InitialColor);
    const engine::Color darker = m_InitialColor * engine::Color::HSVToRGB(0.f, 0.f, kDarkerValue, true);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOColor(*m_Material, darker, kPulseSeconds).SetEase(engine::Ease::InOutQuad));
    // Makes the material the key by which both Kill calls find this sequence.
    sequence.SetTarget(m_Material.get());
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
}
