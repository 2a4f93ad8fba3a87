#pragma once
#include <cstdint>
#include <vector>

namespace engine
{

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Mask;
class RectMask2D;
class UIBehaviour;

// The UI-relevant components of one object that are live (enabled, on an active object), found
// once and kept until the object's components or their states change. Layout, ray casts and
// drawing read these instead of searching the components every frame.
struct UIParts
{
    struct Filter
    {
        const ICanvasRaycastFilter* filter = nullptr;
        const CanvasGroup* group = nullptr; // set when the filter is a canvas group
    };

    std::vector<ILayoutElement*> layoutElements;
    std::vector<ILayoutController*> selfControllers; // content size fitters and the like
    std::vector<ILayoutController*> groupControllers;
    bool hasLayoutGroup = false;
    std::vector<const ILayoutIgnorer*> ignorers;
    std::vector<Filter> filters;
    std::vector<UIBehaviour*> behaviours;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;

    bool IgnoresLayout() const;
    bool HasLayoutController() const { return !selfControllers.empty() || !groupControllers.empty(); }

    // The parts of an object: kept by its rect transform, found afresh for a plain transform.
    // Valid until the object's components change.
    static const UIParts& Of(GameObject& object);
    // While one lives, parts checked once are trusted without checking again: layout passes,
    // ray casts and the drawing walk do not add, remove, enable or disable components.
    class Freeze
    {
    public:
        Freeze();
        ~Freeze();
        Freeze(const Freeze&) = delete;
        Freeze& operator=(const Freeze&) = delete;
        // The epoch parts checked during the current freeze carry; 0 when nothing is frozen.
        static std::uint64_t Epoch();
    };

    // A cheap fingerprint of which components the object has and which are live.
    static std::uint64_t Signature(const GameObject& object);
    void Collect(GameObject& object);
};

} // namespace engine
