#pragma once
#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIDrawList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{

class Canvas;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class RectTransform;

// The per-engine side of the UI: which canvases, event systems and raycasters exist, the
// queues of layouts and meshes to rebuild, the drawing order and the draw list.
//
// In the frame: right after input is sampled, pending layouts run and the current event system
// handles the pointers; cross fades advance with the tweens; when rendering starts, canvases
// are placed, layouts and dirty meshes rebuilt and the draw list made for the renderer.
class UISystem : public EngineService
{
public:
    static constexpr int InputHookOrder = 100;   // after the devices are sampled
    static constexpr int RenderHookOrder = -100; // before any camera draws

    struct DrawItem
    {
        Graphic* graphic = nullptr;
        Canvas* root = nullptr;
        float alpha = 1.f; // of the canvas groups above
        Rect clipRect;     // screen pixels
        bool clipped = false;
        bool visible = true; // false for a mask's hidden graphic: it still takes pointers
    };
    struct RootRange
    {
        Canvas* canvas = nullptr;
        int begin = 0; // in DrawOrder()
        int end = 0;
    };

    // The current engine's, made with its frame hooks on first use.
    static UISystem& Get();
    // The current engine's when it has one.
    static UISystem* Find();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    // The most recently enabled event system still enabled.
    EventSystem* CurrentEventSystem() const;
    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);
    const std::vector<GraphicRaycaster*>& Raycasters() const { return m_Raycasters; }

    void QueueLayout(RectTransform& root);
    void AddFade(Graphic& graphic);
    // Objects came, went, moved or changed order somewhere under a canvas.
    void MarkStructureChanged() { ++m_Version; }
    // The same for the current engine's UI, when there is one yet.
    static void StructureChanged()
    {
        if (UISystem* system = Find())
            system->MarkStructureChanged();
    }

    // Places root canvases and runs queued layouts (cheap when nothing changed).
    void UpdateLayout();
    // Rebuilds the meshes marked dirty of the graphics drawn and lists them for the renderer.
    const UIDrawList& BuildDrawList();
    const UIDrawList& DrawList() const { return m_DrawList; }

    // Every drawn graphic, back to front, and the part of it each root canvas owns.
    const std::vector<DrawItem>& DrawOrder();
    const std::vector<RootRange>& Roots();

private:
    void PlaceCanvases();
    void RunLayouts();
    void RefreshOrder();
    void UpdateFades();
    void OnInput();
    void OnRender();

    std::vector<Canvas*> m_Canvases;
    std::vector<EventSystem*> m_EventSystems;
    std::vector<GraphicRaycaster*> m_Raycasters;
    std::vector<Ref<RectTransform>> m_LayoutQueue;
    std::vector<Ref<Graphic>> m_Fades;
    std::vector<DrawItem> m_Order;
    std::vector<Ref<Graphic>> m_Drawn;
    std::vector<RootRange> m_Roots;
    std::uint64_t m_Version = 1;
    std::uint64_t m_OrderVersion = 0;
    UIDrawList m_DrawList;
    std::array<PhaseHook, 3> m_Hooks;
};

} // namespace engine
