/*
 * Supplies the steps a painting tool strings together: a ray hit becomes a position in the stamp
 * container, a stroke fills the path between hits with pooled stamps, and the mask camera's
 * picture of them is read back for measuring. It also moves and turns the tool model and pulses
 * the guide overlay. TakeSceneReferences and GenerateRenderTexture have to come first, because
 * stamps need the pool and the read-back needs both textures. Most helpers return quietly when a
 * reference they need is absent.
 */
#include "game/tools/paint/PaintTool.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Utils.h"
#include "game/dayloop/GameManager.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <algorithm>

using engine::Vector3;

void PaintTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_PaintContainer);
    remap(m_MaskCamera);
    remap(m_PaintPoint);
    remap(Circle);
    remap(gameplayController);
    remap(m_brushPool);
}

void PaintTool::TakeSceneReferences()
{
    textureWidth = textureHeight = kMaskSize;
    m_MainCamera = engine::Camera::Main();
    if (GameManager* manager = GameManager::Instance())
    {
        gameplayController = manager->m_Gameplay;
        m_brushPool = manager->m_toolBurshObjectPool;
    }
}

void PaintTool::GenerateRenderTexture(engine::RenderTextureFormat format, engine::TextureFormat copyFormat)
{
    // The mask camera may still share the old texture, so its contents are released explicitly
    // rather than left to the last owner.
    if (m_MaskTexture)
        m_MaskTexture->Release();
    m_MaskTexture = std::make_shared<engine::RenderTexture>(kMaskSize, kMaskSize, 0, format);
    m_MaskTexture->Create();
    if (m_MaskCamera)
        m_MaskCamera->SetTargetTexture(m_MaskTexture);
    m_MaskTexture2D = std::make_shared<engine::Texture2D>(kMaskSize, kMaskSize, copyFormat, false);
    rectReadPicture = engine::Rect(0.f, 0.f, float(kMaskSize), float(kMaskSize));
}

void PaintTool::RenderMask()
{
    if (m_MaskCamera && m_MaskCamera->TargetTexture())
        m_MaskCamera->Render();
}

void PaintTool::UpdateMaskTexture()
{
    if (!m_MaskTexture || !m_MaskTexture2D)
        return;
    // ReadPixels copies from whichever render texture is active, so the mask is made active just
    // for the read and the setting is cleared afterwards.
    engine::RenderTexture::SetActive(m_MaskTexture.get());
    m_MaskTexture2D->ReadPixels(rectReadPicture, 0, 0);
    m_MaskTexture2D->Apply();
    engine::RenderTexture::SetActive(nullptr);
}

bool PaintTool::CastRay(const engine::Camera& camera, Vector3 screenPoint, float maxDistance, int layerMask,
                        engine::RaycastHit& hit)
{
    return engine::Physics::Raycast(camera.ScreenPointToRay(screenPoint), hit, maxDistance, layerMask);
}

bool PaintTool::IsMeshHit(const engine::RaycastHit& hit)
{
    // A null collider also fails the cast, so an empty hit returns false.
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    return collider && collider->SharedMesh();
}

Vector3 PaintTool::StampPosition(const engine::RaycastHit& hit) const
{
    // Texture coordinates start at a corner while the container's origin is the mask's centre.
    // With size 0.5, the coordinate (0.75, 0.25) becomes (0.25, -0.25).
    const float s = m_MaskCamera ? m_MaskCamera->OrthographicSize() : 0.5f;
    return Vector3(hit.textureCoord.x - s, hit.textureCoord.y - s, 0.f);
}

Vector3 PaintTool::PaintPointOnScreen() const
{
    if (!m_MainCamera || !m_PaintPoint)
        return Vector3(0.f);
    return m_MainCamera->WorldToScreenPoint(m_PaintPoint->Position());
}

int PaintTool::StrokeTo(const Vector3& hit, float spacing, const std::function<void(const Vector3&)>& paint)
{
    // Clearing isBrushReady starts a new stroke, so no stamps are laid across the gap from the
    // previous one.
    if (!isBrushReady)
    {
        isBrushReady = true;
        lastUVWorldPoint = hit;
        return 0;
    }
    int laid = 0;
    // With spacing 0.0375 the step is 0.01875, so a hit 0.1 away lays four stamps and stops 0.025
    // short. That remainder carries into the next call, because lastUVWorldPoint is the last stamp
    // and not the hit. Spacing must be above zero, or the distance would never shrink.
    while (engine::VectorMath::Distance(hit, lastUVWorldPoint) > spacing)
    {
        lastUVWorldPoint = engine::VectorMath::MoveTowards(lastUVWorldPoint, hit, spacing * 0.5f);
        paint(lastUVWorldPoint);
        ++laid;
    }
    return laid;
}

