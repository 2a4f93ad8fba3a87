/*
 * Runs a scrolling list from one placeholder per data entry and a pool of item objects, which
 * AddItem puts on placeholders and RemoveItem gives back. Items ask to grow or shrink through
 * their Handler pointer; the handler animates the placeholder's height, and the item stretched
 * over it follows. During an animation scrolling is disabled, IsExpandingOrCollapsing turns
 * further requests away, and FollowLayout updates the rows until EndAnimation. Setup has to come
 * first, because it makes the placeholders. The shared alive flag tells pending callbacks and
 * routines whether the handler still exists.
 */
#pragma once
#include "engine/core/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/Spawning.h"
#include "game/wordgame/ui/ListRows.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace WrenfieldGames
{

template <class T> class ExpandableListHandler;

// A row item of an expandable list; a real item class derives from it.
template <class T> class ExpandableListItem : public engine::Behaviour
{
public:
    // Index, Handler and IsExpanded are written by the handler. Index changes when the object is
    // reused for another row, so it should not be kept elsewhere.
    int Index = 0;
    ExpandableListHandler<T>* Handler = nullptr;
    bool IsExpanded = false;
    engine::RectTransform* RectT() const { return engine::RectTransform::From(GetTransform()); }

    // extraHeight comes on top of the template's height. Without a handler, or while another
    // animation runs, the call does nothing.
    void Expand(float extraHeight)
    {
        if (Handler)
            Handler->ExpandListItem(Index, extraHeight);
    }
    void Collapse()
    {
        if (Handler)
            Handler->CollapseListItem(Index, false);
    }

    // Initialize is called once, when the object is newly made, and Setup each time a row is put
    // on it or refreshed, so anything that depends on the row belongs in Setup.
    virtual void Initialize(const T& /*data*/) {}
    virtual void Setup(const T& /*data*/, bool /*isExpanded*/) {}
    // Called when the shrinking has finished, and only if the row still has an item then.
    virtual void Collapsed() {}
    virtual void Removed() {}
};

// A recycling list in which one row at a time grows to a greater height, animated so that the
// row stays in view.
template <class T> class ExpandableListHandler : public ListRows
{
public:
    using Item = ExpandableListItem<T>;

    // The template must not be null: the pool is made from its object, and its rectangle gives the
    // height of an unexpanded row.
    ExpandableListHandler(std::vector<T> dataObjects, Item* listItemTemplate, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect, float expandAnimDuration)
        : ListRows(listContainer, listScrollRect), dataObjects(std::move(dataObjects)),
          listItemTemplate(listItemTemplate), expandAnimDuration(expandAnimDuration)
    {
        engine::Transform* container = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
        listItemPool = ObjectPool(listItemTemplate->GetGameObject(), 0, container, PoolBehaviour::SceneObject);
    }
    ~ExpandableListHandler() override
    {
        *alive = false;
        // Pooled items can outlive the handler; with a null Handler their Expand and Collapse do
        // nothing.
        for (PoolObject* object : listItemPool.PoolObjects())
            if (Item* item = object->GetGameObject()->template GetComponent<Item>())
                item->Handler = nullptr;
    }

    std::function<void(Item*)> OnItemCreated;
    bool IsExpandingOrCollapsing = false;

    void Setup()
    {
        ListenToScroll();
        for (size_t i = 0; i < dataObjects.size(); ++i)
            AddPlaceholder(ListItemSize());
        SetRowCount(int(listItemPlaceholders.size()));
        // The layout is rebuilt at once, not just marked, so that the placeholders have their
        // positions before Reset picks the rows to show.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        Reset();
    }
    void Reset()
    {
        listContainer->SetAnchoredPosition(engine::Vector2(0.f));
        // Rows are taken away first and added again by UpdateList, so that AddItem gives each
        // shown row its height and its unexpanded state.
        for (int row = 0; row < RowCount(); ++row)
            RemoveItem(row);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        expandedItemIndex = -1;
        UpdateList(true);
    }
    void Refresh()
    {
        // Only rows on screen are set up again; the others get their Setup when AddItem brings
        // them in.
        for (int row = topItemIndex; row <= bottomItemIndex; ++row)
            if (Item* item = ItemAt(row))
                item->Setup(dataObjects[size_t(row)], row == expandedItemIndex);
    }

    void ExpandListItem(int index, float extraHeight)
    {
        if (IsExpandingOrCollapsing || index < 0 || index >= RowCount())
            return;
        // This has to come before the flag is set below, since CollapseListItem returns at once
        // while an animation is marked as running.
        if (expandedItemIndex != -1 && expandedItemIndex != index)
            CollapseListItem(expandedItemIndex, true);
        IsExpandingOrCollapsing = true;
        const float target = TemplateHeight() + extraHeight;
        // The index of the row expanded before is still in place here, because ScrollTowards needs
        // it to allow for that row's shrinking.
        ScrollTowards(index, target);
        expandedItemIndex = index;
        // Kept so that AddItem can give the row its full height again when it is scrolled away and
        // comes back.
        expandedHeight = target;
        engine::RectTransform* placeholder = listItemPlaceholders[size_t(index)].Get();
        UIAnimation* grow = UIAnimation::Height(placeholder, placeholder->SizeDelta().y, target, expandAnimDuration);
        grow->style = UIAnimation::Style::EaseOut;
        grow->startOnFirstFrame = true;
        // Listeners already on this animation are dropped, so that one from an earlier run is not
        // called as well.
        grow->OnAnimationFinished.RemoveAll();
        // The copy of alive is captured beside this and checked first, because the animation may
        // finish after the handler is destroyed.
        grow->OnAnimationFinished.Add([this, alive = alive](engine::GameObject*) {
            if (*alive)
                EndAnimation();
        });
        grow->Play();
        HoldScrolling();
        if (Item* item = ItemAt(index))
            item->IsExpanded = true;
    }

    // With isExpandingNewItem true this is the first half of ExpandListItem: the row only shrinks,
    // while the scrolling, the new expandedItemIndex and the end of the animation are left to the
    // caller.
    void CollapseListItem(int index, bool isExpandingNewItem)
    {
        if (IsExpandingOrCollapsing || index != expandedItemIndex)
            return;
        IsExpandingOrCollapsing = true;
        engine::RectTransform* placeholder = listItemPlaceholders[size_t(index)].Get();
        UIAnimation* shrink =
            UIAnimation::Height(placeholder, placeholder->SizeDelta().y, TemplateHeight(), expandAnimDuration);
        shrink->style = UIAnimation::Style::EaseOut;
        shrink->startOnFirstFrame = true;
        shrink->OnAnimationFinished.RemoveAll();
        shrink->OnAnimationFinished.Add([this, alive = alive, index, isExpandingNewItem](engine::GameObject*) {
            if (!*alive)
                return;
            if (Item* item = ItemAt(index))
                item->Collapsed();
            // When another row is growing, its own callback ends the animation; ending it here too
            // could release scrolling early.
            if (!isExpandingNewItem)
                EndAnimation();
        });
        shrink->Play();
        if (!isExpandingNewItem)
        {
            ScrollTowards(index, TemplateHeight());
            expandedItemIndex = -1;
            HoldScrolling();
        }
        if (Item* item = ItemAt(index))
            item->IsExpanded = false;
    }

    engine::Vector2 ListItemSize() const { return listItemTemplate->RectT()->GetRect().Size(); }
    int ExpandedItemIndex() const { return expandedItemIndex; }
    Item* ItemAt(int row) const { return ItemOn<Item>(row); }

private:
    float TemplateHeight() const { return ListItemSize().y; }
    bool HasItem(int row) const override { return ItemAt(row) != nullptr; }

    void AddItem(int row, bool aboveShownRows) override
    {
        engine::RectTransform* placeholder = listItemPlaceholders[size_t(row)].Get();
        const float height = row == expandedItemIndex ? expandedHeight : TemplateHeight();
        if (aboveShownRows)
        {
            // Rows above the shown ones grow upwards, so the shown ones stay where they are.
            engine::Vector2 position = listContainer->AnchoredPosition();
            // Keeps the shown rows in place when a row above them changes height. If the
            // placeholder was 300 high and the row is now 100, the content's position drops by
            // 200, as much as the rows below moved up.
            position.y += height - placeholder->SizeDelta().y;
            listContainer->SetAnchoredPosition(position);
        }
        placeholder->SetSizeDelta({placeholder->SizeDelta().x, height});
        engine::LayoutRebuilder::MarkLayoutForRebuild(*listContainer);

        bool instantiated = false;
        Item* item = listItemPool.template GetObject<Item>(placeholder, instantiated);
        if (!item)
            return;
        engine::RectTransform* rect = item->RectT();
        // Anchors at opposite corners with zero offsets stretch the item over its placeholder, so
        // animating the placeholder's height is enough to resize both.
        rect->SetAnchors(engine::Vector2(0.f), engine::Vector2(1.f));
        rect->SetOffsetMin(engine::Vector2(0.f));
        rect->SetOffsetMax(engine::Vector2(0.f));
        // Set before OnItemCreated and Initialize, so both can already use the row number and the
        // handler.
        item->Index = row;
        item->Handler = this;
        const T& data = dataObjects[size_t(row)];
        if (instantiated)
        {
            if (OnItemCreated)
                OnItemCreated(item);
            item->Initialize(data);
        }
        item->IsExpanded = row == expandedItemIndex;
        item->Setup(data, item->IsExpanded);
    }

    bool RemoveItem(int row) override { return ReturnItem<Item>(row); }

    // Moves the content so that the row, at its new height, is centred in the viewport (its top
    // at the viewport's top when it is taller), without scrolling past either end.
    void ScrollTowards(int row, float newHeight)
    {
        const engine::RectTransform* placeholder = listItemPlaceholders[size_t(row)].Get();
        const float y = placeholder->AnchoredPosition().y, current = placeholder->GetRect().height;
        const float view = ViewportHeight(), c = listContainer->AnchoredPosition().y;
        // d is the distance from the content's top to the row's centre at its new height. For a
        // row 100 high centred at y = -350 that grows to 200, the top is at 300 and d is 400; with
        // a viewport of 600 and c = 0, the content has to move by g = 100.
        float d = newHeight / 2.f - (y + current / 2.f);
        // An expanded row above is about to shrink and will pull this one up. If it goes from 250
        // to 100, the target lies 150 higher.
        if (expandedItemIndex != -1 && expandedItemIndex < row)
            d -= expandedHeight - TemplateHeight();
        float g = d - (c + view / 2.f);
        // A row taller than the viewport would lose its top when centred, so half of the excess is
        // taken back.
        if (newHeight > view)
            g -= (newHeight - view) / 2.f;
        if (g > 0.f)
        {
            const float grown = expandedItemIndex == -1 ? newHeight - current : 0.f;
            const float contentHeight = listContainer->GetRect().height + grown;
            // The downward move stops at the content's end, and the outer max keeps it at zero
            // when the content is shorter than the viewport.
            g = std::min(g, std::max(0.f, contentHeight - view - c));
        }
        else
            g = std::max(g, -c);
        UIAnimation* scroll = UIAnimation::PositionY(listContainer, c, c + g, expandAnimDuration);
        scroll->style = UIAnimation::Style::EaseOut;
        scroll->startOnFirstFrame = true;
        scroll->Play();
    }

    // IsExpandingOrCollapsing must be true before this is called, because FollowLayout runs only
    // while it is.
    void HoldScrolling()
    {
        listScrollRect->StopMovement();
        listScrollRect->SetEnabled(false);
        SequenceStarter::Start(FollowLayout(alive));
    }

    void EndAnimation()
    {
        listScrollRect->SetEnabled(true);
        IsExpandingOrCollapsing = false;
    }

    // While a row grows or shrinks, the layout and the shown rows follow it every frame.
    engine::Routine FollowLayout(std::shared_ptr<bool> handlerAlive)
    {
        // The flag comes in by value, so the routine keeps it alive after the handler is gone. It
        // is tested before members are touched, and again after the wait, during which the handler
        // may have been destroyed.
        while (*handlerAlive && IsExpandingOrCollapsing)
        {
            engine::LayoutRebuilder::MarkLayoutForRebuild(*listContainer);
            co_await engine::WaitEndOfFrame();
            if (*handlerAlive)
                UpdateList(false);
        }
    }

    std::vector<T> dataObjects;
    Item* listItemTemplate;
    float expandAnimDuration;
    ObjectPool listItemPool;
    // -1 means that no row is expanded; expandedHeight has a meaning only while this is a row
    // number.
    int expandedItemIndex = -1;
    float expandedHeight = 0.f;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace WrenfieldGames
