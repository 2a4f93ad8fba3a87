#pragma once
#include "engine/render3d/Renderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/assets/DiyMakeupData.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/tools/paint/PaintTool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class CharacterEyesControls;
class EyeMakeUpBlending;
class EyeMakeUpProgress;
class SpriteProgressBar;

// The free-colour eye make-up, in the eye-shadow step's place when DIY make-up is switched on.
// The player picks a brush and a shade from the HUD's menu, holds the finger on the face until a
// short bar fills and then paints freely inside the level's eye region. Stamps fade out as set
// per brush, while what the mask camera sees (the accumulated skin on its canvas, and the
// stamps) is blended a quarter of the way into that skin every 0.06 s, so the paint stays. The
// face shows the mask camera's picture (_Details1Texture) where the eye region (_Mask1) is red.
// Every lift of a touch that began on the face shows Next and completes the step; there is no
// coverage target.
class DiyEyeMakeUp : public PaintTool
{
    ENGINE_COMPONENT(DiyEyeMakeUp)

public:
    DiyEyeMakeUp() = default;
    DiyEyeMakeUp(const DiyEyeMakeUp& other);
    ~DiyEyeMakeUp() override;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool /*status*/) override {}
    virtual void ClearMakeUp();
    virtual void UpdateProgress();
    virtual void OnProgressUpdateRecieved();

    // The HUD's menu: the brush (only its model shows, the circle takes its size) and the shade.
    void SetMakeupBrush(int index);
    void SetMakeUpSprite(int index);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Authored: the parent of the brush models, the brushes and masks, the tip's material, the
    // canvas under the mask camera, the bar, the face overlay (may be absent).
    engine::Ref<engine::Transform> m_ToolModel;
    std::shared_ptr<const DiyMakeupData> m_BrushesData;
    std::shared_ptr<engine::Material> m_MakeUpBrushTipMaterial;
    engine::Ref<engine::SpriteRenderer> m_CanvasBaseSkin;
    engine::Ref<SpriteProgressBar> m_ProgressBar;
    engine::Ref<engine::Renderer> m_FaceGuide;
    // Authored until the first level gives the customer's.
    std::shared_ptr<engine::Material> m_MakeUpMaterial;
    std::shared_ptr<engine::Texture2D> m_DefaultSkinTexture;

    DiyMakeUpBrush m_CurrentBrush;
    std::shared_ptr<engine::Texture2D> m_DefaultUVTexture;
    std::shared_ptr<engine::Texture2D> m_TempSkinTexture;
    std::shared_ptr<engine::Texture2D> m_NewSkinTexture;
    MakeUpData m_MakeUpData;
    std::unique_ptr<EyeMakeUpBlending> m_EyeMakeUpBlending;
    std::unique_ptr<EyeMakeUpProgress> m_SidesProgress;
    std::array<bool, 2> m_SideCompleted{false, false};
    engine::Ref<CharacterEyesControls> eyesControls;
    int maskIndex = 0;
    engine::Tween tweenRot;
    // The touch began outside the interface.
    bool isValidTouch = false;

protected:
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, 0.0125f); }

private:
    void TakeBrushIn();
    // `completes`: the lift of a touch that began on the face shows Next and ends the step.
    void TakeBrushOut(bool completes);
    void MoveBrush();
    void ApplyMakeUp(bool applyMakeup);
    void Paint(const engine::Vector3& position);
    bool HitTestUVPosition(engine::Vector3& uvWorldPosition) const;
    void ApplyBlendTexture(std::span<std::uint8_t> finalTexture);
    void CopySkin(const std::shared_ptr<engine::Texture2D>& into) const;
    void ShowBar(bool show);
    void FinishBlends();

    engine::Quaternion m_RestRotation{1.f, 0.f, 0.f, 0.f};
};
