/*
 * Turns a player's intent into finger moves and world points into screen pixels. Steer() keeps the
 * last two moves in m_InFlight to allow for the tool's lag, and PressAt() and Lift() zero them
 * because a new touch starts without any.
 */
#include "game/content/stage/StagePlayer.h"

#include "engine/core/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render3d/Camera.h"

#include <algorithm>
#include <glm/geometric.hpp>

engine::Vector2 StageView::Screen(const engine::Vector3& world) const
{
    return camera ? engine::Vector2(camera->WorldToScreenPoint(world)) : engine::Vector2(0.f);
}

engine::Vector2 StageView::Screen(const engine::Transform& transform) const
{
    return Screen(transform.Position());
}

engine::Vector2 StageView::ScreenSize() const
{
    return engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height()));
}

float StageView::PixelsPerUnit() const
{
    // Orthographic size is half the view's height, so 1920 pixels at size 5 give 192 a unit.
    // Without a usable camera the result is 1, which keeps Steer() from dividing by zero here.
    return camera && camera->OrthographicSize() > 0.f ? float(camera->PixelHeight()) / (2.f * camera->OrthographicSize()) : 1.f;
}

float StagePlayer::Steer(const StageView& view, engine::TouchScript& finger, engine::Vector2 tool, engine::Vector2 target,
                         float feel, int inFlight)
{
    const float gain = feel * view.PixelsPerUnit();
    // A press or a lift still on its way goes first; steering waits for it.
    if (!finger.Done() || !finger.IsDown())
        return glm::length(target - tool);
    engine::Vector2 flying(0.f);
    for (int i = 0; i < std::min(inFlight, 2); ++i)
        flying += m_InFlight[i];
    // With a gain of 2 and a target 300 pixels off, the first two moves are cut to 60 each. Before
    // either shows, the tool is expected at 240, so the third move is only 30.
    const engine::Vector2 predicted = tool + flying * gain;
    engine::Vector2 move = (target - predicted) / gain;
    const float length = glm::length(move);
    if (length > MaxSpeed)
        move *= MaxSpeed / length;
    m_InFlight[1] = m_InFlight[0];
    m_InFlight[0] = move;
    finger.Clear();
    // The speed is just above the longest possible move, so each move is finished within one
    // frame.
    if (glm::length(move) > 0.01f)
        finger.MoveBy(move, MaxSpeed + 1.f);
    return glm::length(target - tool);
}

void StagePlayer::PressAt(engine::TouchScript& finger, engine::Vector2 at)
{
    finger.Clear();
    // A lift and a press in consecutive frames read as one hold: the finger stays up a frame.
    if (finger.IsDown())
        finger.Release().Hold(1);
    finger.Press(at);
    m_InFlight[0] = m_InFlight[1] = engine::Vector2(0.f);
}

void StagePlayer::Lift(engine::TouchScript& finger)
{
    finger.Clear();
    if (finger.IsDown())
        finger.Release().Hold(1);
    m_InFlight[0] = m_InFlight[1] = engine::Vector2(0.f);
}

void StagePlayer::Drag(engine::TouchScript& finger, engine::Vector2 delta, float speed)
{
    // This move is not entered in m_InFlight, so a Steer() right after it does not count it.
    finger.Clear();
    finger.MoveBy(delta, std::min(speed, MaxSpeed));
}
