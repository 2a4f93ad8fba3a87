/*
 * Turns a queue of scripted steps into touch events, one frame's worth per Feed call. The chained
 * calls only append steps; Feed works on the front step, sends the matching event and removes the
 * step once it is finished. The current position and the down flag carry over between steps, so a
 * move starts wherever the last one ended.
 */
#include "engine/testing/TouchScript.h"

#include "engine/input/InputInjector.h"
#include "engine/log/Debug.h"

#include <glm/geometric.hpp>

namespace engine
{

// The newest queued press or move decides where the finger will end; holds and releases do not
// move it. With neither queued, it is the current position.
Vector2 TouchScript::QueuedEnd() const
{
    for (auto it = m_Steps.rbegin(); it != m_Steps.rend(); ++it)
        if (it->kind == Kind::Press || it->kind == Kind::Move)
            return it->point;
    return m_Position;
}

TouchScript& TouchScript::Press(Vector2 at)
{
    m_Steps.push_back({Kind::Press, at});
    return *this;
}

TouchScript& TouchScript::MoveTo(Vector2 to, float pixelsPerFrame)
{
    // Without a positive speed the move would never reach its end and would block the steps behind
    // it.
    if (pixelsPerFrame <= 0.f)
    {
        Debug::LogError("TouchScript: a move needs a speed above 0 pixels a frame");
        return *this;
    }
    m_Steps.push_back({Kind::Move, to, pixelsPerFrame});
    return *this;
}

TouchScript& TouchScript::MoveBy(Vector2 delta, float pixelsPerFrame)
{
    // Relative to the end of the queue, not to the finger now: a press at (100, 100) and two moves
    // by (50, 0) end at (200, 100).
    return MoveTo(QueuedEnd() + delta, pixelsPerFrame);
}

TouchScript& TouchScript::Hold(int frames)
{
    if (frames > 0)
        m_Steps.push_back({Kind::Hold, Vector2(0.f), 0.f, frames});
    return *this;
}

TouchScript& TouchScript::Release()
{
    m_Steps.push_back({Kind::Release});
    return *this;
}

bool TouchScript::Feed()
{
    while (!m_Steps.empty())
    {
        Step& step = m_Steps.front();
        switch (step.kind)
        {
        case Kind::Press:
            // A press while already down lifts the finger first, so each down event gets its own
            // up event.
            if (m_Down)
                InputInjector::TouchUp(m_FingerId, m_Position);
            m_Position = step.point;
            m_Down = true;
            InputInjector::TouchDown(m_FingerId, m_Position);
            m_Steps.pop_front();
            return true;
        case Kind::Move:
        {
            const Vector2 left = step.point - m_Position;
            const float distance = glm::length(left);
            // Also keeps the division by the distance below away from zero.
            if (distance <= 1e-4f)
            {
                m_Steps.pop_front();
                continue; // nothing to move: the next step has this frame
            }
            // 100 pixels at 40 a frame go 40, 80, 100. The last part assigns the end point itself,
            // so the equality test below holds exactly.
            m_Position = distance <= step.speed ? step.point : m_Position + left * (step.speed / distance);
            // A lifted finger changes position without sending an event.
            if (m_Down)
                InputInjector::TouchMove(m_FingerId, m_Position);
            if (m_Position == step.point)
                m_Steps.pop_front();
            return true;
        }
        case Kind::Hold:
            if (--step.frames <= 0)
                m_Steps.pop_front();
            return true;
        case Kind::Release:
            // A release while already up sends nothing but still takes its frame.
            if (m_Down)
                InputInjector::TouchUp(m_FingerId, m_Position);
            m_Down = false;
            m_Steps.pop_front();
            return true;
        }
    }
    return false;
}

} // namespace engine
