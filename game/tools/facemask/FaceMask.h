#pragma once
#include "engine/render3d/BendModifier.h"
#include "engine/render3d/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/tools/paint/PaintTool.h"

#include <memory>
#include <string_view>

class TextureFillProgress;

// The face mask against pimples, in two phases. Cream: the tube paints the level's mask art onto
// the face-mask object (its material's _Mask) until 85 % of the art is covered; then the whole
// mask shows, the pimples go and the mask dries in 1.5 s. Peel: the player grabs the dried mask
// and pulls it off along (2, 1); the bend follows the pull until it tears off and the step is
// done. A hand shows how to peel until the player has done it once.
class FaceMask : public PaintTool
{
    ENGINE_COMPONENT(FaceMask)

public:
    FaceMask() = default;
    FaceMask(const FaceMask& other);
    ~FaceMask() override;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    virtual void ClearFaceMask();
    virtual void UpdateProgress();
    virtual void OnProgressUpdateRecieved();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    static constexpr std::string_view TutorialKey = "FaceMaskTutorial";
    static bool IsFaceMaskTutorialCompleted();

    engine::Ref<engine::Renderer> m_FaceGuide;
    engine::Ref<engine::GameObject> m_ClosedTube;
    engine::Ref<engine::GameObject> m_OpenTube;
    engine::Ref<engine::GameObject> creamObject;
    engine::Ref<engine::Transform> creamBone;
    std::shared_ptr<engine::Material> creamMaterial;
    engine::Ref<engine::Transform> hand;

    std::shared_ptr<engine::Material> m_FaceMaskMaterial;
    std::shared_ptr<engine::Material> _makeupMaterial;
    std::shared_ptr<engine::Texture2D> m_DefaultUVTexture;
    std::unique_ptr<TextureFillProgress> m_TextureProgress;
    bool isApplyFaceMaskCompleted = false;
    bool isPeelOffFaceMaskCompleted = false;
    bool isFaceMaskAnimationRunning = false;
    bool grabbedFaceMask = false;
    bool isMaskDried = false;
    engine::Vector2 maskGrabPosition{0.f};
    engine::Vector2 lastFingerPosition{0.f};
    engine::Vector2 peelOffDirection{-0.8944272f, -0.4472136f};
    engine::Tween facemaskIdleTween;
    engine::Ref<engine::BendModifier> bendModifier;
    engine::Vector3 lastToolPos{0.f};
    float currentWaitTillNextHaptic = 0.f;

protected:
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, 0.0125f); }

private:
    void ApplyFaceMask();
    void PeelFaceMask();
    void MoveBrush();
    void OpenTube();
    void CloseTube();
    void RemoveCreamTube();
    void PlayFaceMaskDryEffect();
    void PlayFaceMaskIdleAnimation();
    void PlayHandAnimation();
    void SetFaceMaskTutorialCompleted();
    void SetBend(float x);
    float Bend() const;
    engine::Vector2 PointerWorldPoint() const;
    void ShowFaceMask(bool state);

    // The mask mesh of the last level, released when the next takes its own.
    std::shared_ptr<engine::Mesh> m_MaskMeshCopy;
};
