#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Sprite.h"
#include "game/core/assets/DiyMakeupData.h"

#include <memory>
#include <string>

class AbstractTool;
class NormalProcedure;
class ToolBurshObjectPool;
struct ToolSkinData;

// The painting tools' kits, built by code: the brush pool's stamp, each tool's mask rig (the
// stamps' container and the orthographic camera that renders them into the tool's mask), and
// the hand-held models: the eye-shadow brush, the eyeliner pen with its side markers, the DIY
// brushes with their fill bar and canvas, the face-mask tube with its cream strand, the lipstick
// case and the hair-colour spray can.
namespace PaintKits
{
// The soft round 32 x 32 stamp every painting tool lays: white, its alpha falling to the rim.
const std::shared_ptr<engine::Sprite>& SoftStamp();
// The scene's brush pool, its idle stamps kept far below the salon where no camera looks.
ToolBurshObjectPool* BuildBrushPool(engine::Transform* parent);

// A mask rig under `parent`: the stamps' container at a place of its own below the salon, and
// the mask camera centred on it (orthographic size 0.5, clearing to black, seeing only
// `layer`), so a stamp at (u - 0.5, v - 0.5) lands on the mask texel of (u, v).
struct MaskRig
{
    engine::Transform* container = nullptr;
    engine::Camera* camera = nullptr;
};
MaskRig BuildMaskRig(engine::Transform* parent, const std::string& name, int slot);
// The stamp layers, one per painting tool (named "Paint<Tool>").
int StampLayer(int slot);

// An eye-shadow brush model: a slim wooden handle, a metal ferrule and a soft tip of `tip`
// colour, the tip at the origin; a template (inactive, under the tools' holder).
engine::GameObject* EyeShadowBrushModel(const std::string& name, const engine::Color& tip);

// The procedures, each with its tool, kit and mask rig; `skins` gives the eye-shadow brush's
// looks.
NormalProcedure* BuildEyeShadow(engine::Transform* container, const ToolSkinData& skins);
NormalProcedure* BuildEyeLiner(engine::Transform* container);
NormalProcedure* BuildDiyEyeMakeUp(engine::Transform* container);
NormalProcedure* BuildFaceMask(engine::Transform* container);
NormalProcedure* BuildLipStick(engine::Transform* container);
NormalProcedure* BuildHairColor(engine::Transform* container);

// The DIY make-up's three brushes (soft, flat, fine) and its four eye-region masks.
std::shared_ptr<DiyMakeupData> DiyMakeup();
} // namespace PaintKits
