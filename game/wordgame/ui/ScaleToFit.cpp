/*
 * Scales a rect by the smallest of 1 and the two parent-to-own size ratios. A 200 by 100 rect in a
 * 100 by 80 parent gets 0.5; an axis of zero size is skipped to avoid dividing by it.
 */
#include "game/wordgame/ui/ScaleToFit.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Lexicrest
{

void ScaleToFit::Fit()
{
    auto* rect = engine::RectTransform::From(GetTransform());
    auto* parent = rect ? engine::RectTransform::From(rect->Parent()) : nullptr;
    if (!parent)
        return;
    const engine::Vector2 own = rect->GetRect().Size();
    const engine::Vector2 room = parent->GetRect().Size();
    float scale = 1.f;
    if (own.x > 0.f)
        scale = std::min(scale, room.x / own.x);
    if (own.y > 0.f)
        scale = std::min(scale, room.y / own.y);
    rect->SetLocalScale({scale, scale, 1.f});
}

} // namespace Lexicrest
