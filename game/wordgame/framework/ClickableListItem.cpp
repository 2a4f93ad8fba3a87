/*
 * Turns a click on the item's button into a call of OnListItemClicked. Start adds one listener to
 * the button that UIButton returns at that moment; Index and Data are read at click time, so an
 * item reused for another entry reports its current values.
 */
#include "game/wordgame/framework/ClickableListItem.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace WrenfieldGames
{

engine::Button* ClickableListItem::UIButton()
{
    if (!uiButton)
        uiButton = GetComponent<engine::Button>();
    return uiButton.Get();
}

// Call before Start: a button set later gets no listener from here.
void ClickableListItem::SetUIButton(engine::Button* button) { uiButton = button; }

void ClickableListItem::RemapReferences(const engine::ReferenceRemap& remap)
{
    UIRectComponent::RemapReferences(remap);
    remap(uiButton);
}

void ClickableListItem::Start()
{
    if (engine::Button* button = UIButton())
    {
        engine::Ref<ClickableListItem> self(this);
        button->onClick.AddListener([self] {
            if (self)
                self->OnButtonClicked();
        });
    }
    else
        engine::Debug::LogError("[ClickableListItem] " + GetGameObject()->Name() + " has no Button component");
}

void ClickableListItem::OnButtonClicked()
{
    if (OnListItemClicked)
        OnListItemClicked(Index, Data);
    else
        engine::Debug::LogWarning("[ClickableListItem] OnListItemClicked has not been set on object " +
                                  GetGameObject()->Name());
}

} // namespace WrenfieldGames
