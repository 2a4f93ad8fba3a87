#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

class Camera;

enum class RenderMode
{
    ScreenSpaceOverlay, // drawn over everything, in screen pixels
    ScreenSpaceCamera,  // a plane in front of its camera, filling its view
    WorldSpace,         // an object of the scene like any other
};

// The root of a UI tree (or a nested part of one with its own sorting). A root canvas drives
// its own rect: it covers the screen (or its camera's view) in canvas units, that is pixels
// divided by the scale factor. Graphics are drawn in hierarchy order below their canvas.
class Canvas : public UIBehaviour
{
    ENGINE_COMPONENT(Canvas)
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // Distance of a camera canvas in front of its camera.
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    // Higher draws later (on top) among root canvases of the same kind, and among nested
    // canvases that override sorting.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrideSorting);
    // Canvas units to pixels. Set by the canvas scaler on a root canvas; a nested canvas
    // answers its root's.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { m_ReferencePixelsPerUnit = pixelsPerUnit; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The camera screen points are converted with: none for overlay canvases and for camera
    // canvases that have no camera (they then behave as overlays).
    Camera* EventCamera() const;
    // Size in pixels of what a root canvas covers.
    Vector2 PixelSize() const;

    // Runs the pending layout and mesh rebuilds of every canvas now.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas at or above `transform`.
    static Canvas* Find(const Transform* transform);

    void RemapReferences(const ReferenceRemap& remap) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    // A root canvas places and sizes its rect; the canvas update calls this every frame.
    void Place();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100.f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1.f;
    float m_ReferencePixelsPerUnit = 100.f;
};

} // namespace engine
