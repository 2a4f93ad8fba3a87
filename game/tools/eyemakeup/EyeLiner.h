#pragma once
#include "game/tools/eyemakeup/EyeMakeUp.h"

#include <vector>

// The eyeliner: the eye-shadow brush's painting on the make-up material's second layer
// (_Details2Texture where _Mask2 is red), with the wanted shape previewed on a head overlay
// until the player has started, a choice of shapes from the HUD, and a marker per finished eye.
class EyeLiner : public EyeMakeUp
{
    ENGINE_COMPONENT(EyeLiner)

public:
    void LoadLevel(const LevelData& level) override;
    void OnToolStatusChanged(bool status) override;
    void ClearMakeUp() override;
    void TakeBrushOut() override;
    void ShowGuideOutline(bool flag) override;
    void MoveBrush() override;
    void OnProgressUpdateRecieved() override;
    void UpdateSidesCompletionEffect(const std::array<float, 2>& progress) override;

    // The HUD's choice of shape (0-based): the painting starts again on it.
    void OnEyeLinerChanged(int index);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<engine::Material> m_HeadOverlayMaterial;
    // One marker per side, index 0 right, 1 left.
    std::vector<engine::Ref<engine::GameObject>> masksPerSide;
    engine::Ref<engine::GameObject> m_HeadOverlayObject;
    bool outlineShown = false;

protected:
    const char* MaskProperty() const override { return "_Mask2"; }

private:
    void UseLiner(const std::shared_ptr<engine::Texture2D>& texture);
};
