/*
 * Puts a wax strip on the customer, lets the player drag it to its place and then peel it off.
 * LoadLevel creates the strip instance and points m_Tool, `strip` and `bendModifier` at it, so it
 * must run before the other steps have anything to act on. FixedUpdate then works in two phases
 * split by isStripSnapped: dragging until the snap point is reached, and peeling afterwards. The
 * snap between them plays a sequence that flattens the strip, clears the face hair and starts the
 * idle animation.
 */
#include "game/tools/waxstrip/WaxStrip.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/LevelData.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/GameplayController.h"

namespace
{
// Local scale while the strip is being dragged; Snap brings it down to 1.
constexpr float kStripScale = 1.5f;
constexpr float kSnapSeconds = 0.2f;
// The longest of the three snap tweens, so it sets when the sequence completes.
constexpr float kFlattenSeconds = 0.6f;
} // namespace

void WaxStrip::Initialize()
{
    InitializeStrip();
    SetTransparent(RestAlpha);
}

void WaxStrip::LoadLevel(const LevelData& level)
{
    if (!m_IsToolInUse)
        return;
    // The flags are cleared before the checks below, so a load that bails out does not keep the
    // state of an earlier strip.
    holdingTap = isAllSet = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = isStripSnapped = false;
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    const engine::GameObject* stripTemplate = waxStripTemplate.Get();
    if (!hub || !hub->waxStripContainer || !stripTemplate)
    {
        engine::Debug::LogError("WaxStrip: no customer, strip container or strip to load");
        return;
    }
    const CharacterFaceSkin* face = hub->m_Face.Get();
    if (const engine::SkinnedMeshRenderer* renderer = face ? face->m_FaceRenderer.Get() : nullptr)
        _makeupMaterial = Utils::FindMaterial(*renderer, "makeup");
    const EyebrowLevelsRefs* art = m_EyebrowLevelsRefs.get();
    // Face-hair numbers start at 1: faceHair 1 picks entry 0, while 0 becomes -1 and is rejected.
    // With three textures, 4 becomes 3 and is rejected too. A miss is logged and the strip still
    // loads.
    const int hair = level.faceHair - 1;
    if (_makeupMaterial && art && hair >= 0 && hair < int(art->FaceHairs.size()))
        _makeupMaterial->SetTexture("_FaceHair", art->FaceHairs[size_t(hair)]);
    else
        engine::Debug::LogError("WaxStrip: no face-hair texture " + std::to_string(level.faceHair));

    engine::GameObject* instance = engine::Instantiate(*stripTemplate, hub->waxStripContainer.Get());
    instance->SetActive(true);
    // From here on parking, dragging and snapping act on this instance, not on the template.
    m_Tool = instance->GetTransform();
    m_Tool->SetLocalScale(engine::Vector3(kStripScale));
    strip = instance->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    bendModifier = instance->GetComponentInChildren<engine::BendModifier>(true);
    hub->waxStrip = instance;
    if (engine::SkinnedMeshRenderer* renderer = strip.Get())
    {
        if (const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial())
        {
            engine::Color color = material->GetColor();
            color.a = 1.f;
            // Written to the shared material itself, so other users of that material see the alpha
            // of 1 as well.
            material->SetColor(color);
        }
        ParkTool();
        // A mesh of its own, so the bend writes only this strip.
        renderer->SetSharedMesh(std::make_shared<engine::Mesh>(*renderer->SharedMesh()));
        // The order matters: the mesh is swapped, the modifier is told, and only then is the first
        // bend offset set.
        if (engine::BendModifier* bend = bendModifier.Get())
            bend->MeshChanged();
        SetBendOffset(LaidOnOffset);
        // Full weight is the shape before the snap; Snap tweens it down to 0.
        renderer->SetBlendShapeWeight(0, 100.f);
    }
}

void WaxStrip::OnToolStatusChanged(bool status)
{
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(status);
}

