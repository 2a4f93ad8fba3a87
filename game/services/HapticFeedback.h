#pragma once
#include "game/services/HapticBackend.h"

#include <memory>
#include <vector>

// The haptics library: fire-and-forget preset pulses. Every pulse is recorded for the current
// engine (tests and the event record read it) and handed to the backend when one is installed;
// without one (headless) the pulses are only recorded.
class HapticFeedback
{
public:
    struct Pulse
    {
        HapticPreset preset;
        long long frame;
    };

    // Whether the device can play the presets; true without a backend, where pulses are recorded.
    static bool IsSupported();
    static void Play(HapticPreset preset);

    // Replaces the backend; null goes back to recording only.
    static void SetBackend(std::unique_ptr<HapticBackend> backend);

    // The pulses played since the current engine started.
    static const std::vector<Pulse>& RecordedPulses();
    static void ClearRecordedPulses();
};
