#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/UIRectComponent.h"

#include <memory>

namespace WrenfieldGames
{

// An object an ObjectSpawner hands out; it fades itself in and out and goes back to its pool.
class SpawnObject : public UIRectComponent
{
    ENGINE_COMPONENT(SpawnObject)
public:
    virtual void Spawned() {}
    // Its parent as a rect, or none under a plain transform.
    engine::RectTransform* ParentRectT() const;
    void Die();
    void FadeIn(float duration);
    // Returns the object to its pool when the fade ends.
    void FadeOut(float duration);
};

// Hands out one SpawnObject every `spawnRate` seconds (every frame at 0), the first on the
// first frame, from a pool under itself.
class ObjectSpawner : public UIRectComponent
{
    ENGINE_COMPONENT(ObjectSpawner)
public:
    engine::Ref<WrenfieldGames::SpawnObject> spawnObjectTemplate;
    float spawnRate = 1.f;

    void Start() override;
    void Update() override;
    virtual void SpawnObject();

    ObjectPool& SpawnObjectPool() { return spawnObjectPool; }
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        UIRectComponent::RemapReferences(remap);
        remap(spawnObjectTemplate);
    }

protected:
    ObjectPool spawnObjectPool;
    float timer = 0.f;
};

// Runs one timed sequence on an object of its own, so the sequence outlives whoever asked for
// it; the object goes when the sequence ends.
class SequenceStarter : public engine::Behaviour
{
    ENGINE_COMPONENT(SequenceStarter)
public:
    static SequenceStarter* Start(engine::Routine sequence);
    engine::RoutineHandle RunSequence(engine::Routine sequence);

private:
    static engine::Routine Wrap(engine::Routine sequence, engine::Ref<engine::GameObject> owner);
};

} // namespace WrenfieldGames
