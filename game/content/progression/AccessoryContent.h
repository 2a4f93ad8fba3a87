#pragma once
#include <memory>

namespace engine
{
class RectTransform;
class Transform;
} // namespace engine
class AccessoriesData;
class AccessoriesView;

// The accessories, built by code in the customer's head-bone frame: the normal list (two each of
// hats, glasses, earrings and necklaces; the hats fit hairs 0 and 2, which leave the ears free)
// and the VIP list of six, each with its preview for the offer screen; and the offer screen with
// its rays, preview stage, watch and skip buttons.
namespace AccessoryContent
{
std::shared_ptr<AccessoriesData> Build();
AccessoriesView* BuildScreen(engine::RectTransform* root, engine::Transform* stageParent);
} // namespace AccessoryContent
