#pragma once
#include "engine/math/MathTypes.h"
#include "engine/testing/TouchScript.h"
#include "game/core/ToolType.h"

#include <string>

class AbstractProcedure;
class CharacterControls;
class GameplayController;
namespace engine
{
class Camera;
class Transform;
} // namespace engine

// What a player of the tool stage may look at: the screen through the main camera, the shown
// tool's parts and the customer's visible features. Nothing here hands out a tool's inner state.
struct StageView
{
    engine::Camera* camera = nullptr;
    GameplayController* gameplay = nullptr;
    CharacterControls* customer = nullptr;
    AbstractProcedure* procedure = nullptr;

    // Screen pixels of a world point (origin at the bottom left).
    engine::Vector2 Screen(const engine::Vector3& world) const;
    engine::Vector2 Screen(const engine::Transform& transform) const;
    engine::Vector2 ScreenSize() const;
    // Screen pixels a world unit spans at the face (the main camera is orthographic).
    float PixelsPerUnit() const;
};

// A scripted player of one tool on the stage: every frame it looks at the stage and moves touch
// 0 (through the TouchScript, so never faster than MaxSpeed pixels a frame), as a finger would.
// Its phases ("to_target", "peel", "pull", "aim"...) go to the events record as they change.
//
// Steering: a tool follows the finger by so many world units a finger pixel (its feel, which a
// player learns), seen through the camera's zoom, and two frames late (the move is sampled the
// next frame and applied in the fixed steps after it), so Steer() aims at where the tool will
// be once the moves already made have arrived.
class StagePlayer
{
public:
    static constexpr float MaxSpeed = 60.f;

    explicit StagePlayer(ToolType tool) : m_Tool(tool) {}
    virtual ~StagePlayer() = default;

    ToolType Tool() const { return m_Tool; }
    const std::string& Phase() const { return m_Phase; }
    // One frame of play.
    virtual void Play(const StageView& view, engine::TouchScript& finger) = 0;

    // The finger work every player shares (also for the routines a player runs).
    void SetPhase(std::string phase) { m_Phase = std::move(phase); }
    // Moves the finger (pressed) so that a tool now at `tool` on screen arrives at `target`;
    // `feel` is the tool's world units a finger pixel. Returns the pixels left as seen now.
    // `inFlight`: how many of the last moves the tool has not shown yet (a tool that moves in the
    // physics step shows a move the frame after next, so one; one that moves in its frame
    // update, none).
    float Steer(const StageView& view, engine::TouchScript& finger, engine::Vector2 tool, engine::Vector2 target, float feel,
                int inFlight = 2);
    // Presses at `at` (lifting first if down), forgetting the moves in flight.
    void PressAt(engine::TouchScript& finger, engine::Vector2 at);
    void Lift(engine::TouchScript& finger);
    // A straight move of the pressed finger by `delta`, at `speed` pixels a frame.
    static void Drag(engine::TouchScript& finger, engine::Vector2 delta, float speed);

private:
    ToolType m_Tool;
    std::string m_Phase = "wait";
    engine::Vector2 m_InFlight[2]{engine::Vector2(0.f), engine::Vector2(0.f)};
};
