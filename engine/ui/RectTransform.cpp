/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a local position. Setters
 * store their values and run Apply, which reads the parent's rect, writes the local position and,
 * if the rect changed, applies the children before notifying this object's behaviours. A position
 * written from elsewhere goes the opposite way through OnTransformChanged; m_Applying and
 * m_AppliedLocal tell the two apart. Parent changes and activation also mark the affected layouts
 * and the UI structure.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine
{

// Parts() comes here when the epoch is 0 or differs from the stored one. The parts are collected
// again only if the signature differs, so a new epoch alone costs one signature.
const UIParts& RectTransform::RefreshParts(std::uint64_t epoch) const
{
    const std::uint64_t signature = UIParts::Signature(*GetGameObject());
    if (signature != m_PartsSignature)
    {
        m_Parts.Collect(*GetGameObject());
        m_PartsSignature = signature;
    }
    m_PartsEpoch = epoch;
    return m_Parts;
}

void RectTransform::SetAnchorMin(const Vector2& anchor)
{
    if (anchor == m_AnchorMin)
        return;
    m_AnchorMin = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& anchor)
{
    if (anchor == m_AnchorMax)
        return;
    m_AnchorMax = anchor;
    Apply();
}

void RectTransform::SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax)
{
    if (anchorMin == m_AnchorMin && anchorMax == m_AnchorMax)
        return;
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    Apply();
}

void RectTransform::SetPivot(const Vector2& pivot)
{
    if (pivot == m_Pivot)
        return;
    m_Pivot = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(const Vector2& position)
{
    if (position == m_AnchoredPosition)
        return;
    m_AnchoredPosition = position;
    Apply();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position)
{
    SetAnchoredPosition(Vector2(position));
    // Reusing the applied x and y means OnTransformChanged finds them unchanged and leaves the
    // anchored position alone.
    if (LocalPosition().z != position.z)
        SetLocalPosition({m_AppliedLocal, position.z});
}

void RectTransform::SetSizeDelta(const Vector2& size)
{
    if (size == m_SizeDelta)
        return;
    m_SizeDelta = size;
    Apply();
}

void RectTransform::SetOffsetMin(const Vector2& offset)
{
    // The position shift makes up for the size change, so OffsetMax stays put. With pivot 0.5,
    // size 100 and position 0, moving the offset from -50 to -30 gives size 80 and position 10;
    // the far offset is still 50.
    const Vector2 change = offset - OffsetMin();
    m_SizeDelta -= change;
    m_AnchoredPosition += change * (Vector2(1.f) - m_Pivot);
    Apply();
}

void RectTransform::SetOffsetMax(const Vector2& offset)
{
    const Vector2 change = offset - OffsetMax();
    m_SizeDelta += change;
    m_AnchoredPosition += change * m_Pivot;
    Apply();
}

const Rect& RectTransform::GetRect() const
{
    ApplyIfParentMoved();
    return m_Rect;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect& rect = GetRect();
    return {Vector3(rect.XMin(), rect.YMin(), 0.f), Vector3(rect.XMin(), rect.YMax(), 0.f),
            Vector3(rect.XMax(), rect.YMax(), 0.f), Vector3(rect.XMax(), rect.YMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = Vector3(toWorld * Vector4(corner, 1.f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = int(axis);
    const Vector2 parentSize = ParentRectValue().Size();
    Vector2 sizeDelta = m_SizeDelta;
    // The anchors' span already supplies part of the size. For 300 in a parent 400 wide with
    // anchors 0.25 and 0.75, the span gives 200 and the delta becomes 100.
    sizeDelta[i] = size - parentSize[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.f : 0.f;
    m_AnchorMin[i] = anchor;
    m_AnchorMax[i] = anchor;
    m_SizeDelta[i] = size;
    // The position places the pivot, not the edge. An inset of 10 from the right with size 100 and
    // pivot 0.5 gives -60, which puts the right side at -10.
    m_AnchoredPosition[i] = farEdge ? -inset - size * (1.f - m_Pivot[i]) : inset + size * m_Pivot[i];
    Apply();
}

Rect RectTransform::ParentRectValue() const
{
    // Under a plain transform the anchors refer to a point: the parent's origin.
    if (const RectTransform* parent = ParentRect())
        return parent->GetRect();
    return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    // The point between the two anchors, weighted by the pivot, from which the anchored position
    // is measured.
    return parentRect.Position() + parentRect.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Apply()
{
    if (m_Applying)
        return;
    // Asking a stale parent for its rect can run its Apply, which calls back into this child. The
    // flag ends that nested call, and this pass goes on with the parent's new rect.
    m_Applying = true;
    m_AppliedParent = Parent();
    const Rect parentRect = ParentRectValue();
    const Vector2 size = parentRect.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    const Rect rect(-m_Pivot * size, size);
    const bool rectChanged = rect != m_Rect;
    m_Rect = rect;
    m_AppliedLocal = AnchorReference(parentRect) + m_AnchoredPosition;
    if (m_AppliedLocal != Vector2(LocalPosition()))
        SetLocalPosition({m_AppliedLocal, LocalPosition().z});
    // Children depend on the rect but not on where it sits, so a pure move stops here. m_Rect is
    // already stored, because they read it while applying.
    if (rectChanged && GetGameObject())
    {
        for (const auto& child : GetGameObject()->Children())
            if (auto* childRect = From(child->GetTransform()))
                childRect->Apply();
        NotifyDimensionsChanged();
    }
    m_Applying = false;
}

void RectTransform::ApplyIfParentMoved() const
{
    // A copy attached elsewhere, or an object moved while its rect was not watched, catches up
    // on first use.
    if (!m_Applying && GetGameObject() && Parent() != m_AppliedParent.RawTarget())
        const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::NotifyDimensionsChanged()
{
    // By index, fetched afresh: a callback may change the object's components.
    for (size_t i = 0; i < Parts().behaviours.size(); ++i)
    {
        UIBehaviour* behaviour = Parts().behaviours[i];
        Engine::SafeCall(behaviour, "OnRectTransformDimensionsChange",
                         [behaviour] { behaviour->OnRectTransformDimensionsChange(); });
    }
}

void RectTransform::MarkLayoutAround(Transform* parent)
{
    if (RectTransform* parentRect = From(parent))
        LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
}

void RectTransform::OnParentChanged()
{
    // The old parent is known only until Apply overwrites m_AppliedParent, so its layout has to be
    // marked first.
    MarkLayoutAround(m_AppliedParent.Get());
    Apply();
    MarkLayoutAround(Parent());
    UISystem::StructureChanged();
    for (size_t i = 0; i < Parts().behaviours.size(); ++i)
        Parts().behaviours[i]->OnTransformParentChanged();
}

void RectTransform::OnTransformChanged()
{
    const Vector2 local(LocalPosition());
    // Equal x and y mean the position came from Apply or only other parts of the transform
    // changed, so the anchored values still hold.
    if (m_Applying || local == m_AppliedLocal)
        return;
    // Someone wrote the position directly: the anchored position follows it.
    m_AnchoredPosition = local - AnchorReference(ParentRectValue());
    m_AppliedLocal = local;
}

void RectTransform::InternalActivate()
{
    ApplyIfParentMoved();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
    MarkLayoutAround(Parent());
    UISystem::StructureChanged();
}

void RectTransform::InternalDeactivate()
{
    MarkLayoutAround(Parent());
    UISystem::StructureChanged();
}

void RectTransform::InternalDestroy()
{
    UISystem::StructureChanged();
}

} // namespace engine
