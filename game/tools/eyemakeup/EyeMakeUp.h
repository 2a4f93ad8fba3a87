#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/tools/paint/PaintTool.h"

#include <array>
#include <memory>
#include <string_view>

class CharacterEyesControls;
class EyeMakeUpProgress;

// The eye-shadow brush. While the finger is down, every physics step the brush tip is ray-cast
// onto the face and stamps go down along its path; the face's make-up material shows the
// level's shadow (_Details1Texture) where the mask (_Mask1) is painted. Every print delay the
// mask is counted per eye; the counts drive the Next button, the progress bar, each eye's
// completion effect and the step's completion.
class EyeMakeUp : public PaintTool
{
    ENGINE_COMPONENT(EyeMakeUp)

public:
    EyeMakeUp() = default;
    EyeMakeUp(const EyeMakeUp& other);
    ~EyeMakeUp() override;

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    virtual void ClearMakeUp();
    virtual void TakeBrushOut();
    virtual void FireMakeupTakeoutEvent();
    virtual void ShowGuideOutline(bool flag);
    virtual void MoveBrush();
    virtual void UpdateProgress();
    virtual void OnProgressUpdateRecieved();
    virtual void UpdateSidesCompletionEffect(const std::array<float, 2>& progress);

    // n from the name's last two digits (+10 with "Glam"), looked up in the guide-shape table of
    // the level kind; -1 when out of range.
    static int FindMaskNumber(std::string_view textureName, bool vipLevel);
    // The customer's face material named "makeup".
    static std::shared_ptr<engine::Material> FindMakeUpMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The face overlay pulsing the target while the tool is out; may be absent.
    engine::Ref<engine::Renderer> m_FaceGuide;
    std::shared_ptr<engine::Material> m_MakeUpMaterial;
    std::shared_ptr<engine::Texture2D> m_DefaultUVTexture;
    std::unique_ptr<EyeMakeUpProgress> m_SidesProgress;
    // Index 0 right, 1 left.
    std::array<bool, 2> m_SideCompleted{false, false};
    engine::Ref<CharacterEyesControls> eyesControls;
    int maskIndex = -2;
    engine::Ref<engine::GameObject> m_NewToolSkin;

protected:
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, 0.011f); }
    // The shadow paint of one physics step.
    void ApplyMakeUp();
    void LoadSkin();
    // The mask layer of the make-up material this tool paints.
    virtual const char* MaskProperty() const { return "_Mask1"; }

};
