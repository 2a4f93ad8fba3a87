#include "game/content/stage/players/TrimmerPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Mesh.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"
#include "game/tools/trimmers/EyebrowTrimmer.h"
#include "game/tools/trimmers/EyebrowTweezer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace
{
// 0.0125 world units a finger pixel, of which the held part follows a fifth each step.
constexpr float kFeel = 0.0025f;
constexpr float kPullSpeed = 40.f;
// Screen pixels the clipper's path keeps from the kept brow.
constexpr float kBrowClearance = 22.f;
constexpr float kArrived = 6.f;
// Frames on a hair before the clipper rubs over it, and how far the rub reaches (pixels).
constexpr int kRubAfter = 4;
constexpr float kRubRadius = 14.f;
constexpr int kSearchAfter = 30;
// How far below the brow line the way round their inner ends goes (metres in the rig, which
// is life-size).
constexpr float kUnderBrows = 0.012f;
// A row's end counts as reached within a third of the beard clipper's width.
constexpr float kRowArrived = 24.f;

// The clippers cut along the view: what they reach is what lies under them on screen. While the
// camera rig is turned that differs with depth, so a player lines the tool up with a hair where
// the tool's line meets the face: every point is seen as if at the tool's depth.
engine::Vector2 AtDepth(const StageView& view, const engine::Vector3& point, float depth)
{
    return view.Screen(engine::Vector3(point.x, point.y, depth));
}

// Where the clipper's cutting line (its part's forward axis, which leans toward the camera's
// eye) meets the depth `z`: what it cuts there.
engine::Vector3 Reach(const engine::Transform& tool, float z)
{
    const engine::Vector3 forward = tool.Forward();
    const engine::Vector3 at = tool.Position();
    return std::abs(forward.z) > 1e-4f ? at + forward * ((z - at.z) / forward.z) : at;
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
// clipper as it crosses the face and the part leans as it goes, so a steady hand that closes in
// keeps on its mark where a quick one would circle it.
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
    // A hair growing from the brow's edge is reached up to its end without crossing: the last
    // stretch of the way, next to the hair, does not count.
    const float length = glm::length(to - from);
    if (length <= kBrowClearance)
        return false;
    const engine::Vector2 end = to - (to - from) * (kBrowClearance / length);
    return std::any_of(m_Brow.begin(), m_Brow.end(),
                       [&](engine::Vector2 point) { return DistanceToSegment(point, from, end) < kBrowClearance; });
}

engine::Vector3 TrimmerPlayer::AimAt(const CharacterEyebrow& rig, const engine::GameObject& hair)
{
    // The end of the hair furthest from the kept brow, in the rig's own space so that a tilt of
    // the head carries it along: there the clipper takes the hair and keeps off the brow.
    const auto cached = m_Aims.find(&hair);
    if (cached != m_Aims.end())
        return rig.GetTransform()->TransformPoint(cached->second);
    const engine::Transform* space = rig.GetTransform();
    engine::Vector3 aim = space->InverseTransformPoint(Seen(hair));
    float furthest = -1.f;
    if (const auto* filter = hair.GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh())
        for (const engine::Vector3& vertex : filter->SharedMesh()->Vertices())
        {
            const engine::Vector3 local = space->InverseTransformPoint(filter->GetTransform()->TransformPoint(vertex));
            float nearest = std::numeric_limits<float>::max();
            for (const engine::Vector3& kept : m_BrowLocal)
                nearest = std::min(nearest, glm::length(engine::Vector2(local - kept)));
            if (nearest > furthest)
            {
                furthest = nearest;
                aim = local;
            }
        }
    m_Aims[&hair] = aim;
    return space->TransformPoint(aim);
}

void TrimmerPlayer::Trim(const StageView& view, engine::TouchScript& finger, EyebrowTrimmer& trimmer)
{
    const CharacterEyebrow* rig = trimmer.m_Eyebrow.Get();
    engine::Transform* tool = trimmer.m_Tool.Get();
    if (!rig || !tool || !trimmer.isAllSet)
        return;
    const float depth = tool->Position().z;
    const float face = rig->GetTransform()->Position().z;
    const engine::Transform* kept = rig->m_FinalEyebrowsContainer.Get();
    if (m_BrowLocal.empty() && kept)
        for (const engine::MeshFilter* filter : kept->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(false))
            if (filter->SharedMesh())
                for (const engine::Vector3& vertex : filter->SharedMesh()->Vertices())
                    m_BrowLocal.push_back(rig->GetTransform()->InverseTransformPoint(filter->GetTransform()->TransformPoint(vertex)));
    // The kept brow as it is drawn now (the head turns on a wrong move).
    m_Brow.clear();
    for (const engine::Vector3& local : m_BrowLocal)
        m_Brow.push_back(AtDepth(view, rig->GetTransform()->TransformPoint(local), depth));
    const engine::Vector2 at = AtDepth(view, Reach(*tool, face), depth);
    SetPhase("trim");
    if (!finger.IsDown())
    {
        if (finger.Done())
            PressAt(finger, view.Screen(*tool));
        return;
    }
    const engine::Transform* extra = rig->m_ExtraEyebrowsContainer.Get();
    if (!extra)
        return;
    // The hair being worked on stays the target until it is cut.
    const engine::GameObject* chosen = m_Target.Get();
    if (chosen && (chosen->IsDestroyPending() || !chosen->ActiveInHierarchy() || chosen->GetTransform()->Parent() != extra))
        chosen = nullptr;
    if (!chosen)
    {
        // The nearest hair the clipper can reach without crossing the brow; a sloppy player
        // takes the nearest one whatever lies between. When every hair left lies across the
        // brow, the clipper goes round its inner end, between the brows, first.
        const engine::GameObject* clear = nullptr;
        const engine::GameObject* any = nullptr;
        float clearDistance = std::numeric_limits<float>::max(), anyDistance = clearDistance;
        for (int i = 0; i < extra->ChildCount(); ++i)
        {
            const engine::GameObject* hair = extra->GetChild(i)->GetGameObject();
            if (hair->IsDestroyPending() || !hair->ActiveInHierarchy())
                continue;
            const engine::Vector2 seen = AtDepth(view, m_Sloppy ? Seen(*hair) : AimAt(*rig, *hair), depth);
            const float distance = glm::length(seen - at);
            if (distance < anyDistance)
            {
                anyDistance = distance;
                any = hair;
            }
            if (distance < clearDistance && (m_Sloppy || !CrossesBrow(at, seen)))
            {
                clearDistance = distance;
                clear = hair;
            }
        }
        if (!any)
            return;
        if (!clear)
        {
            // Round the brows' inner ends: to the point between them at brow height and on to
            // one over the nose below it (or the other way from below), then look again.
            const engine::Transform* space = rig->GetTransform();
            const bool below = space->InverseTransformPoint(Reach(*tool, face)).y < 0.f;
            const engine::Vector3 level = space->Position();
            const engine::Vector3 under = space->TransformPoint(engine::Vector3(0.f, -kUnderBrows, 0.f));
            const engine::Vector3 way[2] = {below ? under : level, below ? level : under};
            if (m_Waypoint < 2)
            {
                const engine::Vector2 point = AtDepth(view, way[m_Waypoint], depth);
                if (glm::length(point - at) < kArrived * 3.f)
                    ++m_Waypoint;
                else
                    Glide(view, finger, at, point);
                return;
            }
            // Round already and still nothing clear: straight on.
            clear = any;
        }
        m_Waypoint = 0;
        chosen = clear;
        m_Target = const_cast<engine::GameObject*>(clear);
        m_Rubbing = 0;
    }
    engine::Vector2 target = AtDepth(view, m_Sloppy ? Seen(*chosen) : AimAt(*rig, *chosen), depth);
    // On a hair that does not give at once, rub small circles over it.
    if (m_Rubbing > 0 || glm::length(target - at) < kArrived * 3.f)
        ++m_Rubbing;
    if (m_Rubbing > kRubAfter)
    {
        const float angle = float(m_Rubbing) * 0.9f;
        // Wider circles the longer the hair stands, as a player searching for the angle that cuts.
        const float widen = 1.f + std::min(float(m_Rubbing) / 120.f, 3.f);
        target += engine::Vector2(std::cos(angle), std::sin(angle)) * kRubRadius * widen;
    }
    Glide(view, finger, at, target);
}

void TrimmerPlayer::Pluck(const StageView& view, engine::TouchScript& finger, EyebrowTweezer& tweezer)
{
    engine::Transform* tool = tweezer.m_Tool.Get();
    const CharacterEyebrow* rig = tweezer.eyebrow.Get();
    if (!tool || !rig || !tweezer.isAllSet)
        return;
    const engine::Vector2 at = AtDepth(view, Reach(*tool, rig->GetTransform()->Position().z), tool->Position().z);
    if (Phase() != "pluck")
    {
        // The hold that brought the trimmer does not carry over to the tweezer.
        SetPhase("pluck");
        PressAt(finger, view.Screen(*tool));
        return;
    }
    if (!finger.IsDown())
    {
        if (finger.Done())
            PressAt(finger, view.Screen(*tool));
        return;
    }
    // The tips closed on a hair: pull, any way will do.
    const engine::SkinnedMeshRenderer* blades = tweezer.m_TweezerModel.Get();
    if (blades && blades->GetBlendShapeWeight(0) < 50.f)
    {
        m_Searching = 0;
        const float side = (m_PullFrames++ / 4) % 2 == 0 ? 1.f : -1.f;
        Drag(finger, engine::Vector2(side * kPullSpeed, -kPullSpeed), kPullSpeed * 1.5f);
        return;
    }
    const engine::Transform* strays = rig->m_TweezerEyebrowsContainer.Get();
    if (!strays)
        return;
    // The hair gone for stays the target until it is out: the tweezer answers the finger a
    // frame late, and a player who turned to whichever hair was nearest at that moment would
    // swing to and fro about the middle of two of them.
    const engine::GameObject* chosen = m_Stray.Get();
    if (chosen && (!chosen->ActiveInHierarchy() || chosen->GetTransform()->Parent() != strays))
        chosen = nullptr;
    if (!chosen)
    {
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < strays->ChildCount(); ++i)
            if (const engine::GameObject* hair = strays->GetChild(i)->GetGameObject(); hair->ActiveInHierarchy())
                if (const float distance = glm::length(AtDepth(view, Seen(*hair), tool->Position().z) - at); distance < nearest)
                {
                    nearest = distance;
                    chosen = hair;
                }
        if (!chosen)
            return;
        m_Stray = const_cast<engine::GameObject*>(chosen);
        m_Searching = 0;
    }
    engine::Vector2 target = AtDepth(view, Seen(*chosen), tool->Position().z);
    const float best = glm::length(target - at);
    // Over a hair whose tips do not close on it, search round it in widening circles.
    m_Searching = best < kArrived * 3.f || m_Searching > 0 ? m_Searching + 1 : 0;
    if (m_Searching > kSearchAfter)
    {
        const float angle = float(m_Searching) * 0.5f;
        const float widen = std::min(float(m_Searching - kSearchAfter) / 60.f, 3.f);
        target += engine::Vector2(std::cos(angle), std::sin(angle)) * kRubRadius * widen;
    }
    Glide(view, finger, at, target);
}

