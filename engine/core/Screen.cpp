/*
 * Reads and writes the display values through ScreenState::Get, which picks the current engine's
 * copy or, with no engine, one shared by the process. Values set before an engine exists are not
 * carried into it. Set the resolution before the safe area, because the area is clipped to the
 * current size and a new resolution replaces it.
 */
#include "engine/core/Screen.h"

#include "engine/core/ScreenState.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <string>

namespace engine
{

ScreenState& ScreenState::Get()
{
    if (Engine::HasCurrent())
        return Engine::Current().Service<ScreenState>();
    static ScreenState withoutEngine;
    return withoutEngine;
}

int Screen::Width()
{
    return ScreenState::Get().width;
}

int Screen::Height()
{
    return ScreenState::Get().height;
}

float Screen::Dpi()
{
    return ScreenState::Get().dpi;
}

Rect Screen::SafeArea()
{
    return ScreenState::Get().safeArea;
}

ScreenOrientation Screen::Orientation()
{
    return ScreenState::Get().orientation;
}

void Screen::SetResolution(int width, int height)
{
    if (width < 1 || height < 1)
    {
        Debug::LogError("Screen::SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a screen size; keeping the current one");
        return;
    }
    ScreenState& state = ScreenState::Get();
    state.width = width;
    state.height = height;
    state.safeArea = Rect(0.f, 0.f, float(width), float(height));
}

void Screen::SetDpi(float dpi)
{
    // Zero, negative and NaN densities are ignored without a log line.
    if (dpi > 0.f)
        ScreenState::Get().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area)
{
    ScreenState& state = ScreenState::Get();
    const float xMin = std::clamp(area.XMin(), 0.f, float(state.width));
    const float yMin = std::clamp(area.YMin(), 0.f, float(state.height));
    // The upper edges are clamped from the clipped lower ones, so the area never turns inside out:
    // on a 1080-wide screen, x from 1200 to 1300 gives 1080 to 1080, an empty width.
    const float xMax = std::clamp(area.XMax(), xMin, float(state.width));
    const float yMax = std::clamp(area.YMax(), yMin, float(state.height));
    state.safeArea = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    ScreenState::Get().orientation = orientation;
}

} // namespace engine
