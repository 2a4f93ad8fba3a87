#pragma once
#include "engine/object/Behaviour.h"
#include "game/content/camera/CameraRig.h"

#include <memory>
#include <vector>

namespace engine
{
class RenderTexture;
}

// The review aid's sheet of the rig's framings: each is set up in turn and drawn into a
// picture of its own, then all are laid out in a 3 x 3 grid under a camera of the sheet's own,
// row by row: salon, cabinet, states 0 to 4, lipstick.
class CameraSheet : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraSheet)
public:
    static constexpr const char* kViews[] = {"salon", "cabinet", "0", "1", "2", "3", "4", "lipstick"};
    static constexpr int kSheetLayer = 30;

    void Start() override;

    CameraRig::Parts rig;
    // Set once every framing has been drawn and the sheet shows.
    bool done = false;

private:
    engine::Routine DrawViews();
    std::vector<std::shared_ptr<engine::RenderTexture>> m_Pictures;
    void LayOut();
};
