/*
 * Builds a lookup from decoration type to component and answers queries from it. Initialize fills
 * the map from this object's hierarchy and then from the outside list. The getters all go through
 * GetDecorationObject, which runs Initialize itself when Awake hasn't done so yet. The map is a
 * snapshot: a component added later is found after another Initialize.
 */
#include "game/salon/decor/SaloonWorldViewRefs.h"

#include "engine/log/Debug.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/SpriteRenderer.h"

#include <string>

void SaloonWorldViewRefs::Initialize()
{
    worldObjectsForDecorType.clear();
    // emplace keeps an entry that is already there, so the first component of a type wins: with
    // one Chair below this object and another in the outside list, the outside one is logged and
    // left out.
    const auto add = [this](SaloonDecorationObjectsForType* objects) {
        if (objects && !worldObjectsForDecorType.emplace(objects->type, objects).second)
            engine::Debug::LogWarning("SaloonWorldViewRefs: a second " + std::string(SaloonDecorTypeName(objects->type)) +
                                      " is ignored");
    };
    for (SaloonDecorationObjectsForType* found : GetGameObject()->GetComponentsInChildren<SaloonDecorationObjectsForType>(true))
        add(found);
    for (const auto& outside : m_OutsideDecorations)
        add(outside.Get());
    isInitialized = true;
}

SaloonDecorationObjectsForType* SaloonWorldViewRefs::GetDecorationObject(SaloonDecorType type)
{
    if (!isInitialized)
        Initialize();
    const auto found = worldObjectsForDecorType.find(type);
    // An entry whose Ref is empty counts as missing, just like a type that was never collected.
    if (found == worldObjectsForDecorType.end() || !found->second)
    {
        engine::Debug::LogError("SaloonWorldViewRefs: no decoration objects for " + std::string(SaloonDecorTypeName(type)));
        return nullptr;
    }
    return found->second.Get();
}

const std::vector<DecorObjectsList>* SaloonWorldViewRefs::GetWorldsObjectsForType(SaloonDecorType type)
{
    SaloonDecorationObjectsForType* objects = GetDecorationObject(type);
    // Points into the component's own list, so it holds no longer than the component does; callers
    // must expect null for a missing type.
    return objects ? &objects->objectsList : nullptr;
}

const std::vector<engine::Ref<engine::ParticleSystem>>* SaloonWorldViewRefs::GetParticles(SaloonDecorType type)
{
    SaloonDecorationObjectsForType* objects = GetDecorationObject(type);
    return objects ? &objects->particles : nullptr;
}

void SaloonWorldViewRefs::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(ChairParent);
    remap(m_FrontTable);
    remap(m_FrontTableProps);
    remap(m_GameplayBackground);
    for (auto& outside : m_OutsideDecorations)
        remap(outside);
    // The types stay as keys and just the Refs change, so the map needs no rebuilding after a
    // remap.
    for (auto& [type, objects] : worldObjectsForDecorType)
        remap(objects);
}
