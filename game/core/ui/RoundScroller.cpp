/*
 * Runs the dial from three pieces of state: the spin, the press flag and the snapped flag. A press
 * clears the snapped flag; each frame then adds pointer travel to the spin, slows it, turns the
 * container and checks whether a neighbour has reached the top. When the spin is zero and the
 * pointer is up, one tween turns the chosen item exactly upright and the flag is set again. Items
 * are children of the container, so turning it moves them all.
 */
#include "game/core/ui/RoundScroller.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/HapticsController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// A spin smaller than this, in degrees per frame, counts as stopped.
constexpr float kDeadInertia = 0.3f;
constexpr float kEndStopUprightness = 0.7f; // about 45 degrees off the vertical
constexpr float kTopUprightness = 0.95f;    // about 18 degrees
constexpr float kEndStopTurnSeconds = 0.3f;
constexpr float kSnapTurnSeconds = 0.2f;
constexpr float kTopScale = 1.2f;
constexpr float kScaleLossPerPlace = 0.3f;
constexpr float kTopBackgroundAlpha = 1.f;
constexpr float kOtherBackgroundAlpha = 0.8f;
constexpr float kScaleSpeed = 10.f;

float SignOf(float value) { return value > 0.f ? 1.f : (value < 0.f ? -1.f : 0.f); }
} // namespace

// Items are appended to the list, so a dial that is already filled needs Reset first; otherwise
// the indices would not match the new data. The start item is only marked as selected here, and
// its action does not run.
void RoundScroller::InitializeUI(const std::vector<ScrollItemData>& data, int startIndex)
{
    if (!container || !scrollItemTemplate)
    {
        engine::Debug::LogError(GetGameObject()->Name() + ": the dial needs its container and item template");
        return;
    }
    const int count = int(data.size());
    if (count > 0 && (startIndex < 0 || startIndex >= count))
    {
        // An index past the items would leave no top item and reads outside the list.
        engine::Debug::LogWarning(GetGameObject()->Name() + ": dial start index " + std::to_string(startIndex) +
                                  " is outside its " + std::to_string(count) + " items; the nearest end is used");
        startIndex = std::clamp(startIndex, 0, count - 1);
    }
    currentIndex = currentClosest = startIndex;
    // Whole degrees: 8 segments give 45 and 7 give 51. Placing and snapping use the same rounded
    // angle, so they agree. Zero segments give 0, which puts every item at the top.
    const int angle = AnglePerItem();
    for (size_t i = 0; i < data.size(); ++i)
    {
        ScrollItem* item = engine::Instantiate(*scrollItemTemplate, container.Get());
        engine::GameObject* object = item->GetGameObject();
        if (data[i].thumbnail)
            object->SetName(data[i].thumbnail->Name());
        object->SetActive(true);
        // Sine for x and cosine for y put item 0 at the top and the rest clockwise: with 8
        // segments item 2 is at 90 degrees, directly to the right. Turning the container by index
        // times angle brings that item back to the top.
        const float radians = float(int(i) * angle) * engine::Mathf::Deg2Rad;
        const engine::Vector3 position{distanceFromCenter * std::sin(radians), distanceFromCenter * std::cos(radians),
                                       0.f};
        item->Initialize(data[i], position, engine::Vector3(0.f), int(i) == startIndex);
        items.emplace_back(item);
    }
    // Without animation the items take their final scale at once instead of growing into it.
    UpdateItemLooks(false);
    container->SetLocalEulerAngles({0.f, 0.f, float(currentIndex * angle)});
}

void RoundScroller::Reset()
{
    // A turn or spin still running would carry the next set of items to the old angle.
    m_SnapTween.Kill();
    inertia = 0.f;
    m_IsPointerDown = false;
    m_IsSnapped = true;
    if (container)
        container->SetLocalEulerAngles(engine::Vector3(0.f));
    currentIndex = currentClosest = 0;
    for (const engine::Ref<ScrollItem>& item : items)
        if (item)
            engine::Object::Destroy(item->GetGameObject());
    items.clear();
}

void RoundScroller::OnPointerDown(engine::PointerEventData& eventData)
{
    m_IsSnapped = false;
    m_IsPointerDown = true;
    m_SnapTween.Kill();
    m_LastPointerPosition = engine::Vector3(eventData.position, 0.f);
}

void RoundScroller::OnPointerUp(engine::PointerEventData&) { m_IsPointerDown = false; }

void RoundScroller::Update()
{
    if (items.empty() || !container)
        return;
    // The order matters: travel changes the spin, the spin is slowed before it turns the
    // container, and the top item is judged on the new angle.
    ApplyPointerTravel();
    Decelerate();
    TurnOrStop();
    SelectTopItem();
    if (!m_IsSnapped)
        UpdateItemLooks(true);
    // Stored after use, so the next frame measures one frame of travel.
    m_LastPointerPosition = engine::Input::MousePosition();
    if (inertia == 0.f && !m_IsSnapped && !m_IsPointerDown)
    {
        // Set before the turn so that it is started once and not again on each following frame.
        m_IsSnapped = true;
        TurnTo(float(currentIndex * AnglePerItem()), kSnapTurnSeconds);
    }
}

