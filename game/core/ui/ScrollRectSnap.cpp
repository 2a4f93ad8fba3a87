/*
 * Measures each frame how far every button is from the centre mark and remembers the nearest.
 * Unless a drag is going on, it eases the panel towards the offset that centres that button. Start
 * fills the button list from the container and sets the first offset; the distances are kept in
 * step with the list by index.
 */
#include "game/core/ui/ScrollRectSnap.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <cmath>
#include <limits>

namespace
{
constexpr float kButtonSpacing = 80.f;
constexpr float kLandingDistance = 5.f;
constexpr float kDefaultLerpSpeed = 5.f;

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}
} // namespace

void ScrollRectSnap::Start()
{
    bttn.clear();
    if (container)
    {
        const auto& children = container->Children();
        for (size_t i = 1; i < children.size(); ++i)
            bttn.emplace_back(children[i].get());
    }
    if (bttn.size() < 2)
        engine::Debug::LogError(GetGameObject()->Name() + ": ScrollRectSnap needs at least two buttons after the container's first child");
    distance.assign(bttn.size(), 0.f);
    // The start button is counted from one: button 1 gives offset 0, and the default 3 gives 80 -
    // 240 = -160.
    if (panel)
        panel->SetAnchoredPosition({kButtonSpacing - kButtonSpacing * float(startButton), 0.f});
}

void ScrollRectSnap::Update()
{
    if (bttn.empty() || !center || !panel)
        return;
    if (distance.size() != bttn.size()) // the list is public and may change after Start
        distance.assign(bttn.size(), 0.f);
    const float centreX = center->Position().x;
    float minDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < bttn.size(); ++i)
    {
        // A missing button is passed over and cannot become the nearest.
        if (!bttn[i])
            continue;
        distance[i] = std::fabs(centreX - bttn[i]->GetTransform()->Position().x);
        // On a tie the later button wins.
        if (distance[i] <= minDistance)
        {
            minDistance = distance[i];
            minButtonNum = int(i);
        }
    }
    // Moving the panel to minus the button's own x brings that button to the panel's zero point.
    if (!dragging)
        if (engine::RectTransform* button = RectOf(bttn[size_t(minButtonNum)].Get()))
            LerpToButton(-button->AnchoredPosition().x);
}

void ScrollRectSnap::StartDrag()
{
    // Each drag puts the speed back to the default, so another value set from outside lasts until
    // the next drag.
    lerpSpeed = kDefaultLerpSpeed;
    dragging = true;
}

void ScrollRectSnap::LerpToButton(float position)
{
    const engine::Vector2 anchored = panel->AnchoredPosition();
    float x = engine::Mathf::Lerp(anchored.x, position, lerpSpeed * engine::Time::DeltaTime());
    // Easing covers only a share of the gap per frame, 0.1 at speed 5 and 0.02 s, and would creep
    // forever; within 5 units the panel jumps to the target.
    if (std::fabs(position - x) < kLandingDistance)
        x = position;
    panel->SetAnchoredPosition({x, anchored.y});
}

void ScrollRectSnap::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(panel);
    remap(container);
    for (auto& button : bttn)
        remap(button);
    remap(center);
}
