#include "game/content/stage/players/StripRoutine.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <glm/geometric.hpp>

namespace
{
// Pulled right and up, against the strip's peel direction (left and down).
const engine::Vector2 kPeelPull = glm::normalize(engine::Vector2(2.f, 1.f));
constexpr float kPeelSpeed = 14.f;
constexpr float kPeelReach = 420.f;
constexpr int kNoStripFrames = 20;
} // namespace

bool StripRoutine::Play(StagePlayer& player, const StageView& view, engine::TouchScript& finger,
                        const engine::Transform* strip, engine::Vector3 spot)
{
    ++m_Frames;
    if (m_Snapped)
        ++m_SnapFrames;
    if (m_Step == Step::Done)
        return true;
    const bool shown = strip && strip->GetGameObject()->ActiveInHierarchy();
    if (m_Step == Step::Peel && !shown)
    {
        player.Lift(finger);
        m_Step = Step::Done;
        return true;
    }
    if (!shown)
    {
        // No strip to be seen a while after the tool came (peeled off before a reset): done.
        if (m_Step == Step::Wait && m_Frames > kNoStripFrames)
        {
            m_Step = Step::Done;
            return true;
        }
        return false;
    }
    const engine::Vector2 at = view.Screen(*strip);
    const engine::Vector2 target = view.Screen(spot);
    const float scale = strip->LossyScale().x;
    switch (m_Step)
    {
    case Step::Wait:
        // Until the strip has slid in beside the face and stopped there.
        m_Still = glm::length(at - m_Last) < 0.5f ? m_Still + 1 : 0;
        m_Last = at;
        if (m_Still >= 3 && m_Frames > 8 && glm::length(at - target) < 3.f)
        {
            // Already on its spot (a player who looks again after a reset, say).
            m_Snapped = true;
            player.SetPhase("settle");
            m_Step = Step::Settle;
            m_Frames = 0;
        }
        else if (m_Still >= 3 && m_Frames > 8)
        {
            player.SetPhase("to_target");
            player.PressAt(finger, at);
            m_Step = Step::ToTarget;
            m_Frames = 0;
            m_Still = 0;
        }
        break;
    case Step::ToTarget:
        if (m_Frames == 2)
            m_PressScale = scale;
        m_Still = glm::length(at - target) < 2.f ? m_Still + 1 : 0;
        if (m_Frames > 2 && (scale < m_PressScale * 0.96f || m_Still >= 4))
        {
            // It shrank onto the face, or sits on its spot and no longer follows: it has snapped.
            m_Snapped = true;
            player.Lift(finger);
            player.SetPhase("settle");
            m_Step = Step::Settle;
            m_Frames = 0;
            break;
        }
        player.Steer(view, finger, at, target, m_Feel);
        break;
    case Step::Settle:
        if (m_Frames > 6 && m_ReadyToPeel(view))
        {
            player.SetPhase("peel");
            player.PressAt(finger, at);
            finger.MoveBy(kPeelPull * kPeelReach, kPeelSpeed);
            m_Step = Step::Peel;
            m_Frames = 0;
        }
        break;
    case Step::Peel:
        // A pull that ran its length without the strip coming off starts again from the strip.
        if (finger.Done())
        {
            player.PressAt(finger, at);
            finger.MoveBy(kPeelPull * kPeelReach, kPeelSpeed);
        }
        break;
    case Step::Done:
        break;
    }
    return false;
}
