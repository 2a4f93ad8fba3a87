/*
 * Decides on each scroll which rows of a list hold an item, while a derived class supplies and
 * takes back the items. UpdateList lets Recycle strip rows that left the viewport, then runs Fill
 * upwards from the top index and downwards from the bottom one, so the two indexes end on the
 * edges of the shown range. Visibility is read from the placeholders' positions, so their layout
 * has to be current before an update.
 */
#include "game/wordgame/ui/ListRows.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace WrenfieldGames
{

ListRows::ListRows(engine::RectTransform* container, engine::ScrollRect* scroll)
    : listContainer(container), listScrollRect(scroll)
{
}

ListRows::~ListRows()
{
    // The listener captures this, so it has to go with the list, unless the scroll view was
    // destroyed first.
    if (scrollToken && engine::IsAlive(listScrollRect))
        listScrollRect->onValueChanged.Remove(scrollToken);
}

engine::RectTransform* ListRows::Placeholder(int row) const
{
    return row >= 0 && row < int(listItemPlaceholders.size()) ? listItemPlaceholders[size_t(row)].Get() : nullptr;
}

void ListRows::ListenToScroll()
{
    scrollToken = listScrollRect->onValueChanged.Add([this](engine::Vector2) { UpdateList(false); });
}

engine::RectTransform* ListRows::AddPlaceholder(const engine::Vector2& size)
{
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("list_item");
    auto* placeholder = engine::RectTransform::From(object->GetTransform());
    placeholder->SetParent(listContainer, false);
    placeholder->SetSizeDelta(size);
    listItemPlaceholders.emplace_back(placeholder);
    return placeholder;
}

float ListRows::ViewportHeight() const
{
    const engine::RectTransform* view = listScrollRect->Viewport()
                                            ? listScrollRect->Viewport()
                                            : engine::RectTransform::From(listScrollRect->GetTransform());
    return view->GetRect().height;
}

bool ListRows::Visible(int row) const
{
    const engine::RectTransform* placeholder = Placeholder(row);
    const float y = placeholder->AnchoredPosition().y, h = placeholder->GetRect().height;
    const float c = listContainer->AnchoredPosition().y;
    // With centred pivots a row spans -y - h/2 to -y + h/2 below the content's top, and the
    // viewport starts at c. For h 100 and y -250 that is 200 to 300: a 200-high viewport at c 0
    // misses it, as touching edges don't count.
    return -h / 2.f - y < c + ViewportHeight() && c < h / 2.f - y;
}

void ListRows::UpdateList(bool reset)
{
    // A reset skips Recycle, so the caller must already have taken the items back and moved the
    // content to its top.
    if (reset)
    {
        topItemIndex = 0;
        bottomItemIndex = Fill(0, +1);
        return;
    }
    Recycle();
    topItemIndex = Fill(topItemIndex, -1);
    bottomItemIndex = Fill(bottomItemIndex, +1);
}

// Gives an item to every visible row from `start` on, in one direction; returns the last visible
// row reached, or `start` when none is.
int ListRows::Fill(int start, int direction)
{
    int reached = start;
    for (int row = start; row >= 0 && row < RowCount() && Visible(row); row += direction)
    {
        if (!HasItem(row))
            AddItem(row, direction < 0 && row < topItemIndex);
        reached = row;
    }
    return reached;
}

void ListRows::Recycle()
{
    const int oldTop = topItemIndex, oldBottom = bottomItemIndex;
    while (topItemIndex <= bottomItemIndex && topItemIndex < RowCount() && !Visible(topItemIndex) &&
           RemoveItem(topItemIndex))
        ++topItemIndex;
    while (bottomItemIndex >= topItemIndex && bottomItemIndex >= 0 && bottomItemIndex < RowCount() &&
           !Visible(bottomItemIndex) && RemoveItem(bottomItemIndex))
        --bottomItemIndex;
    if (topItemIndex <= bottomItemIndex || RowCount() == 0)
        return;
    // A jump left no shown row visible: anchor on the first visible row beyond the old one, in
    // the direction the content went.
    const int from = oldTop < RowCount() ? oldTop : std::min(oldBottom, RowCount() - 1);
    const engine::RectTransform* placeholder = Placeholder(from);
    // True when the row's bottom edge is at or above the viewport's top. With rows 100 high and
    // old top row 0, a jump to 1000 gives 1000 >= 100, so the search goes down and stops at row
    // 10.
    const bool scrolledPast =
        listContainer->AnchoredPosition().y >= placeholder->GetRect().height / 2.f - placeholder->AnchoredPosition().y;
    for (int row = from; row >= 0 && row < RowCount(); row += scrolledPast ? 1 : -1)
        if (Visible(row))
        {
            topItemIndex = bottomItemIndex = row;
            return;
        }
}

} // namespace WrenfieldGames