void TrimmerPlayer::TrimBeard(const StageView& view, engine::TouchScript& finger, BeardTrimmer& trimmer)
{
    engine::Transform* tool = trimmer.m_Tool.Get();
    if (!tool || !trimmer.isAllSet)
        return;
    if (Phase() == "rest")
        return;
    const float depth = tool->Position().z;
    const engine::Vector2 at = AtDepth(view, Reach(*tool, m_BeardDepth), depth);
    if (trimmer.isComplete)
    {
        SetPhase("rest");
        Lift(finger);
        return;
    }
    if (m_RowIndex >= m_Rows.size())
    {
        // A pass of rows over what still stands of the beard (in the face's plane), a little
        // closer than the clipper is wide.
        m_Rows.clear();
        m_RowIndex = 0;
        engine::Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        const CharacterBeard* beard = trimmer.m_Beard.Get();
        const engine::Transform* standing = beard ? beard->m_BeardContainer.Get() : nullptr;
        float depthSum = 0.f;
        int standingCount = 0;
        if (standing)
            for (const engine::Ref<engine::BoxCollider>& strand : trimmer.m_TotalExtraBeardHairs)
                if (const engine::BoxCollider* live = strand.Get(); live && live->GetTransform()->IsChildOf(standing))
                {
                    const engine::Vector3 position = live->GetTransform()->Position();
                    low = glm::min(low, engine::Vector2(position));
                    high = glm::max(high, engine::Vector2(position));
                    depthSum += position.z;
                    ++standingCount;
                }
        if (standingCount > 0)
            m_BeardDepth = depthSum / float(standingCount);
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
            PressAt(finger, view.Screen(*tool));
        return;
    }
    const engine::Vector2 row = m_Rows[m_RowIndex];
    if (Glide(view, finger, at, AtDepth(view, engine::Vector3(row.x, row.y, 0.f), depth)) < kRowArrived)
        ++m_RowIndex;
}
