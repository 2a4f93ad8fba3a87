#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/salon/decor/SaloonDecorType.h"

#include <memory>
#include <vector>

namespace engine
{
class Material;
class ParticleSystem;
} // namespace engine

// The scene objects that make up one item of a decoration type.
struct DecorObjectsList
{
    std::vector<engine::Ref<engine::GameObject>> objects;
};

// One decoration type in the salon: its alternative items (item i is objectsList[i]), the
// materials a wallpaper item recolours, the sparkles of an installation and the point the
// camera turns to while one is installed (none: the camera stays).
class SaloonDecorationObjectsForType : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonDecorationObjectsForType)
public:
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    SaloonDecorType type = SaloonDecorType::StationTable;
    std::vector<DecorObjectsList> objectsList;
    std::vector<std::shared_ptr<engine::Material>> wallMaterials;
    std::shared_ptr<engine::Material> patternMaterials;
    std::shared_ptr<engine::Material> floorMaterial;
    std::shared_ptr<engine::Material> roofMaterial;
    std::shared_ptr<engine::Material> roofBorderMaterial;
    engine::Ref<engine::GameObject> patternWall;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::Transform> cameraAngleTransform;
};
