/*
 * Turns the progress of each hair treatment into texture scale, colour and cut-off on shared
 * materials. The setters first change m_RawForm or m_HairColor, then ApplyRawForm and UpdateColor
 * push those to the materials. Stored progress gates later steps: a cut needs a full transplant,
 * and the raw hair is styled only after a full cut.
 */
#include "game/character/outfit/CharacterHairView.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/TweenExt.h"

using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

void CharacterHairView::SetTransplantLook(float value)
{
    // With the default range the scale falls from 100 to 2, so a value of 0.5 gives 51.
    m_RawForm.y = Lerp(m_HairLengthRange.x, m_HairLengthRange.y, Clamp01(value));
    ApplyRawForm();
}

void CharacterHairView::ApplyRawForm()
{
    if (m_RawMaterial)
        m_RawMaterial->SetMainTextureScale(m_RawForm);
}

void CharacterHairView::SetHairAlpha(float alpha)
{
    // Kept twice because SetHairColor rebuilds m_HairColor from a mix and takes the alpha back
    // from m_AlphaColor.
    m_HairColor.a = alpha;
    m_AlphaColor = alpha;
}

void CharacterHairView::SetTransplantProgress(float value, bool silentUpdate)
{
    if (silentUpdate)
        SetTransplantLook(value);
    else
    {
        // A sequence still running would go on writing the same texture scale as the new one.
        transplantSequence.Kill();
        const float old = m_TransplantProgress;
        auto look = [this](float x) { SetTransplantLook(x); };
        // The first leg aims past the value by an amount that shrinks as the value grows: 0.06 at
        // 0, about 0.03 at 0.5 and 0.00001 at 1.
        transplantSequence = engine::Tweens::Sequence()
                                 .Append(TweenExt::DOFloat(this, old, value + (0.06f - 0.05999f * Clamp01(value)), 0.1f, look))
                                 .Append(TweenExt::DOFloat(this, old, value, 0.1f, look))
                                 .SetTarget(this);
    }
    // Stored at once, not when the tween ends, so a cut requested straight after a full transplant
    // is accepted.
    m_TransplantProgress = value;
    SetHairAlpha(value > 0.f ? 1.f : m_InitialAlpha);
    UpdateColor();
}

void CharacterHairView::SetCuttingProgress(float value, bool silentUpdate)
{
    if (m_TransplantProgress < 1.f)
    {
        engine::Debug::Log("Transplant Needed");
        return;
    }
    if (!silentUpdate)
        EmitHairParticle(1);
    m_CuttingProgress = value;
    // Starts from the length a full transplant ends at: by default 2 to 2.5, so 2.25 halfway.
    m_RawForm.y = Lerp(m_HairLengthRange.y, m_HairCutLength, Clamp01(value));
    ApplyRawForm();
}

void CharacterHairView::SetHairColor(float value, bool /*silentUpdate*/)
{
    // m_DyeProgress still holds the previous call's value here, so that value picks the colour
    // pair.
    const engine::Color from = m_DyeProgress <= 0.5f ? m_StartColor : m_BleachColor;
    const engine::Color to = m_DyeProgress <= 0.5f ? m_BleachColor : m_FinalColor;
    const engine::Color mixed = engine::Color::Lerp(from, to, Clamp01(value));
    m_HairColor = engine::Color(mixed.r, mixed.g, mixed.b, m_AlphaColor);
    m_DyeProgress = value;
    UpdateColor();
}

void CharacterHairView::SetStyleProgress(float value, bool silentUpdate)
{
    if (m_CuttingProgress >= 1.f)
    {
        m_StyleProgress = value;
        SetHairAlpha(1.f - value);
        UpdateColor();
        m_RawForm.y = Lerp(m_HairLengthRange.y, 8.f, Clamp01(value));
        ApplyRawForm();
    }
    // Runs even when the cut is incomplete. The cut-off falls from 1 to 0.65, passing 0.825 at
    // 0.5.
    if (m_FinalMaterial)
        m_FinalMaterial->SetFloat("_AlphaCutoff", 1.f - 0.35f * Clamp01(value));
    if (!silentUpdate)
        EmitHairParticle(1);
}

void CharacterHairView::EmitHairParticle(int cellAddMultiplier)
{
    const int count = cellAddMultiplier == 10 ? 8 : cellAddMultiplier == 1 ? 3 : 30;
    if (engine::ParticleSystem* particle = m_HairParticle.Get())
        particle->Emit(count);
}

void CharacterHairView::UpdateColor()
{
    if (m_RawMaterial)
        m_RawMaterial->SetColor("_Color", m_HairColor);
    if (m_ParticleMaterial)
        m_ParticleMaterial->SetColor("_TintColor", m_HairColor);
}
