/*
 * Turns the opaque part of a texture into rows of segments and steers a tool's tip along them.
 * Plan collects the opaque runs once, PlanPass builds the rows of the current pass from them, and
 * Play follows those rows frame by frame, calling PlanPass again after the last one. Plan has to
 * run before Play, which does nothing while there are no rows. FaceMap stands apart and gives the
 * screen position of a face UV.
 */
#include "game/content/stage/players/SweepRoutine.h"

#include "engine/object/Transform.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/content/character/HeadGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using engine::Vector2;

void SweepRoutine::Plan(const engine::Texture2D& target)
{
    // Each texel row's opaque runs, in texture units.
    const int width = target.Width(), height = target.Height();
    m_Runs.assign(size_t(height), {});
    m_RowsHeight = height;
    for (int y = 0; y < height; ++y)
    {
        int start = -1;
        for (int x = 0; x <= width; ++x)
        {
            // The column one past the edge counts as clear, which closes a run that touches the
            // right side.
            const bool alive = x < width && target.GetPixel(x, y).a > 0.f;
            if (alive && start < 0)
                start = x;
            else if (!alive && start >= 0)
            {
                // Runs end on texel centres: with a width of 100, opaque texels 10 to 19 give
                // 0.105 to 0.195.
                m_Runs[size_t(y)].emplace_back((float(start) + 0.5f) / float(width), (float(x) - 0.5f) / float(width));
                start = -1;
            }
        }
    }
    m_Pass = 0;
    PlanPass();
}

void SweepRoutine::PlanPass()
{
    // Rows every step, the second pass between the first one's; each row takes the runs of the
    // texel rows it stands for, joined where their gaps are small.
    m_Rows.clear();
    const float step = m_Options.rowStep;
    // With a step of 0.03 from 0, even passes have rows at 0.015, 0.045 and so on, odd ones at
    // 0.03, 0.06.
    const float offset = (m_Pass % 2 == 0 ? 0.5f : 1.f) * step;
    const float height = float(m_RowsHeight);
    for (float v = m_Options.from.y + offset; v < m_Options.to.y; v += step)
    {
        std::vector<std::pair<float, float>> runs;
        // The texel rows within half a step of v: at v 0.045, step 0.03 and height 256 these are 7
        // to 15.
        const int y0 = std::max(0, int((v - step * 0.5f) * height)), y1 = std::min(m_RowsHeight - 1, int((v + step * 0.5f) * height));
        for (int y = y0; y <= y1; ++y)
            for (const auto& run : m_Runs[size_t(y)])
                if (run.second >= m_Options.from.x && run.first <= m_Options.to.x)
                    runs.push_back(run);
        if (runs.empty())
            continue;
        // The joining below compares a run with the last segment only, so runs must come in order
        // of their start.
        std::sort(runs.begin(), runs.end());
        Row row;
        for (const auto& run : runs)
        {
            // With a gap of 0.05, runs 0.10 to 0.30 and 0.33 to 0.50 become one segment, while a
            // run from 0.56 starts another. The max keeps the far end when a run lies inside the
            // segment.
            if (!row.segments.empty() && run.first - row.segments.back().u1 < m_Options.gap)
                row.segments.back().u1 = std::max(row.segments.back().u1, run.second);
            else
                row.segments.push_back({v, run.first, run.second});
        }
        m_Rows.push_back(row);
    }
    // Every other row runs back the way the last one came.
    for (size_t r = 1; r < m_Rows.size(); r += 2)
    {
        auto& segments = m_Rows[r].segments;
        std::reverse(segments.begin(), segments.end());
        for (Segment& segment : segments)
            std::swap(segment.u0, segment.u1);
    }
    m_Row = m_Segment = 0;
    m_OnRow = false;
}

void SweepRoutine::Play(StagePlayer& player, const StageView& view, engine::TouchScript& finger, Vector2 tip,
                        const ToScreen& toScreen)
{
    if (m_Rows.empty())
        return;
    if (m_Lifting)
    {
        // Down again on the tool, a frame after lifting.
        if (!finger.Done())
            return;
        player.PressAt(finger, tip);
        m_Lifting = false;
        return;
    }
    if (!finger.IsDown())
    {
        if (finger.Done())
            player.PressAt(finger, tip);
        return;
    }
    // PlanPass clears m_Rows, so this reference must not be read after the call at the end.
    const Segment& segment = m_Rows[m_Row].segments[m_Segment];
    if (!m_OnRow)
    {
        // Onto the segment's start.
        m_U = segment.u0;
        const Vector2 start = toScreen(Vector2(segment.u0, segment.v));
        if (player.Steer(view, finger, tip, start, m_Options.feel, m_Options.inFlight) < 5.f)
        {
            m_OnRow = true;
            player.SetPhase("sweep");
        }
        return;
    }
    // Along it: the aim runs ahead of the tip by no more than the lead, at the sweep speed.
    const float direction = segment.u1 >= segment.u0 ? 1.f : -1.f;
    const Vector2 here = toScreen(Vector2(m_U, segment.v));
    const Vector2 ahead = toScreen(Vector2(m_U + direction * 0.01f, segment.v));
    // The 0.01 probe gives the local scale: if it spans 5 pixels, a unit is 500 pixels and a speed
    // of 40 moves the aim 0.08. The floor of 1 prevents a division by zero when both points land
    // on the same pixel.
    const float pixelsPerUnit = std::max(1.f, glm::length(ahead - here) / 0.01f);
    if (glm::length(here - tip) < m_Options.lead)
        m_U += direction * m_Options.speed / pixelsPerUnit;
    const bool past = direction > 0.f ? m_U >= segment.u1 : m_U <= segment.u1;
    if (past)
        m_U = segment.u1;
    player.Steer(view, finger, tip, toScreen(Vector2(m_U, segment.v)), m_Options.feel, m_Options.inFlight);
    // The aim reaching the end is not enough; the tip has to come within the lead of it too, or
    // the row's last stretch would be cut off.
    if (!past || glm::length(toScreen(Vector2(m_U, segment.v)) - tip) > m_Options.lead)
        return;
    if (++m_Segment < m_Rows[m_Row].segments.size())
    {
        // The finger stays down between segments and steers across the gap to the next start.
        m_OnRow = false;
        return;
    }
    // The row is done: lift, as a hand leaves the face between passes.
    m_Segment = 0;
    m_OnRow = false;
    player.SetPhase("lift");
    player.Lift(finger);
    m_Lifting = true;
    if (++m_Row >= m_Rows.size())
    {
        ++m_Pass;
        PlanPass();
    }
}

Vector2 FaceMap::ToScreen(const StageView& view, Vector2 uv)
{
    const CharacterControls* customer = view.customer;
    const CharacterFaceSkin* face = customer ? customer->m_Face.Get() : nullptr;
    const engine::SkinnedMeshRenderer* skin = face ? face->m_FaceRenderer.Get() : nullptr;
    if (!skin)
        return Vector2(0.f);
    // The head shape whose face the customer wears.
    for (CustomerLayout::HeadShape shape :
         {CustomerLayout::HeadShape::Oval, CustomerLayout::HeadShape::Round, CustomerLayout::HeadShape::Long})
    {
        const HeadGeometry& head = HeadGeometry::For(shape);
        // The shape is recognised by its mesh; if none matches, the result is (0, 0), as with no
        // face.
        if (head.FaceMesh() == skin->SharedMesh())
            return view.Screen(skin->GetTransform()->TransformPoint(head.SurfacePoint(uv)));
    }
    return Vector2(0.f);
}
