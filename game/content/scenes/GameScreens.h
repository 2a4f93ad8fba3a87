#pragma once

namespace engine
{
class GameObject;
class Image;
} // namespace engine
class CashAnimation;
class DayCompletedView;
class GalleryView;
class GameplayView;
class GiftPackView;
class LevelEndView;
class LevelsMenu;
class MainMenuView;
class RateUsView;
class RewardView;
class SaloonView;
class SettingsView;
class ToolsUnlockView;
class UIManager;

// The game scene's interface, built by code under one canvas marked with UIManager: the lobby,
// the HUD with its progress bar, the level-end post, the day-complete and salon screens, the
// screens the next issues fill in, the two run-time screens' references, the currency counters
// and a full-screen flash. The root is left inactive so the caller can wire the screens first.
class GameScreens
{
public:
    struct Parts
    {
        engine::GameObject* root = nullptr;
        UIManager* uiManager = nullptr;
        MainMenuView* lobby = nullptr;
        GameplayView* hud = nullptr;
        LevelEndView* levelEnd = nullptr;
        DayCompletedView* dayComplete = nullptr;
        SaloonView* saloon = nullptr;
        SettingsView* settings = nullptr;
        ToolsUnlockView* toolsUnlock = nullptr;
        GiftPackView* gift = nullptr;
        RateUsView* rateUs = nullptr;
        LevelsMenu* levels = nullptr;
        GalleryView* gallery = nullptr;
        RewardView* reward = nullptr;
        CashAnimation* cash = nullptr;
        engine::Image* flash = nullptr;
    };

    static constexpr int kSortingOrder = 0;

    static Parts Build();
};
