#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine
{

// The values behind Screen, kept per engine. Internal to the core module.
struct ScreenState : EngineService
{
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    Rect safeArea{0.f, 0.f, float(Screen::DefaultWidth), float(Screen::DefaultHeight)};
    ScreenOrientation orientation = ScreenOrientation::Portrait;

    static ScreenState& Get();
};

} // namespace engine
