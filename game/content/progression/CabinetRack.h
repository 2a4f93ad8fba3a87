#pragma once
#include "game/core/ToolType.h"

#include <memory>
#include <vector>

namespace engine
{
class Camera;
class GameObject;
class Sprite;
class Text;
class Transform;
} // namespace engine
class ToolRackPosition;
class ToolSkinData;
class ToolSkinRackPosition;

// The tools cabinet the cabinet view frames, built by code outside the salon room's root (the
// cabinet view switches the room off): a lit rack with its header, the trimmer family's slot
// (trimmer and tweezer) and twelve tool slots, each with its anchors, a label, a padlock, the
// tool's lock icon and a collider the salon camera's ray reaches; and the skin picker's two rows
// of four skin slots with their header. The room's own placeholder cabinet is switched off.
//
// Note: slot anchors are scaled so the cabinet's poses read alike: a skin's cabinet model at
// scale 40 and a plain tool model (its cabinet model x 400, see CabinetModels) at 0.1.
class CabinetRack
{
public:
    static constexpr int kSlots = 12;
    static constexpr int kSkinSlotsPerRow = 4;

    struct Parts
    {
        engine::GameObject* root = nullptr;
        engine::Transform* rackTransform = nullptr;
        engine::GameObject* header = nullptr;
        engine::GameObject* tools = nullptr;
        ToolRackPosition* trimmerSlot = nullptr;
        std::vector<ToolRackPosition*> slots;
        engine::GameObject* skinPicker = nullptr;
        engine::Text* skinHeader = nullptr;
        std::vector<ToolSkinRackPosition*> skinSlots;
        std::vector<ToolSkinRackPosition*> subSkinSlots;
    };

    // Under `parent`, where the room's cabinet hangs; its labels drawn by `salonCamera`.
    static Parts Build(engine::Transform* parent, engine::Camera* salonCamera);
};

// The cabinet's and the reveal's models: per ToolType the plain tool (the skin families' first
// skins for Tool1, Tool2 and Tool6), each a template of the cabinet model x 400.
namespace CabinetModels
{
// Every cabinet model stands this tall from its origin.
inline constexpr float kCabinetModelHeight = 0.7f;
// A template of `model` stood up along its longest side and sized to the cabinet's height.
engine::GameObject* Standing(const engine::GameObject& model, const char* name);
// A template of `model` centred on its origin, its largest side `size` long.
engine::GameObject* Centred(const engine::GameObject& model, const char* name, float size);
// A template holding `model` x 400, lifted so its plain pose stands where a skin's does.
engine::GameObject* Enlarged(const engine::GameObject& model, const char* name);
std::vector<engine::GameObject*> PlainTools(const ToolSkinData& catalogue);
} // namespace CabinetModels
