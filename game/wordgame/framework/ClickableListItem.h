#pragma once
#include "engine/object/Ref.h"
#include "game/wordgame/framework/UIRectComponent.h"

#include <any>
#include <functional>

namespace engine
{
class Button;
}

namespace WrenfieldGames
{

// A list entry that reports its index and data when its button is clicked.
class ClickableListItem : public UIRectComponent
{
    ENGINE_COMPONENT(ClickableListItem)
public:
    using ClickedCallback = std::function<void(int index, const std::any& data)>;

    int Index = 0;
    std::any Data;
    ClickedCallback OnListItemClicked;

    // The set button, else the one on this object (looked up on first use).
    engine::Button* UIButton();
    void SetUIButton(engine::Button* button);

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

protected:
    void OnButtonClicked();

    engine::Ref<engine::Button> uiButton;
};

} // namespace WrenfieldGames
