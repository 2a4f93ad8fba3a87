/*
 * Runs the lobby from opening to the hand-over into play. Display caches the current customer,
 * puts her at the door and works out the day; AnimateOnOpen relies on that cache and either shows
 * the buttons at once or starts the CharacterIn routine, which seats her first. A start click
 * raises StartButtonClicked, after SeatAndStart when the camera is in the salon framing. Seating
 * moves the customer under Chairs and keeps her former parent in characterContainer, which
 * TurnChairBack needs to give her back. Timed steps cross frames, so they look up links again or
 * check them before use.
 */
#include "game/salon/lobby/MainMenuView.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/object/Find.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/InputManager.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"

#include <algorithm>

using engine::Vector3;

namespace
{
const engine::Color kDayDotGrey{0.5f, 0.5f, 0.5f, 1.f};
const engine::Color kDayDotGreen{0.f, 1.f, 0.f, 1.f};
// Where the customer and her shadow stand as she comes in, and where she sits.
const Vector3 kWalkInStart{9.f, 0.f, 0.f};
const Vector3 kShadowStart{-9.f, -10.9f, -0.89f};
const Vector3 kShadowSeated{0.f, -10.9f, -0.27f};
// Used both as the end of the walk and when TurnChairBack gives her back to her parent, so a VIP
// customer keeps the same seat in both places.
const Vector3 kSeatVip{-0.14f, 0.f, 0.f};
const Vector3 kSideways{0.f, 90.f, 0.f};
const Vector3 kFacingFront{0.f, 180.f, 0.f};
constexpr int kFaceLayer = 1;

template <class T> void SetShown(const engine::Ref<T>& link, bool shown)
{
    ExtensionMethods::SetActive(link, shown);
}

// An empty link is skipped and its button stays unbound. The button itself is passed along with
// the action, which lets the listener helper tie its tap guard to that button.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* target = button.Get())
        ExtensionMethods::AddListener(target->onClick, *target, std::move(action));
}

// Can return null, so callers check the result before using it.
GameManager* Manager() { return Singleton<GameManager>::Instance(); }

// The face layer off: the customer's face is still while she walks and sits.
void FaceLayerOff(engine::Animator* animator)
{
    if (!animator)
        return;
    // The layer is looked up by name; a negative index means the animator has no layer of that
    // name, and the fixed index is used instead.
    const int face = animator->GetLayerIndex("FaceLayer");
    animator->SetLayerWeight(face >= 0 ? face : kFaceLayer, 0.f);
}
} // namespace

void MainMenuView::Awake()
{
    if (!m_CameraController)
        m_CameraController = engine::FindObjectOfType<CameraController>();
    // The listener captures this component, so the token is kept for OnDestroy. Subscribing before
    // the check of the scene links means there is a token to remove even when Awake returns early.
    m_SettingsToken = Brannock::GamePeformance::PerformanceOptimizationEvents::OnApplySettings.Add(
        [this](const Brannock::GamePeformance::PerformaceSettings& settings) { isBlurSupported = settings.IsBlurSupported; });
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
    {
        engine::Debug::LogError("MainMenuView: no scene references");
        return;
    }
    // Both start buttons, the usual one and the one in the day-complete group, lead to the same
    // handler; the two decorate buttons share an event in the same way.
    Bind(refs->m_StartButton, [this] { OnStartButtonClicked(); });
    Bind(refs->m_DC_StartButton, [this] { OnStartButtonClicked(); });
    Bind(refs->m_WordGameButton, [this] { ShowWordGame(); });
    Bind(refs->m_UpgradeButton, [this] { UpgradeButtonClicked.Invoke(); });
    Bind(refs->m_DecorateButton, [this] { DecorateButtonClicked.Invoke(); });
    Bind(refs->m_DC_DecorateButton, [this] { DecorateButtonClicked.Invoke(); });
    // The serve button's idle loop punches the button itself, and the guard against taps on a
    // moving button would drop every tap on it: it takes a plain listener.
    if (engine::Button* serve = refs->m_StartVIPCustomerButton.Get())
        serve->onClick.AddListener([this] {
            SoundsController::PlaySound(SoundType::ButtonClick);
            OnStartVIPCustomerButtonClicked();
        });
    Bind(refs->m_SkipVIPCustomerButton, [this] { OnSkipVIPCustomerButtonClicked(); });
    Bind(refs->m_LevelsScreenButton, [this] { LevelScreenButtonClicked.Invoke(); });
    Bind(refs->m_ToolsButton, [this] { ToolsButtonClicked(); });
    Bind(refs->m_SettingsButton, [this] { SettingsButtonClicked(); });
    Bind(refs->m_GalleryButton, [this] { GalleryButtonClicked(); });
}


