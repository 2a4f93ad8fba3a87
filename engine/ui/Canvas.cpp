/*
 * Holds the settings of a canvas and fits the rect of a screen canvas to the screen or to its
 * camera's view. Place does the fitting from the pixel size, the scale factor and the event
 * camera. Nested canvases take their scale factor and event camera from the topmost canvas, found
 * by walking up the parents. Enabling and disabling add the canvas to UISystem and remove it, and
 * setters that affect mode, camera or sorting report a structure change there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine
{

void Canvas::SetRenderMode(RenderMode mode)
{
    m_RenderMode = mode;
    UISystem::StructureChanged();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_WorldCamera = camera;
    UISystem::StructureChanged();
}

void Canvas::SetPlaneDistance(float distance)
{
    // Needs no structure change: Place reads the distance afresh each time it runs.
    m_PlaneDistance = distance;
}

void Canvas::SetSortingOrder(int order)
{
    m_SortingOrder = order;
    UISystem::StructureChanged();
}

void Canvas::SetOverrideSorting(bool overrideSorting)
{
    m_OverrideSorting = overrideSorting;
    UISystem::StructureChanged();
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    return root && root != this ? root->m_ScaleFactor : m_ScaleFactor;
}

void Canvas::SetScaleFactor(float factor)
{
    // Written as a negation so that NaN is refused too. Zero must not get through, because Place
    // divides by the factor.
    if (!(factor > 0.f))
    {
        Debug::LogError("Canvas '" + GetGameObject()->Name() + "': scale factor must be above 0");
        return;
    }
    // The canvas scaler sets the factor again on each update, so an unchanged value must not dirty
    // all the graphics below.
    if (factor == m_ScaleFactor)
        return;
    m_ScaleFactor = factor;
    // Texts rasterise at their size times the scale factor.
    for (Graphic* graphic : GetGameObject()->GetComponentsInChildren<Graphic>(true))
        graphic->SetVerticesDirty();
}

bool Canvas::IsRootCanvas() const
{
    for (GameObject* object = GetGameObject()->ParentObject(); object; object = object->ParentObject())
        if (UIParts::Of(*object).canvas)
            return false;
    return true;
}

Canvas* Canvas::RootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    // Does not stop at the first canvas found: each one higher up replaces the last, so the
    // topmost wins. With none above, the canvas is its own root.
    for (GameObject* object = GetGameObject()->ParentObject(); object; object = object->ParentObject())
        if (Canvas* canvas = UIParts::Of(*object).canvas)
            root = canvas;
    return root;
}

Camera* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    // The root's mode and camera decide, not those of a nested canvas. Only a world space canvas
    // falls back to the main camera; a camera canvas without a camera yields null.
    switch (root->m_RenderMode)
    {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->m_WorldCamera.Get();
    case RenderMode::WorldSpace:
        return root->m_WorldCamera ? root->m_WorldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

Vector2 Canvas::PixelSize() const
{
    // A camera canvas that has no camera falls through to the screen size, as an overlay does.
    if (const Camera* camera = EventCamera(); camera && m_RenderMode == RenderMode::ScreenSpaceCamera)
        return {float(camera->PixelWidth()), float(camera->PixelHeight())};
    return {float(Screen::Width()), float(Screen::Height())};
}

void Canvas::ForceUpdateCanvases()
{
    UISystem& system = UISystem::Get();
    // Layout goes first so that the draw list is built from rects already placed.
    system.UpdateLayout();
    system.BuildDrawList();
}

Canvas* Canvas::Find(const Transform* transform)
{
    for (GameObject* object = transform ? transform->GetGameObject() : nullptr; object;
         object = object->ParentObject())
        if (Canvas* canvas = UIParts::Of(*object).canvas)
            return canvas;
    return nullptr;
}

void Canvas::RemapReferences(const ReferenceRemap& remap)
{
    remap(m_WorldCamera);
}

void Canvas::OnEnable()
{
    // The error does not stop registration; Place simply returns while there is no rect.
    if (!GetRectTransform())
        Debug::LogError("Canvas '" + GetGameObject()->Name() +
                        "' needs a rect transform: create its object with GameObject::Create<RectTransform>");
    UISystem::Get().AddCanvas(*this);
}

void Canvas::OnDisable()
{
    if (UISystem* system = UISystem::Find())
        system->RemoveCanvas(*this);
}

void Canvas::Place()
{
    RectTransform* rect = GetRectTransform();
    if (!rect || m_RenderMode == RenderMode::WorldSpace)
        return;
    const Vector2 pixels = PixelSize();
    const float scale = m_ScaleFactor;
    // With both anchors on one point the size delta is the whole size, whatever the parent
    // measures. 1080 x 1920 pixels at scale 2 become 540 x 960 canvas units.
    rect->SetAnchors(Vec2::zero, Vec2::zero);
    rect->SetPivot(Vector2(0.5f));
    rect->SetSizeDelta(pixels / scale);

    // The pivot is the centre, so half the pixel size puts the lower left corner at the origin,
    // and one world unit is one pixel.
    Vector3 position{pixels * 0.5f, 0.f};
    Quaternion rotation = QuaternionIdentity;
    float worldScale = scale;
    if (const Camera* camera = EventCamera())
    {
        // A plane at the plane distance that fills the camera's view exactly.
        const Transform& view = *camera->GetTransform();
        // Height of the view at the plane. In perspective it grows with the distance: 100 units
        // away at a 90 degree field of view it is 200. An orthographic view has the same height at
        // any distance.
        const float viewHeight = camera->Orthographic()
                                     ? 2.f * camera->OrthographicSize()
                                     : 2.f * m_PlaneDistance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        position = view.Position() + view.Forward() * m_PlaneDistance;
        rotation = view.Rotation();
        // World units per canvas unit. For a view height of 200, 1000 pixels and scale 2 this is
        // 0.4; the rect is then 500 units high and 500 * 0.4 fills the 200.
        worldScale = scale * viewHeight / pixels.y;
    }
    // Position, rotation and scale are written only when they differ, since this runs every frame
    // and mostly finds nothing moved.
    if (rect->Position() != position)
        rect->SetPosition(position);
    if (rect->Rotation() != rotation)
        rect->SetRotation(rotation);
    // Dividing by the parent's scale cancels it out: a wanted world scale of 0.4 under a parent of
    // scale 2 needs a local scale of 0.2.
    const Vector3 parentScale = rect->Parent() ? rect->Parent()->LossyScale() : Vec3::one;
    const Vector3 localScale = Vector3(worldScale) / parentScale;
    if (rect->LocalScale() != localScale)
        rect->SetLocalScale(localScale);
}

} // namespace engine
