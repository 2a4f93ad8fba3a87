/*
 * Photographs the customer with two cameras that are switched off again after use. A still is
 * framed first and then goes to Render, which draws one frame into a temporary target and copies
 * it into a new texture for the caller. A live picture instead leaves the picture camera on with a
 * target of its own. Stills and live pictures share the materials and the backdrop, so each
 * request sets them anew.
 */
#include "game/dayloop/photos/RenderCharacterImage.h"

#include "engine/log/Debug.h"
#include "engine/math/Rect.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Texture2D.h"
#include "game/core/GameConst.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

namespace Perf = Brannock::GamePeformance;

void RenderCharacterImage::Awake()
{
    // The callback captures this, so the token is kept for OnDestroy to remove it. A size of 0 or
    // less leaves the current one in place: 512 replaces 1024, 0 changes nothing.
    m_SettingsToken = Perf::PerformanceOptimizationEvents::OnApplySettings.Add([this](const Perf::PerformaceSettings& settings) {
        if (settings.LevelEndPictureSize > 0)
            textureDimensions = settings.LevelEndPictureSize;
    });
}

void RenderCharacterImage::OnDestroy()
{
    Perf::PerformanceOptimizationEvents::OnApplySettings.Remove(m_SettingsToken);
}

void RenderCharacterImage::PrepareMaterials()
{
    engine::Transform* container = characterContainer.Get();
    if (!container)
        return;
    // Per-renderer copies: the customer in the chair keeps her own shine.
    for (engine::Renderer* renderer : container->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
        for (const std::shared_ptr<engine::Material>& material : renderer->GetMaterials())
            if (material)
                material->SetFloat("_Smoothness", PictureSmoothness);
}

engine::Camera* RenderCharacterImage::PictureFraming(size_t framing)
{
    engine::Camera* camera = pictureCam.Get();
    if (!camera)
        return nullptr;
    PrepareMaterials();
    if (m_Background)
        m_Background->SetActive(true);
    // A list that is too short falls back to the first position: with two entries, framing 2 uses
    // entry 0. An empty list leaves the camera where it stands.
    if (!camPos.empty())
        camera->GetTransform()->SetLocalPosition(camPos[framing < camPos.size() ? framing : 0]);
    return camera;
}

std::shared_ptr<engine::Texture2D> RenderCharacterImage::GetCharacterPicture()
{
    engine::Camera* camera = PictureFraming(0);
    return camera ? Render(*camera) : nullptr;
}

std::shared_ptr<engine::Texture2D> RenderCharacterImage::GetGalleryPicture()
{
    engine::Camera* camera = galleryCam.Get();
    if (!camera)
        return nullptr;
    PrepareMaterials();
    if (m_Background)
        m_Background->SetActive(false);
    const GameManager* manager = Singleton<GameManager>::Instance();
    // IsMaleCharacter must still hold this customer's value here: the saver clears it in Save, and
    // after that a male VIP would be framed as a female one.
    const bool femaleVip = manager && manager->isVIPLevel && !GameConst::IsMaleCharacter;
    const size_t framing = femaleVip ? 0 : 1;
    // There is no fallback as in PictureFraming: without this entry the camera keeps its last
    // position.
    if (framing < camPos.size())
        camera->GetTransform()->SetLocalPosition(camPos[framing]);
    return Render(*camera);
}

std::shared_ptr<engine::RenderTexture> RenderCharacterImage::StartLivePicture()
{
    engine::Camera* camera = PictureFraming(2);
    if (!camera)
        return nullptr;
    // Capped but not enlarged: 1024 gives 512, 256 stays 256, and 0 or less gives 1.
    const int size = std::min(std::max(textureDimensions, 1), LivePictureSize);
    auto target = std::make_shared<engine::RenderTexture>(size, size, 24);
    target->SetName("LivePicture");
    camera->SetTargetTexture(target);
    camera->GetGameObject()->SetActive(true);
    return target;
}

void RenderCharacterImage::StopLivePicture()
{
    if (engine::Camera* camera = pictureCam.Get())
    {
        camera->SetTargetTexture(nullptr);
        camera->GetGameObject()->SetActive(false);
    }
}

std::shared_ptr<engine::Texture2D> RenderCharacterImage::Render(engine::Camera& camera)
{
    const int size = std::max(textureDimensions, 1);
    const std::shared_ptr<engine::RenderTexture> target = engine::RenderTexture::GetTemporary(size, size, 24);
    camera.SetTargetTexture(target);
    camera.GetGameObject()->SetActive(true);
    camera.Render();
    // ReadPixels copies from the active render target, so this one is made active for the copy and
    // the earlier one is put back afterwards.
    engine::RenderTexture* previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(target.get());
    auto picture = std::make_shared<engine::Texture2D>(size, size);
    picture->SetName("CharacterPicture");
    picture->ReadPixels(engine::Rect(0.f, 0.f, float(size), float(size)), 0, 0, false);
    picture->Apply(false);
    engine::RenderTexture::SetActive(previous);
    // Off between pictures: an idle camera without a target would draw the studio under the
    // game every frame for nothing.
    camera.SetTargetTexture(nullptr);
    camera.GetGameObject()->SetActive(false);
    // Released only once the pixels are copied and the camera no longer points at it, because a
    // temporary target can be handed out again.
    engine::RenderTexture::ReleaseTemporary(target.get());
    return picture;
}

void RenderCharacterImage::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(pictureCam);
    remap(galleryCam);
    remap(m_Background);
    remap(characterContainer);
}
