#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "game/core/ui/ScrollItem.h"
#include "game/core/ui/ScrollItemData.h"

#include <vector>

// A dial of items on a circle: the finger spins it, it turns on with inertia, snaps the item at
// the top into place, enlarges it, ticks the haptics and runs the item's action whenever the top
// item changes. Spinning past the first or the last item turns back to it.
class RoundScroller : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler
{
    ENGINE_COMPONENT(RoundScroller)
public:
    void InitializeUI(const std::vector<ScrollItemData>& data, int startIndex);
    void Reset();

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    int AnglePerItem() const { return segments == 0 ? 0 : 360 / segments; }
    bool IsSnapped() const { return m_IsSnapped; }
    bool IsPointerDown() const { return m_IsPointerDown; }
    float Inertia() const { return inertia; }
    const std::vector<engine::Ref<ScrollItem>>& Items() const { return items; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> container;
    engine::Ref<ScrollItem> scrollItemTemplate;
    int segments = 8;
    float distanceFromCenter = 1.f;
    int neighbouringItemsToShow = 3;
    float scrollSensitivity = 1.f;
    float inertiaLimit = 2.f;
    float deaccelerationRate = 0.4f;

    int currentIndex = 0;
    int currentClosest = 0;

private:
    void ApplyPointerTravel();
    void Decelerate();
    // Ends the spin when the top item has turned too far off the vertical; else turns on.
    void TurnOrStop();
    void SelectTopItem();
    void UpdateItemLooks(bool animate);
    // How upright the item stands above the dial's centre: 1 at the top (or bottom), 0 sideways.
    float Uprightness(int index) const;
    void TurnTo(float zAngle, float duration);

    std::vector<engine::Ref<ScrollItem>> items;
    engine::Vector3 m_LastPointerPosition{0.f};
    float inertia = 0.f;
    engine::Tween m_SnapTween;
    bool m_IsPointerDown = false;
    bool m_IsSnapped = true;
};
