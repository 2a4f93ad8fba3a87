#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Camera;
}

// The picture of a model shown inside a screen (the reveal, the gift skin, the accessory): a
// camera of its own films the model on the "UI" layer into a texture that the screen's image
// shows. The camera runs only while the image is shown.
class ModelStage : public engine::Behaviour
{
    ENGINE_COMPONENT(ModelStage)
public:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Camera> stageCamera;
};
