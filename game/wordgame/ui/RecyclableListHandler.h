#pragma once
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/wordgame/framework/ClickableListItem.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/ui/ListRows.h"

#include <functional>
#include <vector>

namespace WrenfieldGames
{

// A row item of a recyclable list; a real item class derives from it.
template <class T> class RecyclableListItem : public ClickableListItem
{
public:
    // Once, when the item is first made.
    virtual void Initialize(const T& /*data*/) {}
    // Each time the item is given a row.
    virtual void Setup(const T& /*data*/) {}
    // When it goes back to the pool.
    virtual void Removed() {}
};

// Shows a long scrolling list of data objects with items only on the rows that overlap the
// viewport; items move between the rows' placeholders as the content scrolls, and the rest wait
// in the pool.
template <class T> class RecyclableListHandler : public ListRows
{
public:
    using Item = RecyclableListItem<T>;

    RecyclableListHandler(std::vector<T> dataObjects, Item* listItemTemplate, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect)
        : ListRows(listContainer, listScrollRect), dataObjects(std::move(dataObjects)), listItemTemplate(listItemTemplate)
    {
        engine::Transform* container = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
        listItemPool = ObjectPool(listItemTemplate->GetGameObject(), 0, container, PoolBehaviour::SceneObject);
    }

    std::function<void(Item*)> OnListItemCreated;
    std::function<void(const T&)> OnListItemClicked;

    void Setup()
    {
        ListenToScroll();
        SyncPlaceholders();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        Reset();
    }
    void UpdateDataObjects(std::vector<T> list)
    {
        dataObjects = std::move(list);
        SyncPlaceholders();
        Reset();
    }
    void Reset()
    {
        listContainer->SetAnchoredPosition(engine::Vector2(0.f));
        for (int row = 0; row < int(listItemPlaceholders.size()); ++row)
            RemoveItem(row);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer);
        UpdateList(true);
    }
    void Refresh()
    {
        for (int row = topItemIndex; row <= bottomItemIndex; ++row)
            if (Item* item = ItemAt(row))
                item->Setup(dataObjects[size_t(row)]);
    }

    engine::Vector2 ListItemSize() const { return listItemTemplate->RectT()->GetRect().Size(); }
    // The item shown on a row, or none.
    Item* ItemAt(int row) const { return ItemOn<Item>(row); }

private:
    // Placeholders are switched off past the data, never destroyed.
    void SyncPlaceholders()
    {
        SetRowCount(int(dataObjects.size()));
        for (size_t i = 0; i < listItemPlaceholders.size(); ++i)
            listItemPlaceholders[i]->GetGameObject()->SetActive(int(i) < RowCount());
        while (int(listItemPlaceholders.size()) < RowCount())
            AddPlaceholder(ListItemSize());
    }

    bool HasItem(int row) const override { return ItemAt(row) != nullptr; }

    void AddItem(int row, bool) override
    {
        bool instantiated = false;
        Item* item = listItemPool.template GetObject<Item>(Placeholder(row), instantiated);
        if (!item)
            return;
        const T& data = dataObjects[size_t(row)];
        item->Index = row;
        if (OnListItemClicked)
            item->OnListItemClicked = [this, row](int, const std::any&) { OnListItemClicked(dataObjects[size_t(row)]); };
        if (instantiated)
        {
            if (OnListItemCreated)
                OnListItemCreated(item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    bool RemoveItem(int row) override { return ReturnItem<Item>(row); }

    std::vector<T> dataObjects;
    Item* listItemTemplate;
    ObjectPool listItemPool;
};

} // namespace WrenfieldGames
