#pragma once

namespace engine
{
class Transform;
}

class CameraConfigs;

// The developer panel of the rig's tuning values, built by code under the rig: a "Camera"
// button in the top left corner that shows and hides nine labelled sliders.
class CameraConfigsPanel
{
public:
    static CameraConfigs* Build(engine::Transform* rig);
};
