#pragma once
#include "engine/math/Rect.h"

namespace engine
{

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
};

// The display the game draws to: its size in pixels, density and the safe area (the part not
// covered by notches or rounded corners). The window backend and tests set it; it belongs to the
// current engine, so a fresh engine starts from the portrait default.
class Screen
{
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 420.f;

    static int Width();
    static int Height();
    static float Dpi();
    // Pixels, origin at the bottom left; the whole screen unless the device says otherwise.
    static Rect SafeArea();
    static ScreenOrientation Orientation();

    // Also resets the safe area to the whole screen. Sizes below one pixel are refused.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Clipped to the screen.
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);
};

} // namespace engine
