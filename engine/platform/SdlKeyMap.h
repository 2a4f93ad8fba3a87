#pragma once
#include "engine/input/KeyCode.h"

namespace engine
{

// The engine key for an SDL scancode; KeyCode::None for keys the game does not read.
KeyCode KeyFromScancode(int scancode);

} // namespace engine