engine::SpriteRenderer* PaintTool::LayStamp(const Vector3& position, const engine::Color& color, bool grow)
{
    if (!m_brushPool || !m_PaintContainer)
        return nullptr;
    engine::SpriteRenderer* stamp = m_brushPool->GetBrush(color);
    if (!stamp)
        return nullptr;
    // The scheme's own stamp on the layer this tool's mask camera sees, whatever the stamp
    // showed when another tool had it.
    if (const engine::SpriteRenderer* template_ = m_brushPool->_objectToPool.Get();
        template_ && stamp->GetSprite() != template_->GetSprite())
        stamp->SetSprite(template_->GetSprite());
    stamp->GetGameObject()->SetLayer(m_PaintContainer->GetGameObject()->Layer());
    engine::Transform* transform = stamp->GetTransform();
    // Parenting comes before the local values below, since the position is given in the
    // container's space.
    transform->SetParent(m_PaintContainer.Get(), false);
    transform->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    transform->SetLocalPosition(position);
    transform->SetAsLastSibling();
    if (grow)
    {
        // A reused stamp still has the scale of its last use, so it is zeroed before the tween
        // starts from it.
        transform->SetLocalScale(Vector3(0.f));
        engine::DOScale(*transform, Vector3(m_brushSize), 0.1f);
    }
    else
        transform->SetLocalScale(Vector3(m_brushSize));
    return stamp;
}

// This only compares times; the caller has to update lastPaintTime after a measurement.
bool PaintTool::PrintDue() const { return engine::Time::Seconds() - lastPaintTime > m_PrintDelay; }

void PaintTool::SetTransparent(float val)
{
    for (const auto& material : ToolMaterials)
        if (material)
        {
            engine::Color color = material->GetColor();
            color.a = val;
            material->SetColor(color);
        }
}

void PaintTool::ShowPaintingLook()
{
    if (Circle)
        Circle->SetActive(true);
    isBrushOnScreen = true;
    SetTransparent(HeldAlpha);
}

bool PaintTool::IsPointerHeldOnScene() const
{
    if (!engine::Input::GetMouseButton(0))
        return false;
    const Vector3 pointer = engine::Input::MousePosition();
    return !Utils::IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y));
}

Vector3 PaintTool::FollowDrag(float dt, float cap)
{
    if (!m_Tool)
        return Vector3(0.f);
    const Vector3 step = TakeDragStep(cap);
    const Vector3 position = m_Tool->Position();
    // The target is limited before the blend, so the model heads for a point inside the box. A dt
    // of 0.02 covers 0.2 of the way, and from 0.1 upward the clamp makes it arrive without
    // overshooting.
    const Vector3 target = LimitPosition(position + step);
    m_Tool->SetPosition(engine::VectorMath::Lerp(position, target, std::clamp(10.f * dt, 0.f, 1.f)));
    return step;
}

void PaintTool::TurnTowardLookTarget(engine::Transform& model, float rate)
{
    if (!m_LookTarget)
        return;
    Vector3 direction = m_LookTarget->Position() - model.Position();
    const float length = engine::VectorMath::Magnitude(direction);
    // Nearly coincident points give a zero direction instead of a division by almost nothing.
    direction = length < 0.00001f ? Vector3(0.f) : direction / length;
    const engine::Quaternion look = engine::QuaternionMath::LookRotation(direction, Vector3(0.f, 0.f, -1.f));
    model.SetRotation(engine::QuaternionMath::Lerp(model.Rotation(), look, rate));
}

void PaintTool::TurnAwayFromCamera(float rate)
{
    if (!m_Tool || !m_MainCamera)
        return;
    // The vector runs from the camera to the tool, so the tool faces away from the viewer.
    const Vector3 along = m_Tool->Position() - m_MainCamera->GetTransform()->Position();
    m_Tool->SetLocalRotation(engine::QuaternionMath::Lerp(m_Tool->LocalRotation(),
                                                          engine::QuaternionMath::LookRotation(along), rate));
}

std::shared_ptr<engine::Texture2D> PaintTool::ArtEntry(const std::vector<std::shared_ptr<engine::Texture2D>>& list,
                                                    int number, std::string_view what)
{
    // The empty case must leave here, because the wrap below divides by the list size.
    if (list.empty())
    {
        engine::Debug::LogError(std::string(what) + ": the level art has none");
        return nullptr;
    }
    const int index = number - 1;
    if (index >= 0 && index < int(list.size()))
        return list[size_t(index)];
    // The second remainder handles negative indices, as C++ keeps the sign. In a list of five,
    // number 7 has index 6 and wraps to entry 2, and number 0 has index -1 and wraps to entry 5.
    const int wrapped = ((index % int(list.size())) + int(list.size())) % int(list.size());
    engine::Debug::LogWarning(std::string(what) + " " + std::to_string(number) + " is past the art's " +
                              std::to_string(list.size()) + "; using " + std::to_string(wrapped + 1));
    return list[size_t(wrapped)];
}


void PaintTool::ShowGuideOverlay(engine::Renderer* guide, const std::shared_ptr<engine::Texture2D>& target)
{
    if (!guide)
        return;
    guide->GetGameObject()->SetActive(true);
    auto material = Utils::FindMaterial(*guide, "guide-overlay");
    if (!material)
        return;
    material->SetTexture("_MainTex", target);
    // The tint is put back to half before the new pulse, which takes its starting colour from the
    // material. Killing the old pulse keeps two endless tweens from driving the same tint.
    material->SetColor("_TintColor", engine::Color(1.f, 1.f, 1.f, 0.5f));
    m_GuideTween.Kill();
    m_GuideTween = engine::DOColor(*material, engine::Color(1.f, 1.f, 1.f, 0.f), "_TintColor", 0.3f)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void PaintTool::HideGuideOverlay(engine::Renderer* guide)
{
    m_GuideTween.Kill(); // the endless pulse ends with the tool
    if (guide)
        guide->GetGameObject()->SetActive(false);
}