void WaxStrip::ResetTool()
{
    if (!m_IsToolInUse)
        return;
    // The idle loop and the snap would otherwise go on and fight the next peel.
    StopStripAnimations();
    ParkTool();
    SetTransparent(RestAlpha);
    if (engine::Transform* tool = m_Tool.Get())
        tool->GetGameObject()->SetActive(true);
    // Clearing isStripSnapped sends FixedUpdate back to the drag phase, so the strip has to be
    // placed again before it can be peeled.
    isStripSnapped = isPeelOffStripCompleted = isStripAnimationRunning = grabbedStrip = false;
    SetBendOffset(LaidOnOffset);
    if (engine::SkinnedMeshRenderer* renderer = strip.Get())
        renderer->SetBlendShapeWeight(0, 100.f);
}

void WaxStrip::UpdateProgress()
{
    // Reports the full value in one go; no share of the peel is measured here.
    if (GameplayController* gameplay = m_Gameplay.Get())
        gameplay->UpdateCurrentToolProgress(1.f, true);
}

void WaxStrip::FixedUpdate()
{
    const float dt = engine::Time::FixedDeltaTime();
    engine::Transform* tool = m_Tool.Get();
    if (!tool)
        return;
    if (!isStripSnapped)
    {
        if (!holdingTap || !isAllSet || !engine::Input::GetMouseButton(0))
            return;
        // At a step of 0.02 s the strip moves at most 0.33 x 0.02 = 0.0066 units. The step is
        // applied whole, without easing, and then limited.
        const engine::Vector3 step = TakeDragStep(0.33f * dt);
        tool->SetPosition(LimitPosition(tool->Position() + step));
        // Tested after each move, so the strip snaps in the very step that brings it to the point.
        if (AtSnapPoint())
            Snap();
        return;
    }
    // The lines below run in the step where PeelStep returns true; once isPeelOffStripCompleted is
    // set, PeelStep is no longer called.
    if (isPeelOffStripCompleted || !PeelStep(dt, false))
        return;
    // Hidden before the event goes out, so listeners find the strip already gone from view.
    tool->GetGameObject()->SetActive(false);
    m_OnToolCompleted.Invoke();
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->PlayWaxStripCompletionEffect();
}

void WaxStrip::Snap()
{
    // Set first, so the next physics step takes the peel branch and cannot drag the strip or snap
    // it again.
    isStripSnapped = true;
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get())
        hub->SetWaxStripGuide(false);
    HapticsController::HeavyHapticImpact();
    SetTransparent(RestAlpha);
    // Needs m_Tool to be set; FixedUpdate has checked it before calling.
    engine::Transform& tool = *m_Tool;
    engine::Ref<engine::SkinnedMeshRenderer> renderer = strip;
    // Move and scale end after 0.2 s while the flattening runs on to 0.6 s. The completion
    // callback therefore comes at 0.6 s, and only then does the face-hair detail drop to 0 and the
    // idle animation begin.
    stripSnapSequence = engine::Tweens::Sequence()
                            .Append(engine::DOLocalMove(tool, engine::Vector3(0.f), kSnapSeconds))
                            .Join(engine::DOScale(tool, 1.f, kSnapSeconds))
                            .Join(TweenExt::DOFloat(this, 100.f, 0.f, kFlattenSeconds,
                                                    [renderer](float weight)
                                                    {
                                                        if (engine::SkinnedMeshRenderer* live = renderer.Get())
                                                            live->SetBlendShapeWeight(0, weight);
                                                    }))
                            .OnComplete(
                                [this]
                                {
                                    if (_makeupMaterial)
                                        _makeupMaterial->SetFloat("_FaceHairDetail", 0.f);
                                    PlayStripIdleAnimation();
                                });
    // Makes this object the sequence's target, so the sequence can be found and ended through it.
    stripSnapSequence.SetTarget(this);
}

void WaxStrip::RemapReferences(const engine::ReferenceRemap& remap)
{
    StripTool::RemapReferences(remap);
    remap(strip);
}
