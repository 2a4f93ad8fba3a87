#pragma once
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <memory>

class EyebrowLevelsRefs;
class LevelData;

// The base of every treatment tool: a component that moves a hand-held part over the face,
// measures its own progress and raises OnToolCompleted when the treatment is done. The
// in-level controller calls Initialize once, then per level LoadLevel (with m_IsToolInUse set),
// OnToolStatusChanged(true) when the tool is shown and OnToolStatusChanged(false) when hidden.
//
// Finger movement arrives as a drag accumulator: each drag event adds the pixel delta times the
// tool's drag factor (AccumulateDrag); each movement step takes the accumulator less a remainder
// of at most the step cap (TakeDragStep) and moves the part to LimitPosition of where that
// leads. docs/tools.md says how to add a tool.
class AbstractTool : public engine::Behaviour
{
public:
    AbstractTool() = default;
    // A copy gets its own completion event, without listeners.
    AbstractTool(const AbstractTool& other);

    virtual void Initialize() = 0;
    virtual void LoadLevel(const LevelData& level) = 0;
    virtual void ResetTool() = 0;
    virtual void OnToolStatusChanged(bool status) = 0;
    virtual engine::Event<>& OnToolCompleted() { return m_OnToolCompleted; }

    // x and y clamped into the tool's box (upper bound first, then lower); z passes unchanged.
    engine::Vector3 LimitPosition(engine::Vector3 position) const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The parking place out of view, in the moving part's parent space (z is kept).
    static constexpr engine::Vector2 ParkingPosition{-2.f, -2.203f};
    // Alphas of a held strip or tweezer and of one at rest.
    static constexpr float HeldAlpha = 0.3f;
    static constexpr float RestAlpha = 1.f;

    // The level art the tool picks from by the level's variant numbers.
    std::shared_ptr<const EyebrowLevelsRefs> m_EyebrowLevelsRefs;
    // Where the moving part rests while the tool is in use.
    engine::Ref<engine::Transform> m_StartPoint;
    // What the moving part's model turns toward while it moves.
    engine::Ref<engine::Transform> m_LookTarget;
    // The moving part the player drags.
    engine::Ref<engine::Transform> m_Tool;
    // The trail shown behind the moving part on VIP levels.
    engine::Ref<engine::Transform> m_GoldenTrailParticle;
    // Half-size of the box the moving part travels in, and the offsets of its upper and lower bounds.
    engine::Vector3 movementLimit{2.f, 2.f, 0.f};
    engine::Vector3 centerOffsetPositive{-0.14f, 0.f, 0.f};
    engine::Vector3 centerOffsetNegative{0.f, 0.f, 0.f};
    // Scaled finger movement not yet applied to the moving part.
    engine::Vector3 m_DragMovement{0.f, 0.f, 0.f};
    // The tool has reached its start point and takes input.
    bool isAllSet = false;
    // The loaded level contains this tool's treatment.
    bool m_IsToolInUse = false;
    // A scripted motion of the tool's own runs: drags do not move it, the camera keeps its zoom.
    bool toolHasControl = false;

protected:
    // The touch handlers of a tool that listens to InputManager: AddTouchHandlers on enable and
    // RemoveTouchHandlers on disable add and remove exactly these three.
    virtual void OnDragged(engine::Vector2 /*delta*/) {}
    virtual void OnTapHoldStart() {}
    virtual void OnTapHoldEnd() {}
    void AddTouchHandlers();
    void RemoveTouchHandlers();

    void AccumulateDrag(engine::Vector2 delta, float factor);
    // This step's share of the accumulator, taken out of it: the accumulator shortened by `cap`
    // along its own direction (zero when it is no longer than `cap`, which then stays).
    engine::Vector3 TakeDragStep(float cap);
    // Puts m_Tool at the parking place, keeping its local z.
    void ParkTool();
    // On VIP levels the golden trail shows while the tool moves.
    void ShowGoldenTrailOnVip();
    void HideGoldenTrail();
    static bool IsVipLevel();

    engine::Event<> m_OnToolCompleted;

private:
    void HandleDrag(engine::Vector2 delta) { OnDragged(delta); }
    void HandleHoldStart() { OnTapHoldStart(); }
    void HandleHoldEnd() { OnTapHoldEnd(); }
};
