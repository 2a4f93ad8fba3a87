#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/GiftData.h"
#include "game/core/ui/BaseUIScreen.h"

#include <map>

class GameDataController;

// The gift box offered after some levels. It knows the gift levels of the meta-data table; the
// box itself, its skin and its opening come with the gift box screen, so until then it has no
// skin to give and no level end offers it.
class GiftPackView : public BaseUIScreen
{
    ENGINE_COMPONENT(GiftPackView)
public:
    void Initialize() override;
    bool IsGiftLevel(int level) const;
    // Whether the current level is a gift level; remembered in rowIndex when it is.
    bool ShowGiftPackScreen();
    // Whether a skin can be given now: not before the gift box screen comes.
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
