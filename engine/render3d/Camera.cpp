/*
 * Lists enabled cameras, builds their matrices and converts points between screen, viewport and
 * world. Screen conversions go through viewport space, where PixelRect supplies the target's size,
 * and world conversions go through camera space, where the transform and the projection meet. The
 * z of a point stays the distance along the forward axis at each step, which is what lets a
 * viewport point be taken back to the world. Picking rays are built from that same inverse
 * conversion, so they agree with it.
 */
#include "engine/render3d/Camera.h"

#include "engine/core/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/InstanceList.h"
#include "engine/render3d/RenderService.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

Camera::~Camera()
{
    // The list holds raw pointers, so a camera destroyed while still listed must leave it;
    // removing an absent one does nothing.
    InstanceList<Camera>::Remove(this);
}

void Camera::OnEnable()
{
    InstanceList<Camera>::Add(this);
    RenderService::Get(); // the frame renders cameras from now on
}

void Camera::OnDisable()
{
    InstanceList<Camera>::Remove(this);
}

Camera* Camera::Main()
{
    for (Camera* camera : InstanceList<Camera>::Items())
        if (camera->GetGameObject() && camera->GetGameObject()->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    // Sorts a copy, leaving the shared list in enabling order, which Main relies on to pick the
    // first match.
    std::vector<Camera*> cameras = InstanceList<Camera>::Items();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    return cameras;
}

Rect Camera::PixelRect() const
{
    const float width = m_TargetTexture ? float(m_TargetTexture->Width()) : float(Screen::Width());
    const float height = m_TargetTexture ? float(m_TargetTexture->Height()) : float(Screen::Height());
    // Clamps the edges rather than the size: a rect from -0.25 to 0.25 on a target 800 wide gives
    // x 0 and width 200.
    const float x0 = std::clamp(m_Rect.XMin(), 0.f, 1.f), x1 = std::clamp(m_Rect.XMax(), 0.f, 1.f);
    const float y0 = std::clamp(m_Rect.YMin(), 0.f, 1.f), y1 = std::clamp(m_Rect.YMax(), 0.f, 1.f);
    return Rect(x0 * width, y0 * height, (x1 - x0) * width, (y1 - y0) * height);
}

int Camera::PixelWidth() const
{
    return int(std::lround(PixelRect().width));
}
int Camera::PixelHeight() const
{
    return int(std::lround(PixelRect().height));
}

float Camera::Aspect() const
{
    if (m_Aspect > 0.f)
        return m_Aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Matrix4x4(1.f);
    // Scale is left out so that camera-space z stays a distance in world units, even under a
    // scaled parent.
    return glm::translate(Matrix4x4(1.f), transform->Position()) * glm::mat4_cast(transform->Rotation());
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    return glm::inverse(CameraToWorldMatrix());
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix)
{
    m_Projection = matrix;
    // From here field of view, size, aspect and the far plane no longer affect the projection,
    // though ViewportPointToRay still starts its rays at m_Near.
    m_CustomProjection = true;
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    if (m_CustomProjection)
        return m_Projection;
    const float aspect = Aspect();
    if (m_Orthographic)
        return glm::orthoLH_NO(-m_OrthographicSize * aspect, m_OrthographicSize * aspect, -m_OrthographicSize,
                               m_OrthographicSize, m_Near, m_Far);
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Vector3 local = Vector3(WorldToCameraMatrix() * Vector4(position, 1.f));
    const Vector4 clip = ProjectionMatrix() * Vector4(local, 1.f);
    // Keeps the division finite for a point in the camera's own plane, where a perspective w is 0;
    // clearly negative w, from points behind, passes through.
    const float w = std::fabs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    return Vector3((clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, local.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    const Rect pixels = PixelRect();
    return Vector3(pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    const Rect pixels = PixelRect();
    const float w = pixels.width != 0.f ? pixels.width : 1.f;
    const float h = pixels.height != 0.f ? pixels.height : 1.f;
    return Vector3((position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    const float depth = position.z;
    if (m_CustomProjection)
    {
        // The camera-space point at `depth` whose projection lands on the viewport point: two
        // linear equations in x and y (any matrix, blends of the two kinds included).
        const Matrix4x4& p = m_Projection; // glm: p[column][row]
        const float nx = position.x * 2.f - 1.f, ny = position.y * 2.f - 1.f;
        // From clip.x = nx * clip.w and clip.y = ny * clip.w with z fixed at depth come a*x + b*y
        // = e and c*x + d*y = f, solved by Cramer's rule. A determinant near 0 gives the point on
        // the forward axis instead.
        const float a = p[0][0] - nx * p[0][3], b = p[1][0] - nx * p[1][3];
        const float c = p[0][1] - ny * p[0][3], d = p[1][1] - ny * p[1][3];
        const float e = nx * (p[2][3] * depth + p[3][3]) - (p[2][0] * depth + p[3][0]);
        const float f = ny * (p[2][3] * depth + p[3][3]) - (p[2][1] * depth + p[3][1]);
        const float det = a * d - b * c;
        const Vector3 local = std::fabs(det) > 1e-20f ? Vector3((e * d - b * f) / det, (a * f - e * c) / det, depth)
                                                      : Vector3(0.f, 0.f, depth);
        return Vector3(CameraToWorldMatrix() * Vector4(local, 1.f));
    }
    // Half the view's height at this depth: with 60 degrees and depth 10 it is 5.77, so viewport y
    // = 1 lands 5.77 above the axis; orthographic views ignore the depth.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : depth * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local((position.x * 2.f - 1.f) * halfWidth, (position.y * 2.f - 1.f) * halfHeight, depth);
    return Vector3(CameraToWorldMatrix() * Vector4(local, 1.f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const
{
    const Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, m_Near));
    if (m_CustomProjection)
    {
        // Two points one unit of depth apart give the direction without knowing whether the matrix
        // is perspective or orthographic.
        const Vector3 further = ViewportToWorldPoint(Vector3(position.x, position.y, m_Near + 1.f));
        return Ray(origin, further - origin);
    }
    if (m_Orthographic || !GetTransform())
        return Ray(origin, GetTransform() ? GetTransform()->Forward() : Vec3::forward);
    return Ray(origin, origin - GetTransform()->Position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const
{
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

bool Camera::UsesCpuRasterizer() const
{
    if (!m_TargetTexture || !m_Orthographic)
        return false;
    // Sprites first: a mask camera's scene is thousands of them, and the type is the cheap test.
    for (const Renderer* renderer : Renderer::All())
        if (!dynamic_cast<const SpriteRenderer*>(renderer) && renderer->IsVisible() &&
            Sees(renderer->GetGameObject()->Layer()))
            return false;
    // Reached also when there are no renderers, so an empty scene counts as sprites only.
    return true;
}

void Camera::Render()
{
    RenderService::Get().RenderCamera(*this);
}

} // namespace engine
