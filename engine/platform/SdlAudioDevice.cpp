/*
 * Opens the default sound output through SDL and feeds it from the global AudioMixer. Open sets up
 * the device, tells the mixer its format and then starts playback; from then on SDL's audio thread
 * calls Pull whenever it wants samples. The destructor closes the device before it detaches the
 * mixer, so no Pull is running by then.
 */
#include "engine/platform/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/log/Debug.h"

#include <SDL.h>
#include <string>

namespace engine
{

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Debug::LogWarning(std::string("SdlAudioDevice: no audio (") + SDL_GetError() + "); sound keeps time silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kDefaultFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kDefaultChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from what was asked; SDL converts the rest, so Pull can rely
    // on float samples.
    device->m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->m_Device == 0)
    {
        Debug::LogWarning(std::string("SdlAudioDevice: no output device (") + SDL_GetError() +
                          "); sound keeps time silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->m_Channels = obtained.channels;
    AudioMixer::Global().AttachDevice(obtained.freq, obtained.channels);
    // SDL opens a device paused, so Pull first runs after this, once m_Channels and the mixer's
    // format are set.
    SDL_PauseAudioDevice(device->m_Device, 0);
    Debug::Log("SdlAudioDevice: " + std::to_string(obtained.freq) + " Hz, " + std::to_string(obtained.channels) +
               " channels");
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (m_Device)
    {
        SDL_CloseAudioDevice(m_Device);
        AudioMixer::Global().DetachDevice();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* userData, unsigned char* stream, int length)
{
    const auto* device = static_cast<const SdlAudioDevice*>(userData);
    // Bytes to frames: 8192 bytes are 2048 floats, or 1024 frames in stereo.
    const int frames = length / int(sizeof(float)) / device->m_Channels;
    AudioMixer::Global().Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
