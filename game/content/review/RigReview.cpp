#include "game/content/review/RigReview.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/character/camera/CameraController.h"
#include "game/content/review/CameraSheet.h"
#include "game/core/PerformaceSettings.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/TweenExt.h"

#include <charconv>

using Brannock::GamePeformance::DevicePerformaceType;
using Brannock::GamePeformance::PerformaceSettings;
using Brannock::GamePeformance::PerformanceOptimizationEvents;

namespace
{
// The day loop switches the salon camera off this long after the level start.
constexpr float kSalonCameraOff = 0.7f;
// The lipstick's zoom pair and the nail cutter's turn, as those tools ask for them.
constexpr float kLipstickZoom = 0.9f, kLipstickToolZoom = 0.8f;
constexpr float kNailCutterTurn = 90.f;

void CompleteRig(const CameraRig::Parts& rig)
{
    CameraController& camera = *rig.controller;
    // Sequences first (their steps are theirs to complete), then the lone tweens.
    engine::Tweens::Complete(&camera);
    for (engine::Object* target : std::initializer_list<engine::Object*>{
             camera.m_Pivot.Get(), rig.mainCamera->GetTransform(), rig.salonCamera->GetTransform(), rig.mainCamera,
             rig.salonCamera})
        engine::Tweens::Complete(target);
}

DevicePerformaceType TierOf(const std::string& name)
{
    return name == "High" ? DevicePerformaceType::High : name == "Medium" ? DevicePerformaceType::Medium
                                                                          : DevicePerformaceType::LowEnd;
}
} // namespace

engine::Camera* RigReview::CameraOf(const CameraRig::Parts& rig, std::string_view view)
{
    return view == "salon" || view == "cabinet" ? rig.salonCamera : rig.mainCamera;
}

void RigReview::Frame(const CameraRig::Parts& rig, std::string_view view)
{
    CameraController& camera = *rig.controller;
    // From whatever framing came before: out of the cabinet, back to the salon for its views.
    if (camera.m_ToolCabinetView)
        camera.SetToolsCabinetView(false);
    if ((view == "salon" || view == "cabinet") && !camera.isSaloonView)
        camera.SetSaloonView();
    CompleteRig(rig);
    if (view == "cabinet")
        camera.SetToolsCabinetView(true);
    else if (view != "salon")
    {
        camera.SetGameStartState();
        CompleteRig(rig);
        int state = 1;
        std::from_chars(view.data(), view.data() + view.size(), state);
        if (view == "lipstick")
        {
            camera.SetZoom(kLipstickZoom, kLipstickToolZoom);
            camera.SetZoom(kLipstickZoom);
            camera.SetLipStickCamera();
        }
        else if (state == 0)
            camera.SetGameEndState();
        else if (state == 3)
        {
            camera.SetCameraRotation(kNailCutterTurn);
            camera.SetCameraState(3, 0.5f);
        }
        else if (state == 4)
            camera.SetCameraPosition(4, 0.5f);
        else if (state != 1)
            camera.SetCameraState(state, 0.5f);
    }
    CompleteRig(rig);
    const bool salon = CameraOf(rig, view) == rig.salonCamera;
    rig.salonCamera->GetGameObject()->SetActive(salon);
    rig.mainCamera->GetGameObject()->SetActive(!salon);
}

void RigReview::Build(const ReviewOptions& options, const CameraRig::Parts& rig)
{
    if (!options.tier.empty())
        PerformanceOptimizationEvents::OnApplySettings.Invoke(PerformaceSettings::ForTier(TierOf(options.tier)));
    if (options.sheet == "cameras")
    {
        engine::GameObject::Create("CameraSheet")->AddComponent<CameraSheet>()->rig = rig;
        return;
    }
    if (options.startTransition)
    {
        // As the day loop does it: both cameras on, the salon one on top until play begins.
        CameraController* camera = rig.controller;
        camera->SetGameStartState();
        TweenExt::DOInvoke(camera, kSalonCameraOff, [camera] { camera->SetSaloonCameraState(false); });
        return;
    }
    Frame(rig, options.camera.empty() ? "1" : options.camera);
}
