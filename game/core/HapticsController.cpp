/*
 * Keeps the player's on/off choice in memory and in the preference store, and lets a pulse through
 * when the choice is on and the device supports it.
 */
#include "game/core/HapticsController.h"

#include "engine/core/Engine.h"
#include "game/core/BKPrefs.h"
#include "game/services/HapticFeedback.h"

namespace
{
// Kept per engine, so every run (and every test world) starts with the switch unread.
struct HapticsSwitch : engine::EngineService
{
    bool on = false;
};

// Returns a reference, so readers and writers share one switch.
bool& Switch()
{
    if (engine::Engine::HasCurrent())
        return engine::Engine::Current().Service<HapticsSwitch>().on;
    // Without a current engine one switch serves the whole process.
    static bool withoutEngine = false;
    return withoutEngine;
}
} // namespace

bool HapticsController::HapticsState()
{
    return Switch();
}

void HapticsController::Initialize()
{
    Switch() = BKPrefs::GetBool(HapticsKey, true);
}

void HapticsController::SetHapticsState(bool state)
{
    // Memory changes along with the store, so the next pulse already follows the new choice.
    Switch() = state;
    BKPrefs::SetBool(HapticsKey, state);
}

void HapticsController::HeavyHapticImpact()
{
    Impact(HapticPreset::MediumImpact);
}
void HapticsController::MediumHapticImpact()
{
    Impact(HapticPreset::LightImpact);
}
void HapticsController::LowHapticImpact()
{
    Impact(HapticPreset::LightImpact);
}

void HapticsController::Impact(HapticPreset preset)
{
    if (HapticsState() && IsSupported())
        HapticFeedback::Play(preset);
}

bool HapticsController::IsSupported()
{
    return HapticFeedback::IsSupported();
}
