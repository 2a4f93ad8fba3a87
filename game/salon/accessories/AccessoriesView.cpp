#include "game/salon/accessories/AccessoriesView.h"

#include "game/dayloop/GameplayController.h"

const Accessory* AccessoriesView::SetNextAccessory(const std::vector<int>& /*hairsOverEars*/)
{
    accessory = nullptr;
    return accessory;
}

void AccessoriesView::SkipButtonPressed()
{
    Hide();
    if (GameplayController* controller = gameplayController.Get())
        controller->ProceedToLevelEndScreen(0.f);
}

void AccessoriesView::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(gameplayController);
}
