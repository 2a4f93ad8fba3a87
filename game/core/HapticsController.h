#pragma once
#include "game/services/HapticBackend.h"

#include <string_view>

// The short pulses that go with the player's work, behind the player's haptics switch.
class HapticsController
{
public:
    static constexpr std::string_view HapticsKey = "Haptics";

    // The player's switch; off until Initialize has read it, so earlier pulses are dropped.
    static bool HapticsState();
    // Reads the switch (missing means on; only a stored 1 is on). Called once at start-up.
    static void Initialize();
    static void SetHapticsState(bool state);

    // Heavy plays the medium preset, Medium and Low the light one; the heavy preset is never used.
    static void HeavyHapticImpact();
    static void MediumHapticImpact();
    static void LowHapticImpact();
    // Plays `preset` only when the switch is on and the device supports pulses.
    static void Impact(HapticPreset preset);
    static bool IsSupported();
};
