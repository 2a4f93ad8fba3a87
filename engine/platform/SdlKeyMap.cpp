/*
 * Translates SDL's physical key positions into engine keys, by offset for runs of neighbouring
 * keys and by a switch for the rest.
 */
#include "engine/platform/SdlKeyMap.h"

#include <SDL.h>

namespace engine
{

KeyCode KeyFromScancode(int scancode)
{
    // This needs both enums to number the letters in an unbroken run: SDL_SCANCODE_C is two past
    // A, so it gives KeyCode::A + 2.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return KeyCode(int(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    // Zero is left out because SDL numbers it after 9, not before 1; the switch handles it.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return KeyCode(int(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return KeyCode(int(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode)
    {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_ESCAPE:
    // Android's back button acts as Escape.
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}

} // namespace engine
