#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/salon/decor/SaloonDecorType.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"

#include <map>
#include <vector>

namespace engine
{
class SpriteRenderer;
}

// The 3D salon's references that the salon screen switches and decorates. The decoration
// components are collected from below this object the first time one is asked for.
class SaloonWorldViewRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(SaloonWorldViewRefs)
public:
    void Awake() override { Initialize(); }
    void Initialize();

    // None (logged) for a type the salon has no component for.
    SaloonDecorationObjectsForType* GetDecorationObject(SaloonDecorType type);
    const std::vector<DecorObjectsList>* GetWorldsObjectsForType(SaloonDecorType type);
    const std::vector<engine::Ref<engine::ParticleSystem>>* GetParticles(SaloonDecorType type);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The chair's normal parent: the pivot the lobby turns.
    engine::Ref<engine::Transform> ChairParent;
    engine::Ref<engine::GameObject> m_FrontTable;
    engine::Ref<engine::GameObject> m_FrontTableProps;
    // The sprite behind the customer during play.
    engine::Ref<engine::SpriteRenderer> m_GameplayBackground;
    // Decoration components kept outside this object (the chairs, which stay on during play).
    std::vector<engine::Ref<SaloonDecorationObjectsForType>> m_OutsideDecorations;
    std::map<SaloonDecorType, engine::Ref<SaloonDecorationObjectsForType>> worldObjectsForDecorType;
    bool isInitialized = false;
};
