/*
 * Moves and turns a hand-held part once per physics step and dresses it in the active skin. Drag
 * gathered elsewhere is taken here in capped steps, limited to the box and eased into the body's
 * position. Loading a skin also redirects m_ToolModel, so the turn toward the look target then
 * acts on the new model.
 */
#include "game/tools/trimmers/HeldTool.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/Instantiate.h"
#include "game/core/GameConst.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/ToolSkinView.h"

#include <glm/geometric.hpp>

namespace
{
// Rates per second, multiplied by dt and clamped to 1: at a step of 0.02 s, 10 covers 0.2 of the
// remaining way and 6 covers 0.12.
constexpr float kFollow = 10.f;
constexpr float kModelTurn = 6.f;
constexpr float kToolTurn = 10.f;
} // namespace

void HeldTool::StopBody()
{
    // Velocity is cleared on a dynamic body only; a kinematic one is driven through MovePosition.
    if (engine::Rigidbody* body = m_ToolRigidbody.Get(); body && !body->IsKinematic())
        body->SetVelocity(engine::Vector3(0.f));
}

void HeldTool::MovementStep(float dt)
{
    engine::Transform* tool = m_Tool.Get();
    if (!tool)
        return;
    if (engine::Input::GetMouseButton(0))
    {
        // At dt = 0.02 the cap is 0.33 x 0.02 = 0.0066 units.
        const engine::Vector3 step = TakeDragStep(StepCap * dt);
        StopBody();
        const engine::Vector3 from = tool->Position();
        // The target is limited before the easing, so a part inside the box ends between two
        // points of the box. A full step of 0.0066 at dt = 0.02 moves it 0.2 x 0.0066 = 0.00132.
        const engine::Vector3 to = from + (LimitPosition(from + step) - from) * engine::Mathf::Clamp01(kFollow * dt);
        if (engine::Rigidbody* body = m_ToolRigidbody.Get())
            body->MovePosition(to);
        else
            tool->SetPosition(to);
        ShowGoldenTrailOnVip();
    }
    if (engine::Input::GetMouseButtonUp(0))
        HideGoldenTrail();

    engine::Transform* model = m_ToolModel.Get();
    const engine::Transform* target = m_LookTarget.Get();
    // A direction of almost no length has no look rotation, so this turn and the next are skipped
    // below 1e-6.
    if (model && target)
        if (const engine::Vector3 toward = target->Position() - model->Position(); glm::length(toward) > 1e-6f)
            model->SetRotation(engine::QuaternionMath::Slerp(
                model->Rotation(), engine::QuaternionMath::LookRotation(glm::normalize(toward), engine::Vector3(0.f, 0.f, -1.f)),
                engine::Mathf::Clamp01(kModelTurn * dt)));
    if (const engine::Camera* camera = m_MainCamera.Get())
        if (const engine::Vector3 away = tool->Position() - camera->GetTransform()->Position(); glm::length(away) > 1e-6f)
            tool->SetLocalRotation(engine::QuaternionMath::Slerp(
                tool->LocalRotation(), engine::QuaternionMath::LookRotation(away, engine::Vec3::up),
                engine::Mathf::Clamp01(kToolTurn * dt)));
}

engine::GameObject* HeldTool::LoadSkin(ToolType toolType, bool isSubTool, const engine::Vector3& trailPosition, bool nameBeforeActivate)
{
    GameManager* manager = Singleton<GameManager>::Instance();
    ToolSkinView* view = manager ? manager->m_toolSkinView.Get() : nullptr;
    ToolSkin* skin = view && view->toolSkinDataObject ? view->toolSkinDataObject->GetActiveSkin(toolType, isSubTool) : nullptr;
    engine::Transform* tool = m_Tool.Get();
    // Every check comes before the first change, so a failed lookup leaves the present model and
    // trail untouched.
    if (!tool || !skin || !skin->skin)
        return nullptr;
    // Matches authored parts as well as earlier instances, which are named "Skin_" plus the skin's
    // name below.
    for (int i = 0; i < tool->ChildCount(); ++i)
        if (engine::GameObject* child = tool->GetChild(i)->GetGameObject(); child->Name().find("Skin") != std::string::npos)
            child->SetActive(false);
    if (engine::GameObject* previous = m_NewToolSkin.Get())
    {
        // The trail may hang under the old skin; it has to move out first or it would be destroyed
        // along with it.
        if (engine::Transform* trail = m_GoldenTrailParticle.Get(); trail && trail->Parent() == previous->GetTransform())
            trail->SetParent(tool, true);
        engine::Object::DestroyImmediate(previous);
    }
    engine::Debug::LogError("TOOL SKIN SELECTED: " + skin->skinName);
    engine::GameObject* model = engine::Instantiate(*skin->skin, tool);
    // The flag decides whether the model already bears its final name at the moment it is
    // activated.
    if (nameBeforeActivate)
        model->SetName("Skin_" + skin->skinName);
    model->SetActive(true);
    if (!nameBeforeActivate)
        model->SetName("Skin_" + skin->skinName);
    m_NewToolSkin = model;
    m_ToolModel = model->GetTransform();
    if (engine::Transform* trail = m_GoldenTrailParticle.Get())
    {
        // Local placement puts the trail at the same spot on whichever skin is worn; it stays
        // hidden until a drag shows it.
        trail->SetParent(model->GetTransform(), false);
        trail->SetLocalPosition(trailPosition);
        trail->GetGameObject()->SetActive(false);
    }
    GameConst::CanLoadNewSkin = false;
    return model;
}

void HeldTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_ToolModel);
    remap(m_ToolRigidbody);
    remap(m_MainCamera);
    remap(m_NewToolSkin);
}