void RoundScroller::ApplyPointerTravel()
{
    if (!m_IsPointerDown)
        return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // The whole length of the move counts, while its sign comes from x. From (300, 100) to (297,
    // 104) the travel is 5 and the sign positive, so at sensitivity 1 the spin gains 5, which the
    // default limit cuts to 2.
    const float travel = glm::length(engine::Vector2(m_LastPointerPosition) - engine::Vector2(pointer));
    // Only sideways travel turns the dial; a purely vertical drag has no sign.
    inertia += scrollSensitivity * travel * SignOf(m_LastPointerPosition.x - pointer.x);
    inertia = engine::Mathf::Clamp(inertia, -inertiaLimit, inertiaLimit);
}

// The rate is taken off per frame, not per second: at 0.4 a spin of 1.0 goes to 0.6, 0.2 and then
// 0. The dead zone is 0.6 wide, so a rate below that cannot jump across it and leave the spin
// swinging from side to side.
void RoundScroller::Decelerate()
{
    if (inertia > -kDeadInertia && inertia < kDeadInertia)
        inertia = 0.f;
    else if (inertia > 0.f)
        inertia -= deaccelerationRate;
    else
        inertia += deaccelerationRate;
}

void RoundScroller::TurnOrStop()
{
    if (Uprightness(currentClosest) < kEndStopUprightness)
    {
        // Dropping the press means the finger must come down again before it can push the dial.
        m_IsPointerDown = false;
        if (currentClosest == 0)
            TurnTo(0.f, kEndStopTurnSeconds);
        else if (currentClosest == int(items.size()) - 1)
            TurnTo(float(currentClosest * AnglePerItem()), kEndStopTurnSeconds);
        // An item that is neither first nor last gets no turn of its own here; with spin and press
        // cleared, Update can snap it back.
        inertia = 0.f;
        return;
    }
    if (inertia == 0.f)
        return;
    engine::Vector3 euler = container->LocalEulerAngles();
    euler.z += inertia;
    container->SetLocalEulerAngles(euler);
}

void RoundScroller::SelectTopItem()
{
    // Only direct neighbours are tested, because Uprightness also gives 1 at the bottom of the
    // dial. At 45 degrees per item a neighbour comes within 18 degrees of the top after a turn of
    // about 27, when the old top item still has 0.89 and is clear of the end stop.
    for (int k = currentClosest - 1; k <= currentClosest + 1; ++k)
    {
        if (k < 0 || k >= int(items.size()) || k == currentClosest || Uprightness(k) <= kTopUprightness)
            continue;
        HapticsController::LowHapticImpact();
        if (ScrollItem* previous = items[size_t(currentClosest)].Get())
            previous->OnItemUnselect();
        // Both indices move before OnItemSelect, so the item's action already finds the new top
        // item in them.
        currentClosest = currentIndex = k;
        if (ScrollItem* top = items[size_t(k)].Get())
            top->OnItemSelect();
        return;
    }
}

float RoundScroller::Uprightness(int index) const
{
    // A missing item counts as sideways and so cannot be chosen as the top one.
    if (index < 0 || index >= int(items.size()) || !items[size_t(index)])
        return 0.f;
    const engine::Vector3 offset = items[size_t(index)]->GetTransform()->Position() - container->Position();
    const engine::Vector2 flat(offset);
    const float length = glm::length(flat);
    if (length < 1e-5f)
        return 0.f;
    return std::fabs(glm::dot(flat / length, engine::Vector2(0.f, 1.f)));
}

void RoundScroller::UpdateItemLooks(bool animate)
{
    // The share of the remaining gap closed this frame: 0.02 s gives 0.2. The clamp keeps a long
    // frame from overshooting the target scale.
    const float step = engine::Mathf::Clamp01(kScaleSpeed * engine::Time::DeltaTime());
    for (size_t i = 0; i < items.size(); ++i)
    {
        ScrollItem* item = items[i].Get();
        if (!item)
            continue;
        const int places = std::abs(int(i) - currentClosest);
        engine::GameObject* object = item->GetGameObject();
        if (places > neighbouringItemsToShow)
        {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        const bool top = places == 0;
        if (item->bg)
        {
            engine::Color color = item->bg->GetColor();
            color.a = top ? kTopBackgroundAlpha : kOtherBackgroundAlpha;
            item->bg->SetColor(color);
        }
        // One place away gives 0.7 and three places 0.1. Four would give -0.2, so
        // neighbouringItemsToShow has to stay at 3 or below.
        const engine::Vector3 target(top ? kTopScale : 1.f - kScaleLossPerPlace * float(places));
        engine::Transform* transform = item->GetTransform();
        transform->SetLocalScale(animate ? glm::mix(transform->LocalScale(), target, step) : target);
    }
}

void RoundScroller::TurnTo(float zAngle, float duration)
{
    // One turn at a time: a new one replaces the one running.
    m_SnapTween.Kill();
    m_SnapTween = engine::DOLocalRotate(*container, {0.f, 0.f, zAngle}, duration);
}

void RoundScroller::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(container);
    remap(scrollItemTemplate);
    for (engine::Ref<ScrollItem>& item : items)
        remap(item);
}
