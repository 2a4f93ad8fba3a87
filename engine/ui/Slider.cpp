/*
 * Keeps a value inside a range, shows it through the anchors of a fill and a handle rect, and
 * turns pointer positions back into values. Every change of the value goes through Set(), which
 * clamps it, drops it if unchanged, updates the visuals and then notifies. A press either records
 * where the handle was grabbed or jumps to the pointer; drags run through UpdateDrag() and
 * SetNormalizedValue() into Set().
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine
{

Slider::Slider(const Slider& other)
    : Selectable(other), m_MinValue(other.m_MinValue), m_MaxValue(other.m_MaxValue),
      m_WholeNumbers(other.m_WholeNumbers), m_Value(other.m_Value), m_Direction(other.m_Direction),
      m_FillRect(other.m_FillRect), m_HandleRect(other.m_HandleRect)
{
}

void Slider::SetMinValue(float value)
{
    m_MinValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_MaxValue = value;
    Set(m_Value, true);
    // Needed although Set() also updates the visuals: it returns early when the value is
    // unchanged, yet the same value now sits elsewhere. A value of 5 is at 0.5 in the range 0 to
    // 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    // Equal limits would divide by zero. Reversed limits work: with minimum 10 and maximum 0, the
    // value 4 gives (4 - 10) / (0 - 10) = 0.6.
    if (m_MaxValue == m_MinValue)
        return 0.f;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.f, 1.f));
}

void Slider::SetDirection(Direction direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = rect;
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // std::clamp requires ordered limits, so they are sorted here for a range whose minimum
    // exceeds its maximum.
    value = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    return m_WholeNumbers ? Mathf::Round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    value = Clamp(value);
    // Listeners hear only real changes, and a listener that sets the same value again ends here
    // instead of recursing.
    if (value == m_Value)
        return;
    m_Value = value;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(m_Value);
}

// At 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed, and both handle anchors
// sit at 0.3 or 0.7. Across the axis both rects stretch from 0 to 1. A Filled image keeps full
// anchors and shows the value by its fill amount.
void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get())
    {
        Vector2 anchorMin(0.f);
        Vector2 anchorMax(1.f);
        Image* image = fill->GetGameObject()->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled)
            image->SetFillAmount(normalized);
        else if (Reversed())
            anchorMin[axis] = 1.f - normalized;
        else
            anchorMax[axis] = normalized;
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get())
    {
        Vector2 anchorMin(0.f);
        Vector2 anchorMax(1.f);
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.f - normalized : normalized;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

// Anchors are fractions of the parent rect, so the pointer is measured in that same parent. The
// handle's parent comes before the fill's.
RectTransform* Slider::ClickRect() const
{
    if (const RectTransform* handle = m_HandleRect.Get(); handle && handle->ParentRect())
        return handle->ParentRect();
    if (const RectTransform* fill = m_FillRect.Get(); fill && fill->ParentRect())
        return fill->ParentRect();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform* area = ClickRect();
    const int axis = Axis();
    if (!area || area->GetRect().Size()[axis] <= 0.f)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.PressEventCamera(), local))
        return;
    const Rect& rect = area->GetRect();
    // In an area 200 wide that starts at -100, a local x of 50 without grab offset gives (50 +
    // 100) / 200 = 0.75.
    const float along = (local - rect.Position() - m_GrabOffset)[axis] / rect.Size()[axis];
    const float t = std::clamp(along, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    // Tested before the base call, so a press on a slider that cannot be used is not even recorded
    // as a press.
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, or a jump to the pointer would be shifted by the previous grab.
    m_GrabOffset = Vector2(0.f);
    const RectTransform* handle = m_HandleRect.Get();
    Vector2 local;
    // Taking the handle leaves the value alone until the pointer moves. Grabbed 4 units right of
    // its centre, it keeps that distance because UpdateDrag() subtracts the 4 again.
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.EnterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.PressEventCamera(), local))
        m_GrabOffset = local - handle->GetRect().Center();
    else
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerButton::Left && IsActive() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // The value follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the stored value into the current range without telling listeners. The visuals follow
    // separately, since an unchanged value skips them in Set().
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::RemapReferences(const ReferenceRemap& remap)
{
    Selectable::RemapReferences(remap);
    remap(m_FillRect);
    remap(m_HandleRect);
}

} // namespace engine
