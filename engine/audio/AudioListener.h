#pragma once
#include "engine/object/Behaviour.h"

namespace engine
{

// The ears of the scene, usually on the main camera. Without an enabled listener the mix is
// silent (sources still keep time).
class AudioListener : public Behaviour
{
    ENGINE_COMPONENT(AudioListener)
public:
    // Master volume of everything heard, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    static int EnabledCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
