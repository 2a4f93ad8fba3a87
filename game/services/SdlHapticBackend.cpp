/*
 * Opens a haptic device that can rumble and drives it through SDL's simple rumble calls. A
 * successful open leaves the haptic subsystem running and hands the device to the new object,
 * whose destructor undoes both.
 */
#include "game/services/SdlHapticBackend.h"

#include "engine/log/Debug.h"

#include <SDL.h>
#include <string>

std::unique_ptr<SdlHapticBackend> SdlHapticBackend::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
    {
        engine::Debug::Log(std::string("Haptics unavailable: ") + SDL_GetError());
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index)
    {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device)
            continue;
        // A device that opens but cannot rumble is closed again and the search goes on.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
        {
            engine::Debug::Log(std::string("Haptics on ") + SDL_HapticName(index));
            return std::unique_ptr<SdlHapticBackend>(new SdlHapticBackend(device));
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHapticBackend::~SdlHapticBackend()
{
    // The device has to be closed while the subsystem is still running.
    SDL_HapticClose(m_Device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticBackend::Play(HapticPreset preset)
{
    // Strength and length chosen to feel like a phone's light, medium and heavy taps.
    switch (preset)
    {
    case HapticPreset::LightImpact:
        // Strength runs from 0 to 1 and length is in milliseconds.
        SDL_HapticRumblePlay(m_Device, 0.25f, 20);
        break;
    case HapticPreset::MediumImpact:
        SDL_HapticRumblePlay(m_Device, 0.5f, 35);
        break;
    case HapticPreset::HeavyImpact:
        SDL_HapticRumblePlay(m_Device, 0.9f, 50);
        break;
    }
}
