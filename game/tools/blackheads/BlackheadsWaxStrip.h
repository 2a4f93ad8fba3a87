#pragma once
#include "engine/events/Event.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/tools/framework/StripTool.h"

// The first stage of the blackhead treatment: a pore strip waits beside the face; dragged onto
// the nose it snaps, moulds itself to the nose (one blend shape per head shape) and takes the
// small blackheads away; then it is grabbed and pulled off right and up. It works in its
// container's space with x mirrored, following the finger by 5·dt of the way each step, and its
// peel is clamped. It is no procedure's tool: the blackhead tweezer drives it.
class BlackheadsWaxStrip : public StripTool
{
    ENGINE_COMPONENT(BlackheadsWaxStrip)

public:
    BlackheadsWaxStrip() = default;
    // A copy gets its own events, without listeners.
    BlackheadsWaxStrip(const BlackheadsWaxStrip& other);

    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The fitted shape for the customer: shape 1 on a VIP level, else [0, 2, 1] by head shape 1 to 3.
    static int FittedShape(bool vipLevel, int avatarType);

    engine::Event<> OnStripSnapped;
    engine::Event<> OnStripPeelOffCompleted;
    engine::Ref<engine::GameObject> waxStripTemplate;
    engine::Ref<engine::SkinnedMeshRenderer> strip;

protected:
    void OnTapHoldStart() override;

private:
    void Snap();
};
