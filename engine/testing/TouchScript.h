#pragma once
#include "engine/math/MathTypes.h"

#include <deque>

namespace engine
{

// A scripted finger: strokes are queued (press, moves at a speed, holds, release) and fed to
// InputInjector one frame at a time, as a real finger's events would arrive. Call Feed() once
// per frame, before the engine ticks. A move never goes further than its speed in one frame, so
// a script reads the way a person drags: "press here, slide there at 40 px a frame, lift".
class TouchScript
{
public:
    explicit TouchScript(int fingerId = 0) : m_FingerId(fingerId) {}

    // Queue steps; each returns the script, so a stroke reads as one chain.
    TouchScript& Press(Vector2 at);
    // Straight to `to`, at most `pixelsPerFrame` a frame (the last frame covers what is left).
    TouchScript& MoveTo(Vector2 to, float pixelsPerFrame);
    TouchScript& MoveBy(Vector2 delta, float pixelsPerFrame);
    // Frames in which the finger stays where it is (down or up).
    TouchScript& Hold(int frames);
    TouchScript& Release();

    // Feeds this frame's part: one press, one move step or one release, or one held frame.
    // Returns false when nothing was left to feed.
    bool Feed();
    // Drops the steps still queued; the finger stays down or up where it is.
    void Clear() { m_Steps.clear(); }

    bool Done() const { return m_Steps.empty(); }
    bool IsDown() const { return m_Down; }
    // Where the finger is after the steps fed so far (a queued move starts from the end of the
    // step before it).
    Vector2 Position() const { return m_Position; }
    int FingerId() const { return m_FingerId; }

private:
    enum class Kind
    {
        Press,
        Move,
        Hold,
        Release,
    };
    struct Step
    {
        Kind kind;
        Vector2 point{0.f}; // press point or move end
        float speed = 0.f;  // pixels per frame of a move
        int frames = 0;     // frames left of a hold
    };
    Vector2 QueuedEnd() const;

    int m_FingerId;
    std::deque<Step> m_Steps;
    Vector2 m_Position{0.f};
    bool m_Down = false;
};

} // namespace engine
