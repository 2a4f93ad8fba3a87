#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/render3d/BendModifier.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/tools/framework/AbstractTool.h"

#include <memory>
#include <vector>

class GameplayController;

// What the peel-off strips share (the nose strip, the wax strip, the lip botox applicator): a
// strip dragged onto its spot snaps there; the finger then grabs it and pulls it off against a
// bend, whose offset along x is the strip's peel state: 0.04 laid on, drifting between 0.03 and
// 0.01 while it idles, off once it falls below -0.04. Moving the finger along peelOffDirection
// (left and down) raises the offset, the opposite way (right and up) lowers it.
class StripTool : public AbstractTool
{
public:
    StripTool() = default;
    StripTool(const StripTool& other);

    // The alpha of every material in toolMaterials.
    void SetTransparent(float val);
    // Unless it runs already: offset 0.03, then endlessly 0.03 to 0.01 and back in 1 s each way.
    void PlayStripIdleAnimation();
    void StopStripIdleAnimation();

    // Every strip listens to the touch events while enabled; disabled, it is no longer set.
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    static constexpr float DragFactor = 0.003f;
    static constexpr float LaidOnOffset = 0.04f;
    static constexpr float PeeledOffOffset = -0.04f;
    static constexpr float SnapDistance = 0.01f;

    bool holdingTap = false;
    engine::Ref<engine::Camera> m_MainCamera;
    std::vector<std::shared_ptr<engine::Material>> toolMaterials;
    engine::Ref<GameplayController> m_Gameplay;
    engine::Vector2 stripGrabPosition{0.f};
    engine::Vector2 lastFingerPosition{0.f};
    engine::Vector2 peelOffDirection{0.f};
    bool isPeelOffStripCompleted = false;
    bool isStripAnimationRunning = false;
    bool grabbedStrip = false;
    bool isStripSnapped = false;
    engine::Ref<engine::BendModifier> bendModifier;
    engine::Tween stripIdleTween;
    engine::Sequence stripSnapSequence;
    float currentWaitTillNextHaptic = 0.f;

protected:
    // The camera, the controller and the peel direction, as every strip's Initialize does.
    void InitializeStrip();
    // The drag-and-hold handlers every strip has: a hold starts only when set and not snapped.
    void OnDragged(engine::Vector2 delta) override { AccumulateDrag(delta, DragFactor); }
    // A hold of a set strip that has not snapped: held, see-through at `alpha`, its tweens
    // stopped. False when the hold is refused.
    bool BeginHold(float alpha);
    // Before the snap a release makes the strip opaque again.
    void OnTapHoldEnd() override;
    // One physics step of the peel (finger grab, pull along the bend, light pulses). The
    // offset change is clamped into [-0.05, 0.05] when `clampOffset`. True in the step the
    // strip comes off; the strip is then ungrabbed and marked peeled off.
    bool PeelStep(float dt, bool clampOffset);
    // Whether m_Tool sits within SnapDistance of its parent's origin in local x and y.
    bool AtSnapPoint() const;
    float BendOffset() const;
    void SetBendOffset(float offset);
    // The finger's world x and y through the main camera.
    engine::Vector2 FingerWorldPosition() const;
    // Both the idle loop and the snap sequence, stopped and forgotten.
    void StopStripAnimations();
};