void MainMenuView::OnDestroy()
{
    // Without this the event would go on calling a lambda whose captured component no longer
    // exists.
    Brannock::GamePeformance::PerformanceOptimizationEvents::OnApplySettings.Remove(m_SettingsToken);
}

// Takes whole days off the level number until the rest fits into one, and returns the day counted
// from 1. With day lengths of, say, 3 and 4, level 3 stays in day 1 because 3 > 3 fails, while
// level 5 leaves 2 after the first day and gives day 2. A level of zero or below gives day 1. The
// loop needs positive day lengths to end.
int MainMenuView::GetDay(int levelNumber)
{
    int n = levelNumber;
    int day = 0;
    while (n > GameConst::DayLength(day))
        n -= GameConst::DayLength(day++);
    return day + 1;
}

// The same walk as GetDay on a count from zero, hence >= instead of >. With day lengths of 3 and
// 4, level 5 starts as 4, leaves 1 after the first day, and so has one level done; level 4 leaves
// 0, a fresh day.
int MainMenuView::GetLevelsCompletedForDay(int levelNumber)
{
    int m = levelNumber - 1;
    int day = 0;
    while (m >= GameConst::DayLength(day))
        m -= GameConst::DayLength(day++);
    // Level 0 would give -1 here, so the result is held at zero.
    return std::max(m, 0);
}

// With no game manager the customer counts as an ordinary one.
bool MainMenuView::IsVipCustomer() const
{
    const GameManager* manager = Manager();
    return manager && manager->isVIPLevel;
}

void MainMenuView::Display()
{
    if (GameManager* manager = Manager())
    {
        m_GameData = manager->m_GameData;
        m_ToolsUnlock = manager->m_ToolsUnlock;
    }
    const bool vip = IsVipCustomer();
    MainMenuRefs* refs = Refs.Get();
    // The gallery button needs at least one saved picture and stays hidden during a VIP offer.
    if (refs)
        SetShown(refs->m_GalleryButton, ScreenshotHandler::SavedPictureCount() >= 1 && !vip);

    // With no current customer both links become null, and the later steps skip her instead of
    // acting on the customer of the previous display.
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    customerModel = customer ? customer->GetGameObject() : nullptr;
    customerAnimator = customer && customer->modelRefs ? customer->modelRefs->m_characterAnimator : nullptr;
    if (refs && refs->m_Shadow)
        refs->m_Shadow->SetLocalPosition(kShadowStart);
    if (customerModel)
    {
        customerModel->GetTransform()->SetLocalPosition(kWalkInStart);
        customerModel->GetTransform()->SetEulerAngles(kSideways);
    }

    // A VIP customer's level data carries the VIP row's number; her day is the stored level's.
    const GameDataController* data = m_GameData.Get();
    // Missing data counts as level 1, which makes the day 1 as well. The level label shows this
    // stored number, while the day texts and dots follow dayLevel.
    const int storedLevel = data ? data->m_LevelNumber : 1;
    const int dayLevel = !vip && data && data->m_LevelData ? data->m_LevelData->m_LevelNumber : storedLevel;
    currentDay = GetDay(dayLevel);
    if (refs)
    {
        ExtensionMethods::SetText(refs->m_LevelText, "LEVEL " + std::to_string(storedLevel));
        ExtensionMethods::SetText(refs->m_CurrentLevel, std::to_string(currentDay));
        ExtensionMethods::SetText(refs->m_NextLevel, std::to_string(currentDay + 1));
        ExtensionMethods::SetText(refs->m_StartBtnDayText, "DAY " + std::to_string(currentDay));
        ExtensionMethods::SetText(refs->m_DC_StartBtnDayText, "DAY " + std::to_string(currentDay));
    }

    BaseUIScreen::Display();

    // The previous customer may have left the pivot turned. Spinning stays off until CharacterIn
    // has finished.
    if (Chairs)
        Chairs->SetLocalRotation(engine::QuaternionIdentity);
    RotateChairEnabled = false;
    ShowDayDots(dayLevel);
    if (refs)
    {
        // The flag works for a single display: it is read here for the label and the button group,
        // then cleared below, so it has to be set again before each display that follows a
        // completed day.
        if (m_DayCompleted)
            ExtensionMethods::SetText(refs->m_StartBtnText, "Start");
        SetShown(refs->m_DayCompleteButtons, m_DayCompleted);
    }
    m_DayCompleted = false;
    if (refs && refs->adsFreeTimerUI)
        refs->adsFreeTimerUI->CheckForAdsTimer();
}

