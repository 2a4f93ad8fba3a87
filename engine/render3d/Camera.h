#pragma once
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/render3d/RenderTexture.h"

#include <memory>
#include <vector>

namespace engine
{

enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// A view of the scene. Camera space is the camera's own frame without scale: x right, y up,
// z forward (left-handed). ProjectionMatrix() maps camera space to OpenGL clip space (depth
// -1..1), so the backend draws with ProjectionMatrix() * WorldToCameraMatrix().
// Screen points are pixels with the origin at the bottom left of the target: the target
// texture when there is one, else the Screen. Viewport points run 0..1 across the camera's rect.
// Points carry a z: the distance in front of the camera along its forward axis.
class Camera : public Behaviour
{
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // Half the view's height in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // Width over height: the pixel rect's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0.f; }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }

    // Bit i set: objects on layer i are seen.
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }
    // Cameras render in rising depth order.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    // The part of the target drawn to, normalised (0, 0, 1, 1 is all of it).
    const Rect& ViewportRect() const { return m_Rect; }
    void SetViewportRect(const Rect& rect) { m_Rect = rect; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    // The override when one is set, else made from the settings above.
    Matrix4x4 ProjectionMatrix() const;
    // Draws, converts points and casts rays through `matrix` until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix() { m_CustomProjection = false; }
    bool HasCustomProjection() const { return m_CustomProjection; }

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point: away from the eye in perspective, along the
    // forward axis when orthographic.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    // Draws this camera now, whether or not it is enabled: through the engine's CPU sprite
    // rasteriser when UsesCpuRasterizer(), else through the renderer backend.
    void Render();
    // The paint tools' mask cameras: an orthographic camera with a target texture whose culling
    // mask sees no visible renderer other than sprite renderers.
    bool UsesCpuRasterizer() const;

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* Main();
    // Enabled cameras on active objects, by rising depth (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Orthographic = false;
    float m_FieldOfView = 60.f;
    float m_OrthographicSize = 5.f;
    float m_Aspect = 0.f; // 0: follow the pixel rect
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    int m_CullingMask = ~0;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    std::shared_ptr<RenderTexture> m_TargetTexture;
    float m_Depth = 0.f;
    Rect m_Rect{0.f, 0.f, 1.f, 1.f};
    bool m_CustomProjection = false;
    Matrix4x4 m_Projection{1.f};
};

} // namespace engine
