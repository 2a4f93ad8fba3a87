#pragma once
#include "game/content/stage/StagePlayer.h"

#include <functional>

namespace engine
{
class Transform;
}

// How a player lays a peel-off strip and pulls it off: wait for the strip to arrive beside the
// face, press on it and steer it onto its spot ("to_target"), lift once it has snapped (it
// shrinks onto the face), wait until it may be peeled ("settle"), then press and pull right and
// up until it is gone ("peel").
class StripRoutine
{
public:
    // `feel`: the strip's world units a finger pixel; `readyToPeel` says when the player may peel.
    StripRoutine(float feel, std::function<bool(const StageView&)> readyToPeel)
        : m_Feel(feel), m_ReadyToPeel(std::move(readyToPeel))
    {
    }

    // One frame for `player`, with the strip's moving part and its spot on the face. True once
    // the strip is gone.
    bool Play(StagePlayer& player, const StageView& view, engine::TouchScript& finger, const engine::Transform* strip,
              engine::Vector3 spot);

    bool Snapped() const { return m_Snapped; }
    int FramesSinceSnap() const { return m_SnapFrames; }

private:
    enum class Step
    {
        Wait,
        ToTarget,
        Settle,
        Peel,
        Done,
    };
    float m_Feel;
    std::function<bool(const StageView&)> m_ReadyToPeel;
    Step m_Step = Step::Wait;
    int m_Frames = 0;
    int m_Still = 0;
    int m_SnapFrames = 0;
    engine::Vector2 m_Last{0.f};
    float m_PressScale = 0.f;
    bool m_Snapped = false;
};