void MainMenuView::AnimateOnOpen()
{
    // In the salon framing nobody walks in: the customer stays hidden while the buttons show, and
    // SeatAndStart brings her back once play is asked for.
    if (m_CameraController && m_CameraController->isSaloonView)
    {
        SetCustomerShown(false);
        ShowButtons();
        return;
    }
    StartRoutine(CharacterIn());
}

// Her shadow comes and goes with her: a shadow on an empty floor would read as a stain.
void MainMenuView::SetCustomerShown(bool shown)
{
    SetShown(customerModel, shown);
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->m_Shadow, shown);
}

// Clears the stage for both ways of seating a customer, the walk-in and the immediate one. The
// buttons hidden here come back through ShowButtons or, for the VIP offer, through its
// presentation.
void MainMenuView::HideForWalkIn()
{
    FaceLayerOff(customerAnimator.Get());
    if (MainMenuRefs* refs = Refs.Get())
    {
        SetShown(refs->m_StartBtn, false);
        SetShown(refs->daysContainer, false);
        SetShown(refs->m_StartVIPCustomerButton, false);
        SetShown(refs->m_SkipVIPCustomerButton, false);
        SetShown(refs->m_DecorateButton, false);
        SetShown(refs->m_FreeStyleBtn, false);
        SetShown(refs->m_DialoguePopUp, false);
        SetShown(refs->m_DayCompleteButtons, false);
        SetShown(refs->m_ToolsButton, false);
    }
    // Puts the VIP pieces back at their starting places for any customer, so a later offer plays
    // from the beginning. It also shows the settings button again.
    PlayVIPEnterAnimation(false);
}

