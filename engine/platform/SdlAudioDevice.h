#pragma once
#include <memory>

namespace engine
{

// The sound card: SDL's audio thread pulls the mixer's output, so only the device moves sound
// time while it is open.
class SdlAudioDevice
{
public:
    // None (logged) when the machine has no audio output.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    SdlAudioDevice() = default;
    static void Pull(void* userData, unsigned char* stream, int length);

    unsigned m_Device = 0;
    int m_Channels = 2;
};

} // namespace engine
