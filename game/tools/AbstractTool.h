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

    void RemapReferences(const engine::ReferenceRemap& remap) override;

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
    engine::Event<> m_OnToolCompleted;
};
