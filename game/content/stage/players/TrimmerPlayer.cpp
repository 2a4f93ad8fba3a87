#include "game/content/stage/players/TrimmerPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"
#include "game/tools/trimmers/EyebrowTrimmer.h"
#include "game/tools/trimmers/EyebrowTweezer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace
{
// 0.0125 world units a finger pixel, of which the held part follows a fifth each step.
constexpr float kFeel = 0.0025f;
constexpr float kPullSpeed = 40.f;
// Screen pixels the clipper's path keeps from the kept brow.
constexpr float kBrowClearance = 16.f;
constexpr float kArrived = 6.f;
// A row's end counts as reached within a third of the beard clipper's width.
constexpr float kRowArrived = 24.f;

// The clippers cut along the view: what they reach is what lies under them on screen. While the
// camera rig is turned that differs with depth, so a player lines the tool up with a hair where
// the tool's line meets the face: every point is seen as if at the tool's depth.
engine::Vector2 AtDepth(const StageView& view, const engine::Vector3& point, float depth)
{
    return view.Screen(engine::Vector3(point.x, point.y, depth));
}

// Where a hair is drawn: the middle of its renderer's bounds.
engine::Vector3 Seen(const engine::GameObject& object)
{
    if (const auto* renderer = object.GetComponent<engine::MeshRenderer>())
        return renderer->GetBounds().Center();
    return object.GetTransform()->Position();
}

float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b)
{
    const engine::Vector2 ab = b - a;
    const float length = glm::dot(ab, ab);
    const float t = length > 0.f ? std::clamp(glm::dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

// A steady stroke toward the target, a third of the way each frame: the rig turns after the
// clipper as it crosses the face, and a steady hand keeps the stroke on its row meanwhile.
float Glide(const StageView& view, engine::TouchScript& finger, engine::Vector2 at, engine::Vector2 target)
{
    const float gain = kFeel * view.PixelsPerUnit();
    engine::Vector2 move = (target - at) * (0.35f / gain);
    if (const float length = glm::length(move); length > StagePlayer::MaxSpeed)
        move *= StagePlayer::MaxSpeed / length;
    finger.Clear();
    if (glm::length(move) > 0.01f)
        finger.MoveBy(move, StagePlayer::MaxSpeed + 1.f);
    return glm::length(target - at);
}

bool IsShown(const engine::Transform* part)
{
    return part && part->GetGameObject()->ActiveInHierarchy();
}
} // namespace

void TrimmerPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    AbstractTool* current = view.procedure ? view.procedure->CurrentTool() : nullptr;
    if (auto* beard = dynamic_cast<BeardTrimmer*>(current))
    {
        TrimBeard(view, finger, *beard);
        return;
    }
    auto* trimmer = dynamic_cast<EyebrowTrimmer*>(current);
    if (!trimmer)
        return;
    if (EyebrowTweezer* tweezer = trimmer->m_Tweezer.Get(); tweezer && IsShown(tweezer->m_Tool.Get()))
        Pluck(view, finger, *tweezer);
    else if (IsShown(trimmer->m_Tool.Get()))
        Trim(view, finger, *trimmer);
}

bool TrimmerPlayer::CrossesBrow(engine::Vector2 from, engine::Vector2 to) const
{
    return std::any_of(m_Brow.begin(), m_Brow.end(),
                       [&](engine::Vector2 point) { return DistanceToSegment(point, from, to) < kBrowClearance; });
}

void TrimmerPlayer::Trim(const StageView& view, engine::TouchScript& finger, EyebrowTrimmer& trimmer)
{
    const CharacterEyebrow* rig = trimmer.m_Eyebrow.Get();
    engine::Transform* tool = trimmer.m_Tool.Get();
    if (!rig || !tool || !trimmer.isAllSet)
        return;
    const float depth = tool->Position().z;
    // The kept brow as it is drawn now (the head turns on a wrong move).
    if (m_BrowFrames-- <= 0)
    {
        m_Brow.clear();
        m_BrowFrames = 10;
        if (const engine::Transform* kept = rig->m_FinalEyebrowsContainer.Get())
            for (const engine::MeshFilter* filter : kept->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(false))
                if (filter->SharedMesh())
                    for (const engine::Vector3& vertex : filter->SharedMesh()->Vertices())
                        m_Brow.push_back(AtDepth(view, filter->GetTransform()->TransformPoint(vertex), tool->Position().z));
    }
    const engine::Vector2 at = view.Screen(*tool);
    SetPhase("trim");
    if (!finger.IsDown())
    {
        if (finger.Done())
            PressAt(finger, at);
        return;
    }
    const engine::Transform* extra = rig->m_ExtraEyebrowsContainer.Get();
    if (!extra)
        return;
    // The nearest hair the clipper can reach without crossing the brow; a sloppy player takes
    // the nearest one whatever lies between.
    engine::Vector2 best(0.f), bestAny(0.f);
    float bestDistance = std::numeric_limits<float>::max(), anyDistance = bestDistance;
    for (int i = 0; i < extra->ChildCount(); ++i)
    {
        const engine::GameObject* hair = extra->GetChild(i)->GetGameObject();
        if (hair->IsDestroyPending() || !hair->ActiveInHierarchy())
            continue;
        const engine::Vector2 seen = AtDepth(view, Seen(*hair), depth);
        const float distance = glm::length(seen - at);
        if (distance < anyDistance)
        {
            anyDistance = distance;
            bestAny = seen;
        }
        if (distance < bestDistance && (m_Sloppy || !CrossesBrow(at, seen)))
        {
            bestDistance = distance;
            best = seen;
        }
    }
    if (anyDistance == std::numeric_limits<float>::max())
        return;
    engine::Vector2 target = bestDistance < std::numeric_limits<float>::max() ? best : bestAny;
    // Every hair left lies across the brow: round its inner end, between the brows.
    if (bestDistance == std::numeric_limits<float>::max())
    {
        const engine::Vector2 between = AtDepth(view, rig->GetTransform()->Position(), depth);
        target = glm::length(between - at) > kArrived ? between : bestAny;
    }
    Steer(view, finger, at, target, kFeel);
}

