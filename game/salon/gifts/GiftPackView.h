#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/GiftData.h"
#include "game/core/ui/BaseUIScreen.h"

#include <map>

class GameDataController;

// The gift box offered after some levels: it knows the gift levels of the meta-data table and
// whether the live skin catalogue has a skin to give. The box itself and its opening come with
// the gift box screen; with the catalogue still empty no level end offers it.
class GiftPackView : public BaseUIScreen
{
    ENGINE_COMPONENT(GiftPackView)
public:
    void Initialize() override;
    bool IsGiftLevel(int level) const;
    // Whether the current level is a gift level; remembered in rowIndex when it is.
    bool ShowGiftPackScreen();
    // Whether a locked skin of a tool the player has met is in the live catalogue.
    bool SkinsAvailable() const;
    // true hides the two buttons; false changes nothing.
    void SetButtonStatus(bool status);
    engine::Routine GiftPackOpenAnimation();
    int ToolToClosetTransition();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameDataController> m_GameData;
    int rowIndex = 0;
    std::map<int, GiftData> m_GiftData;
    engine::Event<> OnCloseButtonClickEvent;
    engine::Event<> OnGetSkinButtonClickEvent;
};
