#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/tween/Sequence.h"

#include <memory>

// A hair with transplant, cut, dye and style states, each a progress from 0 to 1 that drives the
// raw hair's texture scale, its colour and the final hair's cut-off. Cutting needs a complete
// transplant first.
class CharacterHairView : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterHairView)

public:
    void SetTransplantProgress(float value, bool silentUpdate);
    void SetCuttingProgress(float value, bool silentUpdate);
    void SetHairColor(float value, bool silentUpdate);
    void SetStyleProgress(float value, bool silentUpdate);
    // 8 particles for 10, 3 for 1, 30 for any other value.
    void EmitHairParticle(int cellAddMultiplier);
    void UpdateColor();

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_HairParticle); }

    engine::Ref<engine::ParticleSystem> m_HairParticle;
    std::shared_ptr<engine::Material> m_RawMaterial;
    std::shared_ptr<engine::Material> m_FinalMaterial;
    std::shared_ptr<engine::Material> m_ParticleMaterial;
    engine::Color m_StartColor = engine::Color::white;
    engine::Color m_BleachColor = engine::Color::white;
    engine::Color m_FinalColor = engine::Color::white;
    engine::Color m_HairColor = engine::Color::white;
    float m_AlphaColor = 1.f;
    float m_InitialAlpha = 1.f;
    engine::Vector2 m_RawForm{1.f, 15.f};
    engine::Vector2 m_HairLengthRange{100.f, 2.f};
    float m_HairCutLength = 2.5f;
    float m_TransplantProgress = 0.f;
    float m_CuttingProgress = 0.f;
    float m_DyeProgress = 0.f;
    float m_StyleProgress = 0.f;
    engine::Sequence transplantSequence;

private:
    void SetTransplantLook(float value);
    void ApplyRawForm();
    void SetHairAlpha(float alpha);
};
