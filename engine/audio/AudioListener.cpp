/*
 * Keeps the master volume, clamped to 0..1, and a count of enabled listeners that OnEnable raises
 * and OnDisable lowers; enabling one also calls AudioSystem::Ensure.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>

namespace engine
{
namespace
{
std::atomic<float> g_Volume{1.f};
int g_Enabled = 0;
} // namespace

float AudioListener::Volume() { return g_Volume.load(); }
void AudioListener::SetVolume(float volume) { g_Volume = std::clamp(volume, 0.f, 1.f); }
int AudioListener::EnabledCount() { return g_Enabled; }

void AudioListener::OnEnable()
{
    ++g_Enabled;
    AudioSystem::Ensure();
}

void AudioListener::OnDisable() { --g_Enabled; }

} // namespace engine
