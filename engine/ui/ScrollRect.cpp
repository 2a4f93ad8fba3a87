/*
 * Scrolls a content rect inside a view by dragging, gliding and springing back. A press stops the
 * glide, the start of a drag records the cursor and content positions, and each drag event places
 * the content relative to them. LateUpdate moves the content when no drag is on, measures velocity
 * during one, and raises onValueChanged when bounds or position differ from the last recorded
 * ones. Bounds are cached in the view's local space, so UpdateBounds must run before
 * CalculateOffset or the normalized position is worked out.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <cmath>
#include <limits>

namespace engine
{

// Velocity, drag state, the previous frame's values and the onValueChanged listeners are left out,
// so a copy does not take over a scroll in progress.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other), m_Content(other.m_Content), m_Viewport(other.m_Viewport), m_Horizontal(other.m_Horizontal),
      m_Vertical(other.m_Vertical), m_MovementType(other.m_MovementType), m_Elasticity(other.m_Elasticity),
      m_Inertia(other.m_Inertia), m_DecelerationRate(other.m_DecelerationRate)
{
}

RectTransform* ScrollRect::ViewRect() const
{
    return m_Viewport ? m_Viewport.Get() : GetRectTransform();
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const
{
    return eventData.button == PointerButton::Left && IsActive() && m_Content && ViewRect();
}

void ScrollRect::UpdateBounds()
{
    const RectTransform* view = ViewRect();
    const RectTransform* content = m_Content.Get();
    if (!view || !content)
        return;
    const Rect& viewRect = view->GetRect();
    m_ViewBounds = {viewRect.Min(), viewRect.Max()};

    // The box around all four transformed corners also covers content that is scaled or rotated
    // against the view.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    const Matrix4x4 toView = view->WorldToLocalMatrix();
    for (const Vector3& corner : content->GetWorldCorners())
    {
        const Vector2 p(toView * Vector4(corner, 1.f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    const Vector2 excess = m_ViewBounds.Size() - (high - low);
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.f)
        {
            // The pivot shares out the excess: content 40 high in a view of 100 with pivot 1 grows
            // by 60 at the bottom and keeps its top.
            low[axis] -= excess[axis] * pivot[axis];
            high[axis] += excess[axis] * (1.f - pivot[axis]);
        }
    m_ContentBounds = {low, high};
}

// Returns the correction that brings the content back to the view's edges once it has moved by
// delta. With a view from 0 to 100 and content from 10 to 210, the x offset is -10. Axes that do
// not scroll give 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset(0.f);
    if (m_MovementType == MovementType::Unrestricted)
        return offset;
    const Vector2 min = m_ContentBounds.min + delta;
    const Vector2 max = m_ContentBounds.max + delta;
    if (m_Horizontal)
    {
        if (min.x > m_ViewBounds.min.x)
            offset.x = m_ViewBounds.min.x - min.x;
        else if (max.x < m_ViewBounds.max.x)
            offset.x = m_ViewBounds.max.x - max.x;
    }
    if (m_Vertical)
    {
        // The top edge wins, so short content rests at the top of the view.
        if (max.y < m_ViewBounds.max.y)
            offset.y = m_ViewBounds.max.y - max.y;
        else if (min.y > m_ViewBounds.min.y)
            offset.y = m_ViewBounds.min.y - min.y;
    }
    return offset;
}

// Damps a pull past the edge: the result grows ever more slowly and stays below the view size,
// with the sign of the input. A stretch of 100 in a view of 100 gives about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.f)
        return 0.f;
    const float pull = 1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f);
    return pull * viewSize * (overStretching < 0.f ? -1.f : 1.f);
}

// Requires a live content, which the callers check. An axis that does not scroll keeps its present
// coordinate.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_Content.Get();
    const Vector2 current = content->AnchoredPosition();
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

Vector2 ScrollRect::NormalizedPosition()
{
    // Pending layout can still change the content's size, so it is settled before measuring.
    UISystem::Get().UpdateLayout();
    UpdateBounds();
    Vector2 normalized(0.f);
    for (int axis = 0; axis < 2; ++axis)
    {
        // The position is the share of the hidden length that lies before the view. A view of 100
        // over content of 300 hides 200; content starting 50 before the view gives 0.25. With
        // nothing hidden there is no length to divide by, so the answer is 0 or 1.
        const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
        const float shift = m_ViewBounds.min[axis] - m_ContentBounds.min[axis];
        if (hidden <= 0.f || Mathf::Approximately(hidden, 0.f))
            normalized[axis] = shift > 0.f ? 1.f : 0.f;
        else
            normalized[axis] = shift / hidden;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UISystem::Get().UpdateLayout();
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    // The inverse of NormalizedPosition: with 200 hidden and a view starting at 0, a value of 0.25
    // wants the content to start at -50.
    const float wantedMin = m_ViewBounds.min[axis] - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = position[axis] + wantedMin - m_ContentBounds.min[axis];
    // Differences up to 0.01 are ignored, so setting the present value again neither moves the
    // content nor stops its glide.
    if (std::abs(moved - position[axis]) > 0.01f)
    {
        position[axis] = moved;
        content->SetAnchoredPosition(position);
        m_Velocity[axis] = 0.f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerButton::Left)
        m_Velocity = Vector2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2(0.f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                             eventData.PressEventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_Dragging || !MayDrag(eventData))
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                  eventData.PressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than the last event, so corrections at the edges
    // do not add up and the content stays under the cursor.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    // The offset first puts the content back on the edge; the elastic step then returns a damped
    // part. Pulled 100 too far in a view of 100, the offset is -100 and the content ends about
    // 35.5 past the edge.
    position += offset;
    if (m_MovementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.f)
                position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerButton::Left)
        m_Dragging = false;
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_Content.Get();
    if (!content || !ViewRect())
        return;
    UISystem::Get().UpdateLayout();
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!m_Dragging && deltaTime > 0.f && (offset != Vector2(0.f) || m_Velocity != Vector2(0.f)))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0.f)
            {
                float speed = m_Velocity[axis];
                // The spring aims at the nearest allowed position. It updates speed in place, so
                // the velocity has to be carried over to the next frame.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity,
                                                   std::numeric_limits<float>::infinity(), deltaTime);
                m_Velocity[axis] = std::abs(speed) < 1.f ? 0.f : speed;
            }
            else if (m_Inertia)
            {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // rate: at rate 0.25, a speed of 1000 falls to 500 after half a second, however
                // many frames that takes.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
                if (std::abs(m_Velocity[axis]) < 1.f)
                    m_Velocity[axis] = 0.f;
                position[axis] += m_Velocity[axis] * deltaTime;
            }
            else
            {
                m_Velocity[axis] = 0.f;
            }
        }
        // The bounds still describe the content before this step, so the offset is asked for the
        // distance moved.
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && deltaTime > 0.f && m_HasPrevious)
    {
        const Vector2 measured = (content->AnchoredPosition() - m_PrevPosition) / deltaTime;
        // Blending evens out jerky pointer movement. A frame of 0.02 s takes a fifth of the
        // measured speed; from 0.1 s on, the measured speed replaces the old one. The result
        // drives the glide after release.
        m_Velocity = glm::mix(m_Velocity, measured, std::min(deltaTime * 10.f, 1.f));
    }
    if (!m_HasPrevious || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->AnchoredPosition() != m_PrevPosition)
    {
        // The first pass only records a starting state, as there is nothing to compare it with.
        if (m_HasPrevious)
            onValueChanged.Invoke(NormalizedPosition());
        // Recorded after the callback, so a listener that calls SetNormalizedPosition does not by
        // that alone cause another event next frame.
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->AnchoredPosition();
        m_HasPrevious = true;
    }
}

void ScrollRect::OnDisable()
{
    m_Dragging = false;
    m_Velocity = Vector2(0.f);
    // The next LateUpdate after enabling starts a new record, so movement while disabled is
    // neither reported nor taken for speed.
    m_HasPrevious = false;
}

void ScrollRect::RemapReferences(const ReferenceRemap& remap)
{
    remap(m_Content);
    remap(m_Viewport);
}

} // namespace engine
