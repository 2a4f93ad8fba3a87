// The lobby's two touch interactions on 3D objects: picking in the tools cabinet and the chair
// spin. The rest of the lobby is in MainMenuView.cpp.
#include "game/salon/lobby/MainMenuView.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render3d/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/character/camera/CameraController.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/InputManager.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/Utils.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/ToolName.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <algorithm>
#include <string>

using engine::Vector3;

namespace
{
GameManager* Manager()
{
    return Singleton<GameManager>::Instance();
}

ToolsUnlockView* Unlocks()
{
    GameManager* manager = Manager();
    return manager ? manager->m_ToolsUnlock.Get() : nullptr;
}

ToolSkinView* Picker()
{
    GameManager* manager = Manager();
    return manager ? manager->m_toolSkinView.Get() : nullptr;
}

void ShowHeaderAndLabels(bool shown)
{
    if (ToolsUnlockView* tools = Unlocks())
    {
        ExtensionMethods::SetActive(tools->toolViewHeader, shown);
        tools->SetTextAlpha(shown ? 1.f : 0.f, 0.2f);
    }
}

// The component of `T` on the hit object or the nearest of its parents.
template <class T> T* OnOrAbove(engine::GameObject* object)
{
    // Starts at the hit object itself and climbs to the root, so a collider on a child of a slot
    // still finds the slot. A null object gives null.
    for (engine::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (T* found = t->GetGameObject()->GetComponent<T>())
            return found;
    return nullptr;
}

// Ties a tool type to the skin list shown for it and to the header above that list. With subTools
// set, OnCabinetHit fills the sub-tool skins as well.
struct Family
{
    ToolType type;
    ToolName name;
    const char* header;
    bool subTools;
};
// A type that is not listed here has no skin view: a press on its unlocked slot only plays the
// punch.
constexpr Family kFamilies[] = {
    {ToolType::Tool1, ToolName::EyebrowTrimmer, "TRIMMERS & TWEEZERS", true},
    {ToolType::Tool2, ToolName::EyeMakeupBrush, "EYE MAKEUP BRUSHES", false},
    {ToolType::Tool6, ToolName::BlackheadTweezer, "BLACKHEAD CLIPPERS", false},
};
} // namespace

// The button holds one action at a time, and the old one has to go first, or a press would run
// both. The action moves between CloseCabinet, BackToTools and LeaveCabinet as the player goes
// through the cabinet.
void MainMenuView::SetCloseButtonAction(void (MainMenuView::*action)())
{
    engine::Button* close = Refs ? Refs->m_ToolsCabinetCloseButton.Get() : nullptr;
    if (!close)
        return;
    close->onClick.RemoveAllListeners();
    close->onClick.Add([this, action] { (this->*action)(); });
}

void MainMenuView::SetCloseButtonLabel(const char* text)
{
    engine::Button* close = Refs ? Refs->m_ToolsCabinetCloseButton.Get() : nullptr;
    if (engine::Text* label = close ? close->GetComponentInChildren<engine::Text>(true) : nullptr)
        label->SetText(text);
}

void MainMenuView::ShowToolCabinet(std::function<void()> onClose)
{
    ShowHeaderAndLabels(true);
    m_CabinetCallback = std::move(onClose);
    engine::GameObject* screen = m_UIObject ? m_UIObject->GetGameObject() : nullptr;
    // Read before the screen is activated below; afterwards ActiveSelf would be true in both
    // cases, and the ways of closing could not tell them apart.
    m_CabinetHideOnClose = screen && screen->ActiveSelf();
    if (screen && !m_CabinetHideOnClose)
        screen->SetActive(true);
    if (Refs)
        ExtensionMethods::SetActive(Refs->UIContainer, false);
    SetCloseButtonAction(&MainMenuView::CloseCabinet);
    // The routine waits before it shows the close button, so the action set above is in place by
    // the time the button can be pressed.
    StartRoutine(CheckForCabinetItemClick());
}

void MainMenuView::CloseCabinet()
{
    SoundsController::PlaySound(SoundType::ButtonClick);
    if (m_CabinetHideOnClose && m_UIObject)
        m_UIObject->GetGameObject()->SetActive(false);
    if (Refs)
    {
        ExtensionMethods::SetActive(Refs->UIContainer, true);
        // Hiding the button also ends the CheckForCabinetItemClick loop, which runs as long as the
        // button is active.
        ExtensionMethods::SetActive(Refs->m_ToolsCabinetCloseButton, false);
    }
    if (CameraController* camera = m_CameraController.Get())
        camera->SetCameraState(0, 0.5f);
    if (GameManager* manager = Manager())
        manager->EnableEnvironment();
    ShowHeaderAndLabels(false);
    // Last, so that the callback finds the interface and the camera state already restored.
    RunCabinetCallback();
}

// Unlike CloseCabinet, it plays no click sound and leaves the environment alone, which
// LeaveCabinet enables before calling it. The header and labels are hidden only if the screen is
// hidden too.
void MainMenuView::FinishCabinet()
{
    if (m_CabinetHideOnClose)
    {
        if (m_UIObject)
            m_UIObject->GetGameObject()->SetActive(false);
        ShowHeaderAndLabels(false);
    }
    if (Refs)
    {
        ExtensionMethods::SetActive(Refs->UIContainer, true);
        ExtensionMethods::SetActive(Refs->m_ToolsCabinetCloseButton, false);
    }
    if (CameraController* camera = m_CameraController.Get())
        camera->SetCameraState(0, 0.5f);
    RunCabinetCallback();
}

void MainMenuView::RunCabinetCallback()
{
    // Taken first: the callback may open the cabinet again.
    std::function<void()> callback = std::move(m_CabinetCallback);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly; a second
    // close then runs nothing.
    m_CabinetCallback = nullptr;
    if (callback)
        callback();
}

void MainMenuView::BackToTools()
{
    ToolSkinView* picker = Picker();
    // Handed to ResetView, which may run it later, so it captures only this and looks the picker
    // up again instead of keeping the pointer. Without a picker it runs at once.
    const auto back = [this] {
        toolMenuState = ToolMenuState::Tools;
        if (ToolSkinView* live = Picker())
            ExtensionMethods::SetActive(live->toolSkins, false);
        if (ToolsUnlockView* tools = Unlocks())
            ExtensionMethods::SetActive(tools->tools, true);
        SetCloseButtonLabel("Back");
        SetCloseButtonAction(&MainMenuView::LeaveCabinet);
    };
    if (picker)
        picker->ResetView(back);
    else
        back();
}

void MainMenuView::LeaveCabinet()
{
    if (GameManager* manager = Manager())
        manager->EnableEnvironment();
    FinishCabinet();
}

engine::Routine MainMenuView::CheckForCabinetItemClick()
{
    co_await engine::WaitSeconds(0.6f);
    engine::Ref<engine::Button> close = Refs ? Refs->m_ToolsCabinetCloseButton : engine::Ref<engine::Button>();
    // Has to precede the loop, whose condition would otherwise fail on the first test. A missing
    // button skips the loop altogether.
    ExtensionMethods::SetActive(close, true);
    CameraController* rig = m_CameraController.Get();
    engine::Ref<engine::Camera> camera = rig ? rig->m_SalonCamera : engine::Ref<engine::Camera>();
    while (close && close->GetGameObject()->ActiveInHierarchy())
    {
        if (engine::Input::GetMouseButtonDown(0) && camera)
        {
            const Vector3 pointer = engine::Input::MousePosition();
            // A press on the interface (the close button over a slot) is the interface's.
            if (!Utils::IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y)))
            {
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, 100.f) && hit.collider)
                    OnCabinetHit(hit.collider->GetGameObject());
            }
        }
        // One test per frame, because GetMouseButtonDown is true only in the frame of the press; a
        // longer wait would miss presses.
        co_await engine::NextFrame();
    }
}

