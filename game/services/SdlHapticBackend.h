#pragma once
#include "game/services/HapticBackend.h"

#include <memory>

struct _SDL_Haptic;

// Plays the presets as short rumbles on the first haptic device SDL finds.
class SdlHapticBackend final : public HapticBackend
{
public:
    // Null when SDL finds no haptic device that can rumble.
    static std::unique_ptr<SdlHapticBackend> Open();
    ~SdlHapticBackend() override;
    SdlHapticBackend(const SdlHapticBackend&) = delete;
    SdlHapticBackend& operator=(const SdlHapticBackend&) = delete;

    bool IsSupported() const override { return true; }
    void Play(HapticPreset preset) override;

private:
    explicit SdlHapticBackend(_SDL_Haptic* device) : m_Device(device) {}

    _SDL_Haptic* m_Device;
};
