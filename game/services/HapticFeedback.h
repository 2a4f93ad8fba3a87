#pragma once
#include "game/services/HapticBackend.h"

#include <cstddef>
#include <memory>
#include <vector>

// The haptics library: fire-and-forget preset pulses. The latest pulses are recorded for the
// current engine (tests read them) and every pulse is handed to the backend when one is
// installed; without one (headless) the pulses are only recorded.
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

    // The record keeps at least this many of the latest pulses: a long run's trimmers pulse
    // thousands of times.
    static constexpr size_t kKeptPulses = 512;

    // The pulses played since the current engine started, oldest first; of a longer run, its
    // latest kKeptPulses or more.
    static const std::vector<Pulse>& RecordedPulses();
    static void ClearRecordedPulses();
};