engine::Routine MainMenuView::CharacterIn()
{
    HideForWalkIn();
    SetCustomerShown(true);

    // 1. The camera comes back from the salon framing first (nothing moves outside it).
    GameManager* manager = Manager();
    // The returned length is the time to wait; zero, as with no camera controller, skips the wait
    // and the display switching around it.
    const float transition =
        m_CameraController ? m_CameraController->SaloonToGameCameraTransition(1.5f, engine::Ease::OutCubic, nullptr) : 0.f;
    if (transition > 0.f)
    {
        if (manager && manager->m_Gameplay)
            manager->m_Gameplay->SetCharacterDisplayState(false);
        co_await engine::WaitSeconds(transition);
        // The manager is fetched again because it may have gone during the wait. The display state
        // switched off before the transition has to be switched on again here.
        if (GameManager* live = Manager(); live && live->m_Gameplay)
            live->m_Gameplay->SetCharacterDisplayState(true);
    }
    co_await engine::NextFrame();

    // 2. The customer served before walks out ahead of the new one.
    manager = Manager();
    // The 1.2 s pause is spent only if MoveCharacterOut reports that somebody is leaving.
    if (LevelEndView* levelEnd = manager ? manager->m_LevelEnd.Get() : nullptr; levelEnd && levelEnd->MoveCharacterOut())
        co_await engine::WaitSeconds(1.2f);

    engine::Transform* customer = customerModel ? customerModel->GetTransform() : nullptr;
    engine::Animator* animator = customerAnimator.Get();
    MainMenuRefs* refs = Refs.Get();
    engine::Transform* shadow = refs ? refs->m_Shadow.Get() : nullptr;
    const bool vip = IsVipCustomer();

    // 3. At the door, turned across the salon.
    SetCustomerShown(true);
    if (animator)
        animator->SetLayerWeight(kFaceLayer, 0.f);
    if (shadow)
        shadow->SetLocalPosition(kShadowStart);
    if (customer)
    {
        customer->SetLocalPosition(kWalkInStart);
        engine::DORotate(*customer, kSideways, 0.5f).SetEase(engine::Ease::Linear).SetTarget(this);
    }
    // Matches the 0.5 s turn above, so the walk begins once she has finished turning.
    co_await engine::WaitSeconds(0.5f);

    // 4. The walk to the chair, and a quarter turn to face the front.
    if (animator)
        animator->Play("TTG_walk1", 0, 0.f);
    if (shadow)
        engine::DOLocalMove(*shadow, kShadowSeated, 1.f).SetEase(engine::Ease::Linear).SetTarget(this);
    // The walk takes 1 s and its completion starts the 0.2 s turn, which would end at 1.2 s. The
    // routine goes on after 1.15 s, so the turn of step 5 overlaps it by about 0.05 s; both aim at
    // the same angle, so she still ends up facing front.
    if (customer)
        engine::DOLocalMove(*customer, vip ? kSeatVip : Vector3(0.f), 1.f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this)
            .OnComplete([this] {
                if (engine::Animator* live = customerAnimator.Get())
                    live->CrossFade("TTG_turnR90", 0.1f);
                if (customerModel)
                    engine::DORotate(*customerModel->GetTransform(), kFacingFront, 0.2f)
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(this);
            });
    co_await engine::WaitSeconds(1.15f);

    // 5. She sits down in one of the seated idles.
    if (animator = customerAnimator.Get(); animator)
    {
        // Set before the cross-fade so that the animator already has the choice of idle when the
        // sit-down plays.
        animator->SetInteger("IdleId", engine::Random::Range(1, 5));
        animator->CrossFade("TTG_sitdown", 0.1f);
    }
    if (customerModel)
        engine::DORotate(*customerModel->GetTransform(), kFacingFront, 0.35f).SetEase(engine::Ease::Linear).SetTarget(this);
    co_await engine::WaitSeconds(1.f);

    // 6. Seated: she turns with the chair from now on.
    if (customerModel)
    {
        // The parent has to be read before SetParent, or the chair itself would be recorded and
        // TurnChairBack could not return her to her old place.
        characterContainer = customerModel->GetTransform()->Parent();
        if (Chairs)
            customerModel->GetTransform()->SetParent(Chairs.Get(), true);
    }
    if (MainMenuRefs* live = Refs.Get())
        SetShown(live->BG, false);
    ShowButtons();
    // The mark of a skipped VIP customer is cleared only now that the next customer is seated.
    if (GameManager* live = Manager())
        live->skippedVIPCustomer = false;
    // The buttons are already up during this second; only the chair spin waits for it.
    co_await engine::WaitSeconds(1.f);

    // 7.
    RotateChairEnabled = true;
}

void MainMenuView::Hide()
{
    BaseUIScreen::Hide();
    SetVIPBackgroundBlur(false);
}

void MainMenuView::DisplayUI()
{
    if (m_UIObject)
        m_UIObject->GetGameObject()->SetActive(true);
}

