#include "game/content/stage/players/BlackheadsPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "game/character/CharacterControls.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/blackheads/BlackheadsTweezer.h"
#include "game/tools/blackheads/BlackheadsWaxStrip.h"
#include "game/tools/blackheads/CharacterBlackheads.h"
#include "game/tools/framework/AbstractProcedure.h"

#include <glm/geometric.hpp>
#include <limits>

namespace
{
// 0.003 world units a finger pixel, of which the nose strip follows a tenth a step and the
// tweezer a fifth.
constexpr float kNoseStripFeel = 0.0003f;
constexpr float kTweezerFeel = 0.0006f;
constexpr float kPullSpeed = 40.f;
} // namespace

BlackheadsPlayer::BlackheadsPlayer() : StagePlayer(ToolType::Tool6), m_Strip(kNoseStripFeel, [](const StageView&) { return true; }) {}

void BlackheadsPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* tweezer = view.procedure ? dynamic_cast<BlackheadsTweezer*>(view.procedure->CurrentTool()) : nullptr;
    if (!tweezer || !view.customer || !tweezer->m_MaskStrip)
        return;
    const BlackheadsWaxStrip& strip = *tweezer->m_MaskStrip;
    // The nose strip slides in its spot's own plane, in front of the skin, and snaps where its x
    // and y there are zero: with the head turned (an angry customer tilts it), that point is
    // beside the spot on screen.
    const engine::Transform* spot = view.customer->blackheadMaskStripContainer.Get();
    const engine::Transform* part = strip.m_Tool.Get();
    const engine::Vector3 snapPoint =
        part ? spot->TransformPoint(engine::Vector3(0.f, 0.f, part->LocalPosition().z)) : spot->Position();
    if (!m_Strip.Play(*this, view, finger, part, snapPoint))
        return;

    engine::Transform* tool = tweezer->m_Tool.Get();
    const CharacterBlackheads* blackheads = view.gameplay ? view.gameplay->blackheads.Get() : nullptr;
    if (!tool || !tool->GetGameObject()->ActiveInHierarchy() || !blackheads || !blackheads->m_MajorBlackheads)
        return;
    // The blades close on a blackhead that is caught.
    const engine::Animator* animator = tweezer->m_Animator.Get();
    if (animator && animator->GetBool("picking"))
    {
        if (Phase() != "pull")
        {
            SetPhase("pull");
            m_PullFrames = 0;
        }
        // Back and forth, so the finger stays on the screen.
        const float side = (m_PullFrames++ / 6) % 2 == 0 ? 1.f : -1.f;
        Drag(finger, engine::Vector2(side * kPullSpeed, 0.5f * kPullSpeed), kPullSpeed + 1.f);
        return;
    }
    const engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const engine::Vector2 at = view.Screen(*tool);
    for (const engine::Ref<engine::Transform>& blackhead : blackheads->m_MajorBlackheadObjects)
        if (const engine::Transform* live = blackhead.Get(); live && live->GetGameObject()->ActiveInHierarchy())
            if (const float distance = glm::length(view.Screen(*live) - at); distance < best)
            {
                best = distance;
                nearest = live;
            }
    if (!nearest)
        return;
    if (Phase() != "to_blackhead")
        SetPhase("to_blackhead");
    // A fresh press on the tweezer: the hold that pulled the strip off does not hold it.
    if (!finger.IsDown() && finger.Done())
    {
        PressAt(finger, at);
        return;
    }
    Steer(view, finger, at, view.Screen(*nearest), kTweezerFeel);
}
