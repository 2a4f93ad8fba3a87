/*
 * Turns the stage camera on and off together with the component, and does nothing while no camera
 * is assigned.
 */
#include "game/salon/screens/ModelStage.h"

#include "engine/render3d/Camera.h"

void ModelStage::OnEnable()
{
    if (engine::Camera* camera = stageCamera.Get())
        camera->SetEnabled(true);
}

void ModelStage::OnDisable()
{
    if (engine::Camera* camera = stageCamera.Get())
        camera->SetEnabled(false);
}

void ModelStage::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(stageCamera);
}