// Shows either the VIP offer or the start button with its day dots. The tools and word game
// buttons are handled the same way in both cases.
void MainMenuView::ShowButtons()
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    if (IsVipCustomer())
    {
        SetBonusTexts();
        PlayVIPEnterAnimation(true);
    }
    else
    {
        SetShown(refs->m_StartBtn, true);
        SetShown(refs->daysContainer, true);
        // Decorating is offered from the second day on, and so is the arrow bounce below.
        SetShown(refs->m_DecorateButton, currentDay > 1);
        SetShown(refs->m_DC_DecorateButton, currentDay > 1);
    }
    SetShown(refs->m_ToolsButton, m_ToolsUnlocked > 0);
    RefreshWordGameButton();
    if (currentDay > 1)
        PlayDecorateArrowBounce();
}

void MainMenuView::ShowDayDots(int levelNumber)
{
    MainMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    // GetDay counts from 1 while DayLength takes an index from 0, hence the minus one. With day
    // lengths of 3 and 4, level 5 is in day 2: DayLength(1) gives 4 dots, and with one level done
    // only the first is green.
    const int dayLength = GameConst::DayLength(GetDay(levelNumber) - 1);
    const int done = GetLevelsCompletedForDay(levelNumber);
    for (size_t i = 0; i < refs->m_Days.size(); ++i)
    {
        engine::Image* dot = refs->m_Days[i].Get();
        if (!dot)
            continue;
        // The parent is switched rather than the dot, so whatever else sits under it disappears
        // with it. Dots past the day's length are hidden this way.
        if (engine::Transform* parent = dot->GetTransform()->Parent())
            parent->GetGameObject()->SetActive(int(i) < dayLength);
        dot->SetColor(int(i) < done ? kDayDotGreen : kDayDotGrey);
    }
}

void MainMenuView::OnStartButtonClicked()
{
    // In the salon framing the customer was hidden and never seated, so she has to be placed in
    // the chair before the event goes out.
    if (m_CameraController && m_CameraController->isSaloonView)
    {
        StartRoutine(SeatAndStart());
        return;
    }
    StartButtonClicked.Invoke();
}

void MainMenuView::StartNextLevel()
{
    StartRoutine(SeatAndStart());
}

// The immediate counterpart of CharacterIn: no walk and no waiting for clips, but the same end
// state, with the customer under Chairs and her former parent stored.
engine::Routine MainMenuView::SeatAndStart()
{
    HideForWalkIn();
    if (customerModel)
    {
        SetCustomerShown(true);
        if (engine::Animator* animator = customerAnimator.Get())
            animator->SetLayerWeight(kFaceLayer, 0.f);
        engine::Transform* customer = customerModel->GetTransform();
        customer->SetLocalPosition(Vector3(0.f));
        customer->SetEulerAngles(kFacingFront);
        characterContainer = customer->Parent();
        if (Chairs)
            customer->SetParent(Chairs.Get(), true);
    }
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->BG, false);
    // The seating gets one frame of its own before the listeners begin play.
    co_await engine::NextFrame();
    StartButtonClicked.Invoke();
}

void MainMenuView::StartGame()
{
    // Runs on for a second after the buttons are hidden; the customer returns to her old parent
    // when it ends.
    TurnChairBack(1.f);
    if (MainMenuRefs* refs = Refs.Get())
    {
        // For good: from now on the start button shows its label only.
        SetShown(refs->m_StartBtnDayText, false);
        if (engine::Text* label = refs->m_StartBtnText.Get())
        {
            Vector3 position = label->GetTransform()->LocalPosition();
            position.y = 11.f;
            label->GetTransform()->SetLocalPosition(position);
        }
        SetShown(refs->m_StartBtn, false);
        SetShown(refs->daysContainer, false);
        SetShown(refs->m_StartVIPCustomerButton, false);
        SetShown(refs->m_SkipVIPCustomerButton, false);
        SetShown(refs->m_DecorateButton, false);
        SetShown(refs->m_FreeStyleBtn, false);
        SetShown(refs->m_UpgradeBtn, false);
    }
    PlayVIPEnterAnimation(false);
}

