#pragma once
#include <memory>

namespace engine
{
class Camera;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine
class GameplayController;
class GiftPackView;
class ToolSkinData;
class ToolSkinView;
class ToolsUnlockView;

// The tools' progression in the game scene: the cabinet rack in place of the room's placeholder
// cabinet, the skin picker's rows given to the picker, the unlock screen's content and tables
// (lock icons and plain models per ToolType, the slots), the gift box and the accessory offer.
namespace ProgressionContent
{
struct Scene
{
    engine::Transform* root = nullptr;
    engine::GameObject* environment = nullptr;
    engine::Camera* salonCamera = nullptr;
    ToolsUnlockView* toolsUnlock = nullptr;
    ToolSkinView* skinView = nullptr;
    std::shared_ptr<ToolSkinData> catalogue;
    GiftPackView* gift = nullptr;
    GameplayController* gameplay = nullptr;
    // Where the accessory offer's screen goes.
    engine::RectTransform* interfaceRoot = nullptr;
};

void Build(const Scene& scene);
} // namespace ProgressionContent
