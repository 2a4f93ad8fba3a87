/*
 * Shows dental treatment by turning progress into blend shape weights and material values. Each
 * treatment setter applies its look at once and, unless silent, starts a shine. A shine shows its
 * object, sweeps a highlight through the material and hides the object at the end; teeth and
 * braces have separate tweens, so both can run together.
 */
#include "game/character/teeth/CharacterTeeth.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/TweenExt.h"

namespace
{
void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

void CharacterTeeth::Awake()
{
    if (m_TeethMaterial)
    {
        // Full strength matches state 0 of the cavity and plaque setters, which lower these values
        // as treatment advances.
        m_TeethMaterial->SetFloat("_Detail1Strength", 1.f);
        m_TeethMaterial->SetFloat("_Detail2Strength", 1.f);
    }
    Show(m_TeethShineObject, false);
    Show(m_BraceShineObject, false);
}

void CharacterTeeth::RemapReferences(const engine::ReferenceRemap& remap)
{
    for (auto& renderer : m_TeethMeshRenderers)
        remap(renderer);
    remap(m_TeethShineObject);
    remap(m_BraceShineObject);
}

void CharacterTeeth::SetBlendShapeWeight(int index, float weight)
{
    for (const auto& renderer : m_TeethMeshRenderers)
        if (renderer)
            renderer->SetBlendShapeWeight(index, weight);
}

void CharacterTeeth::SetTeethAlignment(float state, bool silentUpdate)
{
    // Blend shape weights run from 0 to 100 and fall as the teeth straighten: a state of 0.25
    // gives 75.
    SetBlendShapeWeight(kMisalignmentShape, (1.f - state) * 100.f);
    SetBracesState(state);
    if (!silentUpdate)
        PlayTeethBracesShine();
}

void CharacterTeeth::SetBracesState(float state)
{
    // The cut-off falls from 1 to 0 by the middle state and climbs back to 1: both 0.25 and 0.75
    // give 0.5.
    if (m_BracesMaterial)
        m_BracesMaterial->SetFloat("_AlphaCutoff", state <= 0.5f ? 1.f - 2.f * state : (state - 0.5f) * 2.f);
}

void CharacterTeeth::SetTeethCavity(float state, bool silentUpdate)
{
    if (m_TeethMaterial)
        m_TeethMaterial->SetFloat("_Detail1Strength", 1.f - state);
    // Moves opposite to the detail strength: at state 1 the detail is 0 and this shape is at 100.
    SetBlendShapeWeight(kCavityShape, state * 100.f);
    if (!silentUpdate)
        PlayTeethShine();
}

void CharacterTeeth::SetTeethPlaque(float state, bool silentUpdate)
{
    if (m_TeethMaterial)
        m_TeethMaterial->SetFloat("_Detail2Strength", 1.f - state);
    if (!silentUpdate)
        PlayTeethShine();
}

// Flossing changes no shape or material value of the teeth; its only effect is the shine.
void CharacterTeeth::SetTeethFlossing(float /*state*/, bool silentUpdate)
{
    if (!silentUpdate)
        PlayTeethShine();
}

void CharacterTeeth::SetMouthCloseState(float weight)
{
    // Passed on unscaled, so callers give a blend shape weight here, not a state from 0 to 1.
    SetBlendShapeWeight(kMouthClosingShape, weight);
}

engine::Tween CharacterTeeth::Sweep(const std::shared_ptr<engine::Material>& material,
                                    const engine::Ref<engine::GameObject>& shown)
{
    // The tween holds the material weakly so as not to keep it alive. If the material is gone, the
    // steps do nothing but completion still hides the object.
    std::weak_ptr<engine::Material> weak = material;
    return TweenExt::DOFloat(this, 0.f, 1.f, kShineSeconds,
                             [weak](float location) {
                                 if (auto live = weak.lock())
                                     live->SetFloat("_ShineLocation", location);
                             })
        .OnComplete([shown] { Show(shown, false); });
}

void CharacterTeeth::PlayTeethShine()
{
    Show(m_TeethShineObject, true);
    // Stops the earlier sweep, which would otherwise write the same location and hide the object
    // partway through the new one.
    shineTween.Kill();
    shineTween = Sweep(m_TeethShineMaterial, m_TeethShineObject);
}

void CharacterTeeth::PlayTeethBracesShine()
{
    bracesShineTween.Kill();
    Show(m_BraceShineObject, true);
    bracesShineTween = Sweep(m_TeethBracesShineMaterial, m_BraceShineObject);
}