void MainMenuView::OnCabinetHit(engine::GameObject* hit)
{
    // From the first hit on, the close button goes through BackToTools, and the press after that
    // runs LeaveCabinet.
    SetCloseButtonAction(&MainMenuView::BackToTools);
    // While skins are shown, a hit is handled completely in this block and never reaches the tool
    // slots below.
    if (toolMenuState == ToolMenuState::ToolSkins)
    {
        ToolSkinRackPosition* slot = OnOrAbove<ToolSkinRackPosition>(hit);
        if (!slot || !slot->GetGameObject()->CompareTag(ToolSkinRackPosition::Tag) || !slot->oToolSkin)
            return;
        engine::Debug::LogError("TOOL SKIN CLICKED!!!!!");
        ToolSkin& skin = *slot->oToolSkin;
        switch (skin.toolSkinState)
        {
        case ToolSkinState::Unlocked:
            if (ToolSkinView* picker = Picker())
                picker->DeselectAllSkins(skin.isSubTool);
            slot->SetSkinActive();
            if (ToolsUnlockView* tools = Unlocks())
                tools->OnChangeActiveSkin(skin);
            break;
        case ToolSkinState::Locked:
            ShowFloater("Locked");
            break;
        case ToolSkinState::Active:
        case ToolSkinState::Unlocking:
            break;
        }
        return;
    }
    ToolRackPosition* slot = OnOrAbove<ToolRackPosition>(hit);
    if (!slot)
        return;
    if (slot->IsUnlocked)
    {
        // The trimmer slot stands for the trimmers without an entry of its own.
        const ToolsUnlockView* tools = Unlocks();
        const ToolType type = tools && slot == tools->trimmerRackPositions.Get() ? ToolType::Tool1 : slot->ItemData.toolType;
        const Family* family = std::find_if(std::begin(kFamilies), std::end(kFamilies), [type](const Family& f) { return f.type == type; });
        ToolSkinView* picker = Picker();
        // The state changes only when both the family and the picker are there; otherwise the
        // cabinet stays on the tools and later hits still look for tool slots.
        if (family != std::end(kFamilies) && picker)
        {
            toolMenuState = ToolMenuState::ToolSkins;
            SetCloseButtonLabel("Tools");
            if (tools)
                ExtensionMethods::SetActive(tools->tools, false);
            ExtensionMethods::SetActive(picker->toolSkins, true);
            picker->PopulateToolSkins(family->name);
            if (family->subTools)
                picker->PopulateSubToolSkins(family->name);
            ExtensionMethods::SetText(picker->skinsViewRefs.headerText, family->header);
        }
    }
    else
    {
        ShowFloater("Unlocks  on  Day  " + std::to_string(GetDay(slot->ItemData.unlockAtLevel)));
    }
    // Runs for locked and unlocked slots alike, so each press on a slot gets a visible answer.
    slot->PunchAnimateTool();
}

