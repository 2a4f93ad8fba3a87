#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

class RectTransform;

// Drags its content inside a viewport, keeps it moving after release (inertia), and pulls it
// back (elastic) or holds it (clamped) at the edges. Motion runs on unscaled time.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler
{
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    ScrollRect() = default;
    // A copy starts without listeners and at rest.
    ScrollRect(const ScrollRect& other);

    // The normalized position whenever the content or the view moved.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The rect the content shows through; this object's rect unless set.
    RectTransform* Viewport() const { return m_Viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    // Seconds the content takes to spring back past an edge.
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    // The part of the speed kept after one second.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    // Canvas units per second.
    const Vector2& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2(0.f); }

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    struct Bounds2
    {
        Vector2 min{0.f};
        Vector2 max{0.f};
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds2&) const = default;
    };

    RectTransform* ViewRect() const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateBounds();
    // How far the content must move to be back inside the view after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;

    Vector2 m_Velocity{0.f};
    bool m_Dragging = false;
    Vector2 m_PointerStartLocalCursor{0.f};
    Vector2 m_ContentStartPosition{0.f};
    Bounds2 m_ViewBounds;
    Bounds2 m_ContentBounds;
    Bounds2 m_PrevViewBounds;
    Bounds2 m_PrevContentBounds;
    Vector2 m_PrevPosition{0.f};
    bool m_HasPrevious = false;
};

} // namespace engine
