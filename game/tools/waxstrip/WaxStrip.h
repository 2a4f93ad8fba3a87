#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/tools/framework/StripTool.h"

// The facial-hair treatment (Tool5): the player drags a wax strip onto the cheek, where it
// snaps and flattens onto the skin, taking the hair away; then grabs it and pulls it off right
// and up. Unlike the nose strip its peel is not clamped, so a first pull the wrong way needs a
// longer pull the right way.
class WaxStrip : public StripTool
{
    ENGINE_COMPONENT(WaxStrip)

public:
    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;
    // Reports the treatment complete; the strip's own steps never call it.
    void UpdateProgress();

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The strip: blend shape 0 at 100 is its unflattened curve; it carries the bend modifier.
    engine::Ref<engine::GameObject> waxStripTemplate;
    std::shared_ptr<engine::Material> _makeupMaterial;
    engine::Ref<engine::SkinnedMeshRenderer> strip;

protected:
    void OnTapHoldStart() override { BeginHold(HeldAlpha); }

private:
    void Snap();
};
