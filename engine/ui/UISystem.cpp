/*
 * Runs the UI's frame: canvases are placed and queued layouts rebuilt, events processed, fades
 * advanced and a draw list built. Canvases, event systems and raycasters register here, and
 * layouts and fades wait in queues of weak references. RefreshOrder walks the canvas trees into
 * one back-to-front list, which also gives graphics their depth, and BuildDrawList turns that list
 * into vertices and commands. A version number tells DrawOrder when the list is stale.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIParts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine
{

namespace
{
// Rects that do not meet give an empty rect, not a negative one: with x spans 0 to 10 and 20 to
// 30, xMin is 20 and xMax is raised from 10 to 20.
Rect Intersect(const Rect& a, const Rect& b)
{
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The camera a root canvas is drawn with: none for overlays.
Camera* DrawCamera(const Canvas& canvas)
{
    // A world-space canvas without a camera of its own falls back to the main camera. If there is
    // none either, the result is null and the canvas is ordered and projected like an overlay.
    if (canvas.GetRenderMode() == RenderMode::WorldSpace)
        return canvas.WorldCamera() ? canvas.WorldCamera() : Camera::Main();
    return canvas.EventCamera();
}

int DrawGroup(const Canvas& canvas)
{
    return DrawCamera(canvas) ? 0 : 1; // overlays over everything a camera draws
}

// Items that sort together: those of a root canvas, or of a nested canvas that overrides sorting.
struct Batch
{
    int sortingOrder = 0;
    std::vector<UISystem::DrawItem> items;
};

// What an object inherits from those above it. Walk takes it by value, so a change reaches the
// object's descendants but not its siblings.
struct WalkState
{
    float alpha = 1.f;
    Rect clip;
    bool clipped = false;
};

// Narrows the clip to the rect's area on screen. A nested mask can shrink the area it inherits but
// never widen it.
void Clip(WalkState& state, const RectTransform& rect, const Camera* camera)
{
    const Rect area = RectTransformUtility::ScreenRect(rect, camera);
    state.clip = state.clipped ? Intersect(state.clip, area) : area;
    state.clipped = true;
}

// Visits the tree depth first, adding an object's graphic before those of its children, so
// children draw over parents and later siblings over earlier ones.
void Walk(GameObject& object, Canvas& root, const Camera* camera, std::vector<Batch>& batches, size_t batch,
          WalkState state)
{
    if (!object.ActiveInHierarchy())
        return;
    const UIParts& parts = UIParts::Of(object);
    if (parts.canvas && parts.canvas != &root && parts.canvas->OverrideSorting())
    {
        // The batch is passed on as an index because push_back may move the vector's elements.
        // Descendants inherit the new index and so sort with this canvas.
        batches.push_back({parts.canvas->SortingOrder(), {}});
        batch = batches.size() - 1;
    }
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group
    // ignores its parents.
    if (const CanvasGroup* group = parts.group)
        state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
    Graphic* graphic = parts.graphic;
    const Mask* mask = parts.mask;
    const bool rectMask = parts.rectMask != nullptr;
    const auto* rect = RectTransform::From(object.GetTransform());
    // A rect mask clips before the item is made, so it applies to the object's own graphic as
    // well. The Mask below clips afterwards and affects the children alone.
    if (rectMask && rect)
        Clip(state, *rect, camera);
    if (graphic)
    {
        UISystem::DrawItem item;
        item.graphic = graphic;
        item.root = &root;
        item.alpha = state.alpha;
        item.clipped = state.clipped && graphic->Maskable();
        item.clipRect = state.clip;
        // A hidden mask graphic still takes its place in the order and gets a depth; BuildDrawList
        // is what skips it.
        item.visible = !mask || mask->ShowMaskGraphic();
        batches[batch].items.push_back(item);
    }
    if (mask && rect)
        Clip(state, *rect, camera);
    // The parts are not read past this point, since a child with a plain transform may overwrite
    // the shared scratch they refer to.
    const auto& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i)
        Walk(*children[i], root, camera, batches, batch, state);
}
} // namespace

// Returns null when there is no engine or the system has not been created yet, while Get creates
// it.
UISystem* UISystem::Find()
{
    return Engine::HasCurrent() ? Engine::Current().FindService<UISystem>() : nullptr;
}

UISystem& UISystem::Get()
{
    Engine& engine = Engine::Current();
    if (UISystem* system = engine.FindService<UISystem>())
        return *system;
    UISystem& system = engine.Service<UISystem>();
    // The hooks are added once, when the service is created; later calls return above.
    system.m_Hooks = {engine.AddScopedPhaseHook(FramePhase::Input, [&system] { system.OnInput(); }, InputHookOrder),
                      engine.AddScopedPhaseHook(FramePhase::Tweens, [&system] { system.UpdateFades(); }),
                      engine.AddScopedPhaseHook(FramePhase::Render, [&system] { system.OnRender(); }, RenderHookOrder)};
    return system;
}

void UISystem::AddCanvas(Canvas& canvas)
{
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end())
        m_Canvases.push_back(&canvas);
    MarkStructureChanged();
}

void UISystem::RemoveCanvas(Canvas& canvas)
{
    std::erase(m_Canvases, &canvas);
    MarkStructureChanged();
}

// Erasing first moves a system that is already listed to the back, where CurrentEventSystem looks.
// Removing the current one hands control back to the one added before it.
void UISystem::AddEventSystem(EventSystem& system)
{
    std::erase(m_EventSystems, &system);
    m_EventSystems.push_back(&system);
}

void UISystem::RemoveEventSystem(EventSystem& system)
{
    std::erase(m_EventSystems, &system);
}

EventSystem* UISystem::CurrentEventSystem() const
{
    return m_EventSystems.empty() ? nullptr : m_EventSystems.back();
}

void UISystem::AddRaycaster(GraphicRaycaster& raycaster)
{
    if (std::find(m_Raycasters.begin(), m_Raycasters.end(), &raycaster) == m_Raycasters.end())
        m_Raycasters.push_back(&raycaster);
}

void UISystem::RemoveRaycaster(GraphicRaycaster& raycaster)
{
    std::erase(m_Raycasters, &raycaster);
}

// A root already waiting is not queued twice, so repeated requests before the next pass cost one
// rebuild.
void UISystem::QueueLayout(RectTransform& root)
{
    for (const Ref<RectTransform>& queued : m_LayoutQueue)
        if (queued.Is(&root))
            return;
    m_LayoutQueue.emplace_back(&root);
}

void UISystem::AddFade(Graphic& graphic)
{
    for (const Ref<Graphic>& fading : m_Fades)
        if (fading.Is(&graphic))
            return;
    m_Fades.emplace_back(&graphic);
}

void UISystem::UpdateLayout()
{
    PlaceCanvases();
    RunLayouts();
}

void UISystem::PlaceCanvases()
{
    // Indexing with the size read again on each pass stays valid if the list grows while a scaler
    // or canvas is being handled.
    for (size_t i = 0; i < m_Canvases.size(); ++i)
    {
        Canvas* canvas = m_Canvases[i];
        if (!canvas->IsRootCanvas())
            continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActive())
            scaler->Handle();
        canvas->Place();
    }
}

void UISystem::RunLayouts()
{
    if (m_LayoutQueue.empty())
        return;
    std::vector<Ref<RectTransform>> queue;
    // Taking the queue away first lets a rebuild queue new roots without disturbing this loop;
    // those wait for the next pass.
    queue.swap(m_LayoutQueue);
    const auto depth = [](RectTransform* rect) {
        int count = 0;
        for (Transform* t = rect->Parent(); t; t = t->Parent())
            ++count;
        return count;
    };
    std::vector<std::pair<int, RectTransform*>> roots;
    // Roots that were destroyed or are inactive are dropped here, not kept for later.
    for (const Ref<RectTransform>& queued : queue)
        if (RectTransform* rect = queued.Get(); rect && rect->GetGameObject()->ActiveInHierarchy())
            roots.emplace_back(depth(rect), rect);
    // Outer layouts first: they set the sizes inner ones work in.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [level, rect] : roots)
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Rebuilds the draw order from scratch. Graphics drawn last time first go back to depth -1, so one
// that is no longer reached does not keep an old place.
void UISystem::RefreshOrder()
{
    // Weak links: a graphic drawn last time may be gone now.
    for (const Ref<Graphic>& drawn : m_Drawn)
        if (Graphic* graphic = drawn.Get())
            graphic->m_Depth = -1;
    m_Drawn.clear();
    m_Order.clear();
    m_Roots.clear();

    std::vector<Canvas*> roots;
    for (Canvas* canvas : m_Canvases)
        if (canvas->IsActive() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    // Canvases with a camera come before those without, then lower camera depth, then lower
    // sorting order. The sort is stable, so full ties keep the order in which the canvases were
    // added.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (DrawGroup(*a) != DrawGroup(*b))
            return DrawGroup(*a) < DrawGroup(*b);
        const Camera* cameraA = DrawCamera(*a);
        const Camera* cameraB = DrawCamera(*b);
        if (cameraA && cameraB && cameraA->Depth() != cameraB->Depth())
            return cameraA->Depth() < cameraB->Depth();
        return a->SortingOrder() < b->SortingOrder();
    });

    const UIParts::Freeze freeze;
    std::vector<Batch> batches;
    for (Canvas* root : roots)
    {
        batches.clear();
        // Batch 0 is the root's own, and the walk starts in it.
        batches.push_back({root->SortingOrder(), {}});
        Walk(*root->GetGameObject(), *root, root->EventCamera(), batches, 0, WalkState());
        // Nested sorting orders count within their root only. Under a root of order 0, a nested
        // canvas of -1 draws before the root's own graphics and one of 5 after them, and equal
        // orders keep the order of the walk.
        std::stable_sort(batches.begin(), batches.end(),
                         [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
        RootRange range{root, int(m_Order.size()), 0};
        for (const Batch& batch : batches)
            m_Order.insert(m_Order.end(), batch.items.begin(), batch.items.end());
        // The range is half open: end is one past the root's last item, and an empty canvas has
        // begin equal to end.
        range.end = int(m_Order.size());
        m_Roots.push_back(range);
    }
    // Depth is the index over all roots, so a higher number is nearer the front. The weak links
    // kept here are what the next refresh resets.
    for (size_t i = 0; i < m_Order.size(); ++i)
    {
        m_Order[i].graphic->m_Depth = int(i);
        m_Drawn.emplace_back(m_Order[i].graphic);
    }
    m_OrderVersion = m_Version;
}

const std::vector<UISystem::DrawItem>& UISystem::DrawOrder()
{
    if (m_OrderVersion != m_Version)
        RefreshOrder();
    return m_Order;
}

const std::vector<UISystem::RootRange>& UISystem::Roots()
{
    // Called for its refresh, so that the ranges match the current order.
    DrawOrder();
    return m_Roots;
}

// Flattens the order into shared vertex and index arrays, with one batch for each root that draws
// something. The result is reused, so its contents last until the next build.
const UIDrawList& UISystem::BuildDrawList()
{
    // Every frame: alphas and clip rects move without the tree changing.
    RefreshOrder();
    m_DrawList.Clear();
    for (const RootRange& range : m_Roots)
    {
        UIDrawBatch batch;
        batch.camera = DrawCamera(*range.canvas);
        if (batch.camera)
            batch.viewProjection = batch.camera->ProjectionMatrix() * batch.camera->WorldToCameraMatrix();
        else
            batch.viewProjection =
                glm::ortho(0.f, float(Screen::Width()), 0.f, float(Screen::Height()), -10000.f, 10000.f);
        batch.firstCommand = std::uint32_t(m_DrawList.commands.size());
        for (int i = range.begin; i < range.end; ++i)
        {
            const DrawItem& item = m_Order[size_t(i)];
            Graphic& graphic = *item.graphic;
            Color tint = graphic.RendererColor();
            // Group alpha is applied here and not stored in the graphic. At 0 or below, the item
            // is skipped before its mesh is asked for.
            tint.a *= item.alpha;
            if (!item.visible || tint.a <= 0.f)
                continue;
            const VertexHelper& mesh = graphic.GetMesh();
            if (mesh.Indices().empty())
                continue;
            std::shared_ptr<Texture> texture = graphic.MainTexture();
            // Mesh indices count from the mesh's own first vertex. If 8 vertices are already in
            // the list, index 2 becomes 10.
            const auto base = std::uint32_t(m_DrawList.vertices.size());
            const Matrix4x4& toWorld = graphic.GetTransform()->LocalToWorldMatrix();
            for (const UIVertex& vertex : mesh.Vertices())
            {
                UIVertex placed = vertex;
                placed.position = Vector3(toWorld * Vector4(vertex.position, 1.f));
                placed.color = Color32(Color(vertex.color) * tint);
                m_DrawList.vertices.push_back(placed);
            }
            const auto firstIndex = std::uint32_t(m_DrawList.indices.size());
            for (std::uint32_t index : mesh.Indices())
                m_DrawList.indices.push_back(base + index);
            auto& commands = m_DrawList.commands;
            // Only the last command is tried, which keeps the back-to-front order. It must belong
            // to this batch, since another canvas may use another projection. Clip rects are
            // compared only for clipped items, as they have no effect on the rest.
            const bool merge = commands.size() > batch.firstCommand && commands.back().texture == texture &&
                               commands.back().material == graphic.GetMaterial() &&
                               commands.back().clipped == item.clipped &&
                               (!item.clipped || commands.back().clipRect == item.clipRect);
            if (merge)
            {
                // Growing the count is enough because this mesh's indices were appended directly
                // after those of the last command. The command keeps naming the first graphic
                // merged into it.
                commands.back().indexCount += std::uint32_t(mesh.Indices().size());
                continue;
            }
            UIDrawCommand command;
            command.texture = std::move(texture);
            command.material = graphic.GetMaterial();
            command.firstIndex = firstIndex;
            command.indexCount = std::uint32_t(mesh.Indices().size());
            command.clipRect = item.clipRect;
            command.clipped = item.clipped;
            command.graphic = &graphic;
            commands.push_back(std::move(command));
        }
        batch.commandCount = std::uint32_t(m_DrawList.commands.size()) - batch.firstCommand;
        // A root with nothing to draw leaves no batch.
        if (batch.commandCount > 0)
            m_DrawList.batches.push_back(batch);
    }
    return m_DrawList;
}

void UISystem::UpdateFades()
{
    std::vector<Ref<Graphic>> fades;
    // Fades still running are put back one by one, while finished ones and those of destroyed
    // graphics drop out. A fade started during an update goes into the emptied list and is not
    // lost.
    fades.swap(m_Fades);
    for (const Ref<Graphic>& fade : fades)
        if (Graphic* graphic = fade.Get(); graphic && graphic->UpdateFade())
            m_Fades.push_back(fade);
}

void UISystem::OnInput()
{
    // Layout runs before events so that pointers are tested against up-to-date rects.
    UpdateLayout();
    if (EventSystem* system = CurrentEventSystem())
        Engine::SafeCall(system, "EventSystem", [system] { system->Process(); });
}

void UISystem::OnRender()
{
    // A second pass picks up layouts queued since the input phase, so they are drawn in this frame
    // and not the next.
    UpdateLayout();
    BuildDrawList();
}

} // namespace engine
