#pragma once
#include "engine/physics/Rigidbody.h"
#include "engine/render3d/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/character/CharacterType.h"
#include "game/tools/paint/PaintTool.h"

#include <memory>

class TextureFillProgress;

// The lipstick: the stick is rubbed over the lips and, every frame it touches them (its trigger
// inside the lips collider and its ray on the "Lips" layer), one stamp goes down under its tip;
// the lips material shows the level's shade where the mask is painted, and dents under the
// stick. The share of the lips painted decides Next and completion by the customer's type.
class LipStick : public PaintTool
{
    ENGINE_COMPONENT(LipStick)

public:
    LipStick() = default;
    LipStick(const LipStick& other);
    ~LipStick() override;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    virtual void ClearLipStick();
    virtual void UpdateProgress();
    virtual void OnProgressUpdateRecieved();

    // The Next and completion shares of a customer type.
    struct Thresholds
    {
        float next;
        float complete;
    };
    static Thresholds ThresholdsOf(CharacterType type);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<engine::Material> m_LipStickMaterial;
    engine::Ref<engine::Rigidbody> m_ToolRigidbody;
    std::shared_ptr<engine::Material> m_lipStickColorMaterial;
    engine::Ref<engine::Renderer> m_LipsGuide;
    std::shared_ptr<engine::Material> _makeupMaterial;
    std::shared_ptr<engine::Texture2D> m_DefaultUVTexture;
    std::unique_ptr<TextureFillProgress> m_TextureProgress;
    bool canPaint = false;
    bool isApplyLipStickCompleted = false;

protected:
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, 0.003f); }

private:
    void ApplyLipStick();
    void MoveBrush();
    bool HitTestLips(engine::Vector3& stamp);
    void TriggeredDetected(engine::Collider& other);
    void TriggeredEnded(engine::Collider& other);
    CharacterType CustomerType() const;

};