void TrimmerPlayer::Pluck(const StageView& view, engine::TouchScript& finger, EyebrowTweezer& tweezer)
{
    engine::Transform* tool = tweezer.m_Tool.Get();
    const CharacterEyebrow* rig = tweezer.eyebrow.Get();
    if (!tool || !rig || !tweezer.isAllSet)
        return;
    const engine::Vector2 at = view.Screen(*tool);
    if (Phase() != "pluck")
    {
        // The hold that brought the trimmer does not carry over to the tweezer.
        SetPhase("pluck");
        PressAt(finger, at);
        return;
    }
    if (!finger.IsDown())
    {
        if (finger.Done())
            PressAt(finger, at);
        return;
    }
    // The tips closed on a hair: pull, any way will do.
    const engine::SkinnedMeshRenderer* blades = tweezer.m_TweezerModel.Get();
    if (blades && blades->GetBlendShapeWeight(0) < 50.f)
    {
        const float side = (m_PullFrames++ / 4) % 2 == 0 ? 1.f : -1.f;
        Drag(finger, engine::Vector2(side * kPullSpeed, -kPullSpeed), kPullSpeed * 1.5f);
        return;
    }
    const engine::Transform* strays = rig->m_TweezerEyebrowsContainer.Get();
    if (!strays)
        return;
    engine::Vector2 target(0.f);
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < strays->ChildCount(); ++i)
        if (const engine::GameObject* hair = strays->GetChild(i)->GetGameObject(); hair->ActiveInHierarchy())
            if (const engine::Vector2 seen = AtDepth(view, Seen(*hair), tool->Position().z); glm::length(seen - at) < best)
            {
                best = glm::length(seen - at);
                target = seen;
            }
    if (best < std::numeric_limits<float>::max())
        Steer(view, finger, at, target, kFeel);
}

void TrimmerPlayer::TrimBeard(const StageView& view, engine::TouchScript& finger, BeardTrimmer& trimmer)
{
    engine::Transform* tool = trimmer.m_Tool.Get();
    if (!tool || !trimmer.isAllSet)
        return;
    if (Phase() == "rest")
        return;
    const engine::Vector2 at = view.Screen(*tool);
    if (trimmer.isComplete)
    {
        SetPhase("rest");
        Lift(finger);
        return;
    }
    const float depth = tool->Position().z;
    if (m_RowIndex >= m_Rows.size())
    {
        // A pass of rows over what still stands of the beard (in the face's plane), a little
        // closer than the clipper is wide.
        m_Rows.clear();
        m_RowIndex = 0;
        engine::Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        const CharacterBeard* beard = trimmer.m_Beard.Get();
        const engine::Transform* standing = beard ? beard->m_BeardContainer.Get() : nullptr;
        if (standing)
            for (const engine::Ref<engine::BoxCollider>& strand : trimmer.m_TotalExtraBeardHairs)
                if (const engine::BoxCollider* live = strand.Get(); live && live->GetTransform()->IsChildOf(standing))
                {
                    const engine::Vector2 at(live->GetTransform()->Position());
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
        if (low.x > high.x)
        {
            // Nothing left standing: the last strands are falling; let go and wait.
            SetPhase("rest");
            Lift(finger);
            return;
        }
        constexpr float kRowStep = 0.16f;
        const engine::Vector2 tool2(tool->Position());
        bool leftToRight = glm::length(tool2 - low) < glm::length(tool2 - engine::Vector2(high.x, low.y));
        for (float y = high.y; y >= low.y - kRowStep * 0.5f; y -= kRowStep)
        {
            m_Rows.emplace_back(leftToRight ? low.x : high.x, y);
            m_Rows.emplace_back(leftToRight ? high.x : low.x, y);
            leftToRight = !leftToRight;
        }
    }
    SetPhase("trim");
    if (!finger.IsDown())
    {
        if (finger.Done())
            PressAt(finger, at);
        return;
    }
    const engine::Vector2 row = m_Rows[m_RowIndex];
    if (Glide(view, finger, at, AtDepth(view, engine::Vector3(row.x, row.y, 0.f), depth)) < kRowArrived)
        ++m_RowIndex;
}
