/*
 * Runs the accessory offer from choice to outcome. SetNextAccessory must come first, since it
 * stores the pointer that UpdateView previews and OnAccessoryVideo puts on the customer. Display
 * starts the entrance tweens; then either a watched video or the skip button hides the screen and
 * moves the gameplay controller on to the level end. Hide returns the container and the rays to
 * zero scale and no rotation, the pose from which the next display grows them.
 */
#include "game/salon/accessories/AccessoriesView.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/Singleton.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/services/ads/QuorvelKitAds.h"

using engine::Vector3;
using Ads = BK::SDKs::QuorvelKitAds;

namespace
{
// An endless turn of 360 degrees every 5 s about `axis`, added to the current rotation.
void Turn(engine::Transform& transform, const Vector3& axis)
{
    // FastBeyond360 lets the tween make a full turn, where the shortest way to 360 degrees would
    // be no turn at all. Linear easing with incremental loops joins the turns without a jerk, at a
    // steady 72 degrees a second.
    engine::DOLocalRotate(transform, axis * 360.f, 5.f, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}
} // namespace

void AccessoriesView::Awake()
{
    // Run-time changes never reach the authored lists.
    accessoriesData = std::make_shared<AccessoriesData>(accessoriesData ? *accessoriesData : AccessoriesData{});
    // Loading follows the copy so that the stored flags land in the screen's own lists. With no
    // authored data the lists are empty and no accessory is offered.
    accessoriesData->LoadData();
}

void AccessoriesView::OnEnable()
{
    if (engine::Button* watch = watchRVButton.Get())
        ExtensionMethods::AddListener(watch->onClick, *watch, [this] { RewardAccessory(); });
    if (engine::Button* skip = skipButton.Get())
        ExtensionMethods::AddListener(skip->onClick, *skip, [this] { SkipButtonPressed(); });
}

void AccessoriesView::OnDisable()
{
    // Undoes OnEnable, so that switching the screen off and on does not make one press run a
    // handler twice. It removes listeners added elsewhere as well.
    for (engine::Button* button : {watchRVButton.Get(), skipButton.Get()})
        if (button)
            button->onClick.RemoveAllListeners();
}

const Accessory* AccessoriesView::SetNextAccessory(const std::vector<int>& hairsOverEars)
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const CharacterControls* customer = GameConst::CurrentCharacter.Get();
    // Without a current customer the hair is -1, so on the VIP list a hat fits only if its own
    // hairIndex is -1.
    const int hair = customer ? customer->GetActiveHairIndex() : -1;
    // Choosing also marks and stores the entry as offered, so call this once per customer; a
    // second call uses up another entry. The pointer leads into accessoriesData's lists and lasts
    // as long as they are neither replaced nor resized.
    accessory = accessoriesData ? accessoriesData->GetAccessoryForCharacter(hairsOverEars, manager && manager->isVIPLevel, hair)
                                : nullptr;
    return accessory;
}

void AccessoriesView::Display()
{
    // The base screen is shown first, then the offer is built on it.
    BaseUIScreen::Display();
    UpdateView();
}

void AccessoriesView::UpdateView()
{
    engine::Transform* container = displayObjectContainer.Get();
    if (GameplayController* controller = gameplayController.Get(); controller && container)
        controller->PlayConfetti(container->Position());
    ExtensionMethods::SetActive(skipButton, false);
    if (container)
    {
        // Previews of earlier offers are removed from last to first, so the indices still to visit
        // stay valid whether or not a child leaves the list at once.
        for (int i = container->ChildCount() - 1; i >= 0; --i)
            engine::Object::Destroy(container->GetChild(i)->GetGameObject());
        if (const engine::GameObject* preview = accessory ? accessory->displayTemplate.Get() : nullptr)
        {
            engine::GameObject* shown = engine::Instantiate(*preview, container);
            shown->SetActive(true);
            for (engine::MeshRenderer* renderer : shown->GetComponentsInChildren<engine::MeshRenderer>(true))
                renderer->SetSortingOrder(1);
        }
        // The turn is relative to the current rotation, so it has to start from a known one. The
        // rays get the same reset below.
        container->SetLocalRotation(engine::QuaternionIdentity);
        // The entrance is staggered: the rays grow from 0 to 0.4 s, the accessory from 0.2 to 0.6
        // s with its sound at the start, the watch button from 1 to 1.3 s, and skip appears after
        // SkipDelay, at 3 s.
        engine::DOScale(*container, Vector3(1.f), 0.4f).SetDelay(0.2f).OnStart([] {
            SoundsController::PlaySound(SoundType::LevelComplete);
        });
        Turn(*container, Vector3(0.f, 1.f, 0.f));
    }
    if (engine::Transform* burst = rays.Get())
    {
        burst->SetLocalRotation(engine::QuaternionIdentity);
        engine::DOScale(*burst, Vector3(1.f), 0.4f);
        Turn(*burst, Vector3(0.f, 0.f, 1.f));
    }
    if (engine::Button* watch = watchRVButton.Get())
        engine::DOScale(*watch->GetTransform(), Vector3(0.5f), 0.3f).SetDelay(1.f);
    // The reference is copied into the callback, so the delayed call does not reach through
    // `this`.
    engine::Ref<engine::Button> skip = skipButton;
    TweenExt::DOInvoke(this, SkipDelay, [skip] { ExtensionMethods::SetActive(skip, true); }).SetUpdate(true);
}

