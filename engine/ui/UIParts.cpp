/*
 * Sorts an object's live components into typed lists and pointers, so that layout, ray casts and
 * drawing need not search for them. Signature gives a value to compare for changes, Collect does
 * the full search, and Freeze marks a span in which one check is enough.
 */
#include "engine/ui/UIParts.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

namespace
{
bool IsLive(const Component& component)
{
    return !component.IsBehaviour() || static_cast<const Behaviour&>(component).IsActiveAndEnabled();
}
} // namespace

namespace
{
// Both counters are shared by all freezes. Nested freezes raise the depth but keep the epoch of
// the outermost one.
int s_FreezeDepth = 0;
std::uint64_t s_FreezeEpoch = 0;
} // namespace

UIParts::Freeze::Freeze()
{
    // The epoch moves on when the depth leaves 0, so parts checked in an earlier freeze do not
    // match a later one. It starts at 0 and is raised first, which leaves 0 free to mean that
    // nothing is frozen.
    if (s_FreezeDepth++ == 0)
        ++s_FreezeEpoch;
}

UIParts::Freeze::~Freeze()
{
    --s_FreezeDepth;
}

std::uint64_t UIParts::Freeze::Epoch()
{
    return s_FreezeDepth > 0 ? s_FreezeEpoch : 0;
}

bool UIParts::IgnoresLayout() const
{
    for (const ILayoutIgnorer* ignorer : ignorers)
        if (ignorer->IgnoreLayout())
            return true;
    return false;
}

const UIParts& UIParts::Of(GameObject& object)
{
    if (const auto* rect = RectTransform::From(object.GetTransform()))
        return rect->Parts();
    // One scratch object serves every plain transform, so the next such call overwrites the
    // result. Read what is needed before asking for another object's parts.
    static UIParts scratch;
    scratch.Collect(object);
    return scratch;
}

std::uint64_t UIParts::Signature(const GameObject& object)
{
    std::uint64_t signature = 0x9E3779B97F4A7C15ull ^ object.Components().size();
    for (const auto& component : object.Components())
    {
        const auto address = reinterpret_cast<std::uintptr_t>(component);
        // Component addresses are aligned, which leaves the lowest bit free to carry the live
        // state. Multiplying at each step makes the order of the components count too.
        signature = (signature ^ (address | (IsLive(*component) ? 1u : 0u))) * 0x100000001B3ull;
    }
    return signature;
}

void UIParts::Collect(GameObject& object)
{
    *this = UIParts();
    for (const auto& owned : object.Components())
    {
        Component* component = owned.get();
        if (!IsLive(*component) || component->IsDestroyPending())
            continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(component))
            layoutElements.push_back(element);
        if (auto* controller = dynamic_cast<ILayoutController*>(component))
        {
            // A controller goes into one of the two lists, never both, and anything that is not a
            // self controller counts as a group controller.
            if (dynamic_cast<ILayoutSelfController*>(component))
                selfControllers.push_back(controller);
            else
                groupControllers.push_back(controller);
            hasLayoutGroup = hasLayoutGroup || dynamic_cast<ILayoutGroup*>(component);
        }
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component))
            ignorers.push_back(ignorer);
        if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component))
            filters.push_back({filter, dynamic_cast<const CanvasGroup*>(component)});
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(component))
            behaviours.push_back(behaviour);
        // With several components of one kind the last canvas, group or mask wins, but the first
        // graphic is kept.
        if (auto* found = dynamic_cast<Canvas*>(component))
            canvas = found;
        else if (auto* foundGroup = dynamic_cast<CanvasGroup*>(component))
            group = foundGroup;
        else if (auto* foundGraphic = dynamic_cast<Graphic*>(component))
            graphic = graphic ? graphic : foundGraphic;
        else if (auto* foundMask = dynamic_cast<Mask*>(component))
            mask = foundMask;
        else if (auto* foundRectMask = dynamic_cast<RectMask2D*>(component))
            rectMask = foundRectMask;
    }
}

} // namespace engine
