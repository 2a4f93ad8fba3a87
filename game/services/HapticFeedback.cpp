/*
 * Records each pulse, then passes it to the backend if there is one. The record belongs to the
 * current engine, while the backend is a static shared by the whole process.
 */
#include "game/services/HapticFeedback.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace
{
struct PulseRecord : engine::EngineService
{
    std::vector<HapticFeedback::Pulse> pulses;
};

std::unique_ptr<HapticBackend>& Backend()
{
    static std::unique_ptr<HapticBackend> backend;
    return backend;
}

std::vector<HapticFeedback::Pulse>& Pulses()
{
    // Without an engine, pulses go to a static list of their own.
    if (engine::Engine::HasCurrent())
        return engine::Engine::Current().Service<PulseRecord>().pulses;
    static std::vector<HapticFeedback::Pulse> withoutEngine;
    return withoutEngine;
}
} // namespace

bool HapticFeedback::IsSupported()
{
    return !Backend() || Backend()->IsSupported();
}

void HapticFeedback::Play(HapticPreset preset)
{
    std::vector<Pulse>& pulses = Pulses();
    // Trims in bulk: at 1024 entries the oldest 512 go and the new pulse makes 513, so most calls
    // erase nothing.
    if (pulses.size() >= 2 * kKeptPulses)
        pulses.erase(pulses.begin(), pulses.end() - kKeptPulses);
    pulses.push_back({preset, engine::Time::FrameCount()});
    if (Backend())
        Backend()->Play(preset);
}

void HapticFeedback::SetBackend(std::unique_ptr<HapticBackend> backend)
{
    Backend() = std::move(backend);
}

const std::vector<HapticFeedback::Pulse>& HapticFeedback::RecordedPulses()
{
    return Pulses();
}

void HapticFeedback::ClearRecordedPulses()
{
    Pulses().clear();
}