void AccessoriesView::RewardAccessory()
{
    isRewardedButtonClicked = true;
    // A true result means the advert is on its way and the outcome arrives in OnAccessoryVideo.
    // Otherwise the player gets a message and the offer stays open.
    if (Ads::ShowRewardedAd(Placement, Ads::Bind(this, &AccessoriesView::OnAccessoryVideo)))
        return;
    engine::Debug::LogError("Can't reward at the moment");
    if (GameManager* manager = Singleton<GameManager>::Instance())
        if (MainMenuView* lobby = manager->m_MainMenuView.Get())
            lobby->ShowVideoNotLoadedYetMessage();
}

void AccessoriesView::OnAccessoryVideo(bool watched)
{
    // A video that was not watched to its reward leaves the screen as it is, so the player can try
    // again or skip.
    if (!watched || !accessory)
        return;
    engine::EventsRecord::Write("accessory", {{"choice", "advert"}});
    const GameManager* manager = Singleton<GameManager>::Instance();
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    // Done before the hat goes on, and only for VIP customers.
    if (accessory->type == AccessoryType::Hats && manager && manager->isVIPLevel && customer)
        customer->SwitchHairMaterialToNormal();
    if (GameplayController* controller = gameplayController.Get(); controller && displayObjectContainer)
        controller->PlayConfetti(displayObjectContainer->Position());
    Hide();
    CharacterHeadControls* head = customer ? customer->m_HeadControls.Get() : nullptr;
    if (const engine::GameObject* model = accessory->accessoryTemplate.Get(); model && head)
    {
        // The model becomes a child of the head, so it follows the head's movement and keeps the
        // template's local pose.
        engine::GameObject* worn = engine::Instantiate(*model, head->GetTransform());
        worn->SetActive(true);
        engine::DOPunchScale(*worn->GetTransform(), Vector3(0.05f), 0.9f, 1, 1.f).SetEase(engine::Ease::InCubic);
    }
    else
    {
        // The missing model or head is only logged: the screen is already hidden, so the level
        // must still go on to its end below.
        engine::Debug::LogError("AccessoriesView: no head to put the accessory on");
    }
    if (GameplayController* controller = gameplayController.Get())
        controller->ProceedToLevelEndScreen(1.f);
    SoundsController::PlaySound(SoundType::ToolGift);
    GameConst::IsAccessoryPhoto = true;
}

void AccessoriesView::SkipButtonPressed()
{
    engine::EventsRecord::Write("accessory", {{"choice", "skip"}});
    Hide();
    if (GameplayController* controller = gameplayController.Get())
        controller->ProceedToLevelEndScreen(0.f);
}

void AccessoriesView::Hide()
{
    BaseUIScreen::Hide();
    for (engine::Transform* t : {displayObjectContainer.Get(), rays.Get()})
        if (t)
        {
            // The turns loop for ever, so they have to be ended here, and before the resets, or
            // the next tween step would overwrite the rotation and scale.
            engine::Tweens::Kill(t);
            t->SetLocalRotation(engine::QuaternionIdentity);
            t->SetLocalScale(Vector3(0.f));
        }
    if (engine::Button* watch = watchRVButton.Get())
        watch->GetTransform()->SetLocalScale(Vector3(0.f));
}

void AccessoriesView::RewardedVideoLoaded(const std::string& /*msg*/)
{
    if (engine::Button* watch = watchRVButton.Get())
        if (auto* image = watch->GetComponent<engine::Image>())
            ExtensionMethods::SetEnabledColor(*image);
}

void AccessoriesView::RewardedVideoLoadFailed(const std::string& /*msg*/, int /*errorCode*/)
{
    // Only the button's image changes colour. Its listener stays, so a press without an advert
    // still reaches RewardAccessory, which tells the player.
    if (engine::Button* watch = watchRVButton.Get())
        if (auto* image = watch->GetComponent<engine::Image>())
            ExtensionMethods::SetDisabledColor(*image);
}

void AccessoriesView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(watchRVButton);
    remap(skipButton);
    remap(displayObjectContainer);
    remap(rays);
    remap(gameplayController);
}
