#pragma once
#include "game/content/screens/ScreenKit.h"

class LevelsMenu;
class MainMenuView;
class RateUsView;
class SaloonView;
class SettingsView;

// The salon lobby and the screens it opens, under the game scene's interface root: the lobby
// with its day, VIP offer and widgets; the settings screen; the levels menu; the rating prompt;
// the decoration screen. The no-video message goes on the top overlay, above every screen, so
// callers can show it while the lobby is hidden.
namespace LobbyScreens
{
// The top overlay's sorting order: over the interface, under adverts and the consent dialog.
inline constexpr int kTopOverlayOrder = 500;

MainMenuView* BuildLobby(engine::RectTransform* root, engine::RectTransform* topOverlay, const ScreenKit::Shapes& shapes);
SettingsView* BuildSettings(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
LevelsMenu* BuildLevelsMenu(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
RateUsView* BuildRateUs(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
SaloonView* BuildDecoration(engine::RectTransform* root, const ScreenKit::Shapes& shapes);
// The slide-out settings panel, registered as the prefab "MainMenuSettingsView" (not placed in
// the scenes: the lobby offers the settings screen).
void RegisterSettingsPanelPrefab();
inline constexpr const char* kSettingsPanelPrefab = "MainMenuSettingsView";
} // namespace LobbyScreens