void MainMenuView::OnEnable()
{
    InputManager::OnDrag.Add(this, &MainMenuView::OnDrag);
    InputManager::TapHoldStart.Add(this, &MainMenuView::TapHoldStart);
    InputManager::TapHoldEnd.Add(this, &MainMenuView::TapHoldEnd);
}

// The events are static and do not belong to this view, so each Add in OnEnable needs its matching
// Remove here, or a disabled view would go on receiving input.
void MainMenuView::OnDisable()
{
    InputManager::OnDrag.Remove(this, &MainMenuView::OnDrag);
    InputManager::TapHoldStart.Remove(this, &MainMenuView::TapHoldStart);
    InputManager::TapHoldEnd.Remove(this, &MainMenuView::TapHoldEnd);
}

void MainMenuView::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
    {
        const Vector3 pointer = engine::Input::MousePosition();
        m_TouchBeganOnInterface = Utils::IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y));
    }
}

// Arms one spin for this hold. SpinChair clears the flag again, so another spin needs a new hold,
// and clearing dragged makes it wait for a new drag.
void MainMenuView::TapHoldStart()
{
    holdTap = true;
    if (engine::Input::GetMouseButtonDown(0)) // the touch began this frame, maybe before Update
        Update();
    // A touch that began on the interface never spins the chair, even once it has left it.
    once = !m_TouchBeganOnInterface;
    dragged = false;
}

void MainMenuView::TapHoldEnd()
{
    holdTap = false;
}

// Turns drags into signed turns, negative for a drag to the right. From 0, a delta of 400 gives -2
// and a second one -3, while a delta of 10 gives -1. A drag the other way starts again on the
// other side, and a zero delta changes nothing.
void MainMenuView::OnDrag(engine::Vector2 delta)
{
    if (!once)
        return;
    dragged = true;
    m_DragMovement.x = delta.x;
    const float dx = delta.x;
    if (dx >= 350.f)
        rotateCount = rotateCount < 0 ? rotateCount - 1 : -2;
    else if (dx > 0.f)
        rotateCount = rotateCount == -1 ? -2 : -1;
    else if (dx <= -350.f)
        rotateCount = rotateCount > 0 ? rotateCount + 1 : 2;
    else if (dx < 0.f)
        rotateCount = rotateCount == 1 ? 2 : 1;
}

// Starts the spin when all conditions hold at once. A pointer over the interface only delays it:
// once and dragged stay set, so it can still start when the pointer leaves. The test of Chairs
// also covers SpinChair, which dereferences it.
void MainMenuView::FixedUpdate()
{
    const CameraController* camera = m_CameraController.Get();
    if (!RotateChairEnabled || (camera && camera->isSaloonView) || !engine::Input::GetMouseButton(0) || !Chairs ||
        !holdTap || !once || !dragged)
        return;
    const Vector3 pointer = engine::Input::MousePosition();
    if (Utils::IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y)))
        return;
    SpinChair();
}

void MainMenuView::SpinChair()
{
    if (rotateCount == 0)
        return;
    once = false;
    dragged = false;
    // OnDrag has no upper limit, so a count of -5 becomes -3 here, at most three turns.
    rotateCount = std::clamp(rotateCount, -3, 3);
    // The earlier turn has to stop first, or two tweens would write the same rotation.
    RotatingChairTween.Kill();
    engine::Transform& pivot = *Chairs;
    const Vector3 angles = engine::QuaternionMath::EulerAngles(pivot.LocalRotation());
    engine::Ref<engine::Transform> live(&pivot);
    // The duration is fixed at one second, so more turns mean a faster spin: a count of -2 goes to
    // -720 degrees. FastBeyond360 keeps the full turns, which a shortest-path rotation would
    // reduce to none.
    RotatingChairTween = engine::DOLocalRotate(pivot, Vector3(angles.x, float(rotateCount) * 360.f, angles.z), 1.f,
                                               engine::RotateMode::FastBeyond360)
                             .SetEase(engine::Ease::OutQuad)
                             .OnComplete([this, live] {
                                 // The chair is reached through a Ref because it may be destroyed
                                 // during the spin. The rotation is reset completely, so the next
                                 // spin starts from zero and not from a multiple of 360.
                                 if (engine::Transform* chair = live.Get())
                                     chair->SetLocalRotation(engine::QuaternionIdentity);
                                 rotateCount = 0;
                             });
}
