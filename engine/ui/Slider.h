#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rect that grows and a handle that
// slides; pressing or dragging along it sets the value under the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    Slider() = default;
    // A copy starts without listeners: they were added at run time for the original.
    Slider(const Slider& other);

    Event<float> onValueChanged;

    float MinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    RectTransform* ClickRect() const;

    float m_MinValue = 0.f;
    float m_MaxValue = 1.f;
    bool m_WholeNumbers = false;
    float m_Value = 0.f;
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Vector2 m_GrabOffset{0.f}; // where the handle was taken, so it does not jump
};

} // namespace engine
