#pragma once

// The device's ready-made pulses.
enum class HapticPreset
{
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

// What plays the pulses on a device; the window backend provides one where the machine has a
// haptic device.
class HapticBackend
{
public:
    virtual ~HapticBackend() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPreset preset) = 0;
};
