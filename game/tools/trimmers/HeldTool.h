#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render3d/Camera.h"
#include "game/core/ToolType.h"
#include "game/tools/framework/AbstractTool.h"

// What the eyebrow trimmer, its tweezer and the beard trimmer share: a hand-held part whose
// kinematic body follows the drag inside the box, a model that turns toward the look target
// while the part turns toward the camera, and the skin model it may wear.
class HeldTool : public AbstractTool
{
public:
    HeldTool() = default;
    HeldTool(const HeldTool& other) = default;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Step cap of the drag per physics step, as a multiple of the step's dt.
    static constexpr float StepCap = 0.33f;

    engine::Ref<engine::Transform> m_ToolModel;
    engine::Ref<engine::Rigidbody> m_ToolRigidbody;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::GameObject> m_NewToolSkin;
    bool holdingTap = false;

protected:
    // One physics step of the part: while the pointer is down the drag moves the body
    // clamp01(10 dt) of the way to the limited target and the trail shows on VIP levels; the
    // step the pointer lifts hides the trail; then both turns.
    void MovementStep(float dt);
    void StopBody();
    // The catalogue's active skin for `toolType` under m_Tool, in place of the parts named
    // "Skin"; the previous showing's instance goes. With no active skin the authored model
    // stays. Returns the new model, or none.
    engine::GameObject* LoadSkin(ToolType toolType, bool isSubTool, const engine::Vector3& trailPosition, bool nameBeforeActivate);
};
