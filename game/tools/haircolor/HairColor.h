#pragma once
#include "engine/render3d/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/tools/paint/PaintTool.h"

#include <memory>
#include <vector>

class TextureFillProgress;

// A hair's completion share is drawn between MinValue and MaxValue; AbsoluteValue is not read.
struct ValueRange
{
    float MinValue = 0.6f;
    float MaxValue = 0.95f;
    float AbsoluteValue = 0.f;
};
// Overlay colour indexes a hair must not get.
struct ExcludedIndexes
{
    std::vector<int> indexList;
};

// The hair-colour spray. Wherever the can's nozzle points at the colourable hair, stamps go into
// the hair material's mask, which shows the level's overlay colour there. The share of the hair's
// texture painted completes the step at a target drawn per hair; above 80 % Next is offered.
// Until 5 % is painted the overlay pulses where to spray. While the can is out the salon's front
// table is hidden and the chair turns with the customer.
class HairColor : public PaintTool
{
    ENGINE_COMPONENT(HairColor)

public:
    HairColor() = default;
    HairColor(const HairColor& other);
    ~HairColor() override;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    virtual void ClearHairColor();
    virtual void TakeBrushOut();
    virtual void FireMakeupTakeoutEvent();
    virtual void ShowGuideOutline(bool /*flag*/) {}
    virtual void MoveBrush();
    virtual void UpdateProgress();
    virtual void OnProgressUpdateRecieved();

    // The overlay colour indexes left for a hair, in ascending order; all of them (logged) when
    // the exclusions leave none.
    std::vector<int> OverlayCandidates(int hairIndex) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::vector<ValueRange> VipCharacterCompletionValue;
    std::vector<ExcludedIndexes> ColorToExclude;
    std::shared_ptr<engine::Material> m_NormalHairMaterial;
    engine::Ref<engine::ParticleSystem> m_SprayParticles;
    std::shared_ptr<engine::Material> m_sprayCanMaterial;

    std::shared_ptr<engine::Material> m_HairMaterial;
    std::shared_ptr<engine::RenderTexture> m_TempMaskTexture;
    std::shared_ptr<engine::Texture2D> m_DefaultUVTexture;
    std::unique_ptr<TextureFillProgress> m_TextureProgress;
    float completionPercentage = 1.f;
    bool m_IsComplete = false;
    bool m_TutorialComplete = false;
    bool m_IncreaseSaturation = false;
    // The reset runs once per level, and not at all after a completed colouring until the next
    // level load (the coloured hair stays on the customer to the end of her level).
    bool m_CanResetMaskTexture = true;
    bool m_AlreadyReset = false;
    engine::Vector2 m_drag{0.f};
    engine::Tween tweenPos;
    engine::Tween tweenRot;

protected:
    void OnDragged(engine::Vector2 delta) override
    {
        m_drag = delta;
        AccumulateDrag(delta, 0.011f);
    }

private:
    void Spray();
    bool HitTestHair(engine::Vector3& stamp);
    void SetSprayColor();
    int HairIndex() const;
    void Pulse();
    void ChooseOverlayColor(int hairIndex);

    engine::Tween m_Pulse;
};
