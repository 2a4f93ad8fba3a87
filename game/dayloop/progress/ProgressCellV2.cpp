/*
 * Draws one tool's cell and carries it from waiting through current to done. Initialze stores both
 * icons and sets the starting look without touching isComplete or the tick; after that SetProgress
 * decides the state and SetState draws it. Only SetProgress sets isComplete, after which later
 * values are ignored.
 */
#include "game/dayloop/progress/ProgressCellV2.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenExt.h"

using engine::Vector3;

void ProgressCellV2::Initialze(std::shared_ptr<engine::Sprite> empty, std::shared_ptr<engine::Sprite> filled,
                               bool isActive, bool isFaceFix)
{
    emptySprite = std::move(empty);
    filledSprite = std::move(filled);
    isFaceFixCell = isFaceFix;
    engine::Image* icon = Icon.Get();
    if (isActive)
    {
        if (icon)
        {
            icon->SetSprite(filledSprite);
            icon->GetTransform()->SetLocalScale(Vector3(1.f, 1.f, 0.f));
        }
        SetSize(bigSize);
        ShowHighlight(true);
        GetTransform()->SetLocalScale(Vector3(CurrentScale()));
    }
    else
    {
        if (icon)
        {
            icon->SetSprite(emptySprite);
            icon->GetTransform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.f));
        }
        SetSize(smallSize);
        ShowHighlight(false);
        GetTransform()->SetLocalScale(Vector3(1.f));
    }
}

void ProgressCellV2::SetProgress(float progress)
{
    if (isComplete)
        return;
    // 0.9 completes the cell, 0.89 keeps it current. The early return above also keeps the
    // shrinking tween from being started again.
    const bool done = progress >= CompleteThreshold;
    SetState(!done);
    // SetState does not hide the icon, so it is done here; otherwise it would stay visible
    // together with the tick.
    if (Icon)
        Icon->GetGameObject()->SetActive(!done);
    if (tick)
        tick->GetGameObject()->SetActive(done);
    isComplete = done;
}

void ProgressCellV2::SetState(bool state)
{
    if (state)
    {
        if (Icon)
        {
            Icon->SetSprite(filledSprite);
            Icon->GetTransform()->SetLocalScale(Vector3(1.f, 1.f, 0.f));
        }
        SetSize(bigSize);
        ShowHighlight(true);
        GetTransform()->SetLocalScale(Vector3(CurrentScale()));
        return;
    }
    if (tick)
        tick->GetGameObject()->SetActive(true);
    GetTransform()->SetLocalScale(Vector3(1.f));
    // InBack first moves the other way, so with the default sizes the cell swells a little above
    // 50 before it shrinks to 30.
    TweenExt::DOFloat(this, bigSize, smallSize, 0.4f, [this](float size) { SetSize(size); }).SetEase(engine::Ease::InBack);
    ShowHighlight(false);
}

void ProgressCellV2::SetSize(float size)
{
    // The minimum size speaks to a parent layout group, while the size delta below sets the
    // rectangle itself; both get the same value so that they agree.
    if (auto* layout = GetGameObject()->GetComponent<engine::LayoutElement>())
    {
        layout->SetMinWidth(size);
        layout->SetMinHeight(size);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
        rect->SetSizeDelta(engine::Vector2(size));
}

void ProgressCellV2::ShowHighlight(bool shown)
{
    // With fewer than two backgrounds the cell simply has no highlight.
    if (BGs.size() > 1 && BGs[1])
        BGs[1]->GetGameObject()->SetActive(shown);
}

void ProgressCellV2::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(Icon);
    for (engine::Ref<engine::Image>& background : BGs)
        remap(background);
    remap(tick);
}