void MainMenuView::TurnChairBack(float duration)
{
    // A spin still running would fight the turn back over the same rotation.
    RotatingChairTween.Kill();
    if (!Chairs)
        return;
    // She leaves the chair only when the turn is complete, so she rides it back to zero first. The
    // seat position is set after the change of parent because it is local to the new one. Without
    // a stored parent she stays where she is.
    engine::DOLocalRotate(*Chairs, Vector3(0.f), duration).SetTarget(this).OnComplete([this] {
        if (!customerModel || !characterContainer)
            return;
        engine::Transform* customer = customerModel->GetTransform();
        customer->SetParent(characterContainer.Get(), true);
        customer->SetLocalPosition(IsVipCustomer() ? kSeatVip : Vector3(0.f));
        customer->SetLocalRotation(engine::QuaternionIdentity);
    });
}

void MainMenuView::HideMainMenuUI()
{
    RotateChairEnabled = false;
    if (MainMenuRefs* refs = Refs.Get())
        SetShown(refs->BG, true);
    // The backdrop goes up first, and the freeze and the hiding follow 0.1 s later, so it is
    // already in place when the lobby disappears.
    TweenExt::DOInvoke(this, 0.1f, [this] {
        FreezeCharacter();
        Hide();
    });
}

void MainMenuView::FreezeCharacter()
{
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    engine::Animator* animator = customerAnimator.Get();
    if (!customer || !animator)
        return;
    // Smaller customers have a freeze trigger of their own.
    animator->SetTrigger(customer->isSmallHeightCharacter ? "freezeSmall" : "freeze");
    if (CharacterHeadControls* head = customer->m_HeadControls.Get())
        head->BringHeadBack(1.f, 1.f);
    if (IdleFaceAnimRoutine.IsRunning())
        StopRoutine(IdleFaceAnimRoutine);
    const bool vip = IsVipCustomer();
    // The animator is switched off after a delay, 0.3 s for a VIP customer and 1 s otherwise, to
    // let the freeze trigger take effect first. The lambda holds its own links and the VIP flag as
    // they are now, because by then the members may belong to another customer.
    TweenExt::DOInvoke(this, vip ? 0.3f : 1.f,
                       [vip, animator = engine::Ref<engine::Animator>(animator), head = customer->m_HeadControls] {
                           if (animator)
                               animator->SetEnabled(false);
                           if (vip && head)
                               head->ResetTransform();
                       });
}

void MainMenuView::ToolsButtonClicked()
{
    GameManager* manager = Manager();
    if (!manager)
        return;
    manager->ShowToolsScreen();
    manager->DisableEnvironment();
    if (ToolsUnlockView* tools = manager->m_ToolsUnlock.Get())
    {
        SetShown(tools->toolViewHeader, true);
        tools->SetTextAlpha(1.f, 0.2f);
    }
}

void MainMenuView::SettingsButtonClicked()
{
    if (m_SettingsView)
        m_SettingsView->Display();
    if (GameManager* manager = Manager())
        manager->HideCrossPromo();
}

void MainMenuView::GalleryButtonClicked()
{
    GameManager* manager = Manager();
    if (manager && manager->m_GalleryView)
        manager->m_GalleryView->ShowGallery();
    if (manager)
        manager->HideCrossPromo();
}

// The base class remaps its own links first. The unlock lists are walked by reference so that the
// stored links, not copies, reach the remapper. A new link member has to be added here too.
void MainMenuView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
    remap(m_SettingsView);
    for (auto& chair : m_EnvUnlocks.Chairs)
        remap(chair);
    for (auto& object : m_EnvUnlocks.Objects)
        remap(object);
    remap(customerModel);
    remap(customerAnimator);
    remap(m_CameraController);
    remap(Chairs);
    remap(characterContainer);
    remap(m_GameData);
    remap(m_ToolsUnlock);
}
