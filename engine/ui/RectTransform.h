#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"
#include "engine/ui/UIParts.h"

#include <array>
#include <typeinfo>

namespace engine
{

// The transform of every UI object: a rectangle placed relative to its parent's rectangle.
// Anchors (normalised points of the parent rect) fix the corners the rect follows, the pivot is
// the point it scales and rotates around, the anchored position puts the pivot relative to the
// anchors and the size delta is the size beyond the anchors' span. The local position follows
// from these and from the parent's rect, and is kept in step whenever either changes; writing
// the local or world position directly moves the anchored position instead.
class RectTransform : public Transform
{
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    const Vector2& AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax);
    const Vector2& Pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& pivot);
    const Vector2& AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Vector2& position);
    Vector3 AnchoredPosition3D() const { return {m_AnchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& position);
    const Vector2& SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& size);
    // The corners relative to the anchor corners.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(const Vector2& offset);
    Vector2 OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (Vector2(1.f) - m_Pivot); }
    void SetOffsetMax(const Vector2& offset);

    // In local space, relative to the pivot.
    const Rect& GetRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Gives the rect this size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The transform as a rect transform, or none; cheaper than a dynamic cast in the hot paths.
    static RectTransform* From(Transform* transform)
    {
        return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform)
                                                                          : nullptr;
    }
    static const RectTransform* From(const Transform* transform) { return From(const_cast<Transform*>(transform)); }
    // The parent's rect transform, or none when the parent has a plain transform.
    RectTransform* ParentRect() const { return From(Parent()); }
    // The live UI components of this object, found again only when they change.
    const UIParts& Parts() const
    {
        const std::uint64_t epoch = UIParts::Freeze::Epoch();
        return epoch != 0 && epoch == m_PartsEpoch ? m_Parts : RefreshParts(epoch);
    }

protected:
    void OnParentChanged() override;
    void OnTransformChanged() override;
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;

private:
    // Recomputes the rect and the local position from the anchored values and the parent.
    void Apply();
    void ApplyIfParentMoved() const;
    const UIParts& RefreshParts(std::uint64_t epoch) const;
    Rect ParentRectValue() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void NotifyDimensionsChanged();
    void MarkLayoutAround(Transform* parent);

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0.f};
    Vector2 m_SizeDelta{100.f};
    Rect m_Rect{-50.f, -50.f, 100.f, 100.f};
    Vector2 m_AppliedLocal{0.f}; // the local x, y last written by Apply
    Ref<Transform> m_AppliedParent; // the parent whose rect m_Rect was computed for
    bool m_Applying = false;
    mutable UIParts m_Parts;
    mutable std::uint64_t m_PartsSignature = 0;
    mutable std::uint64_t m_PartsEpoch = 0;
};

} // namespace engine
