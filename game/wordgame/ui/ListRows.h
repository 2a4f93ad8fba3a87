#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/framework/ObjectPool.h"

#include <vector>

namespace engine
{
class ScrollRect;
} // namespace engine

namespace WrenfieldGames
{

// What the recycling lists share: one placeholder rect per row under the scroll content (laid
// out downwards by its layout group, centred pivots, content anchored at its top), and keeping
// items on exactly the rows that overlap the viewport as the content moves.
class ListRows
{
public:
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    int TopItemIndex() const { return topItemIndex; }
    int BottomItemIndex() const { return bottomItemIndex; }
    engine::RectTransform* Placeholder(int row) const;

protected:
    ListRows(engine::RectTransform* listContainer, engine::ScrollRect* listScrollRect);
    virtual ~ListRows();

    virtual bool HasItem(int row) const = 0;
    virtual void AddItem(int row, bool aboveShownRows) = 0;
    // False when the row had no item.
    virtual bool RemoveItem(int row) = 0;

    int RowCount() const { return rowCount; }
    void SetRowCount(int rows) { rowCount = rows; }
    // Every scroll of the view updates the shown rows.
    void ListenToScroll();
    engine::RectTransform* AddPlaceholder(const engine::Vector2& size);
    float ViewportHeight() const;
    // The item on a row's placeholder, or none.
    template <class Item> Item* ItemOn(int row) const
    {
        engine::RectTransform* placeholder = Placeholder(row);
        return placeholder && placeholder->ChildCount() == 1
                   ? placeholder->GetChild(0)->GetGameObject()->template GetComponent<Item>()
                   : nullptr;
    }
    // Gives a row's item back to its pool and tells it; false when the row had none.
    template <class Item> bool ReturnItem(int row)
    {
        Item* item = ItemOn<Item>(row);
        if (!item)
            return false;
        ObjectPool::ReturnObjectToPool(item->GetGameObject());
        item->Removed();
        return true;
    }
    bool Visible(int row) const;
    void UpdateList(bool reset);

    engine::RectTransform* listContainer;
    engine::ScrollRect* listScrollRect;
    std::vector<engine::Ref<engine::RectTransform>> listItemPlaceholders;
    int topItemIndex = 0;
    int bottomItemIndex = 0;

private:
    int Fill(int start, int direction);
    void Recycle();

    int rowCount = 0;
    int scrollToken = 0;
};

} // namespace WrenfieldGames
