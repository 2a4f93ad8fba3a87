#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

#include <memory>

namespace engine
{
class Sprite;
}
class GameDataController;
class LevelsMenuRefs;

// The level-select list opened from the lobby: one button per level already played, which
// replays that level at once, then a row of locked buttons. Every opening builds the list and
// every hiding destroys it. The game manager opens and closes it and performs the replay.
class LevelsMenu : public BaseUIScreen
{
    ENGINE_COMPONENT(LevelsMenu)
public:
    static constexpr float ContainerY = -2714.f;

    void Awake() override;
    void Display() override { BaseUIScreen::Display(); }
    // Played levels 1 to `level` - 1, then `count` locked buttons; `gameData` is not used.
    void AddLevelBtns(int count, int level, GameDataController* gameData);
    void HideLevelScreen();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<LevelsMenuRefs> Refs;
    std::shared_ptr<engine::Sprite> m_LockImage;
    // Raised by the template button itself; nothing listens.
    engine::Event<> LevelButtonClicked;
    engine::Event<> LevelCloseButtonClicked;

private:
    void ReplayLevel(int levelNumber);
};
