/*
 * Spawns pooled objects at an interval, fades them in and out, and runs routines on temporary
 * objects. ObjectSpawner::Start builds the pool that Update draws from when its countdown runs
 * out. Die and the end of FadeOut use the static pool return, so a spawned object needs no link to
 * its spawner.
 */
#include "game/wordgame/framework/Spawning.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace WrenfieldGames
{

engine::RectTransform* SpawnObject::ParentRectT() const { return engine::RectTransform::From(GetTransform()->Parent()); }

void SpawnObject::Die() { ObjectPool::ReturnObjectToPool(GetGameObject()); }

void SpawnObject::FadeIn(float duration)
{
    CG()->SetAlpha(0.f);
    UIAnimation::Alpha(GetGameObject(), 0.f, 1.f, duration)->Play();
}

void SpawnObject::FadeOut(float duration)
{
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), 1.f, 0.f, duration);
    fade->OnAnimationFinished.Add([](engine::GameObject* object) { ObjectPool::ReturnObjectToPool(object); });
    fade->Play();
}

void ObjectSpawner::Start()
{
    engine::GameObject* templateObject = spawnObjectTemplate ? spawnObjectTemplate->GetGameObject() : nullptr;
    spawnObjectPool = ObjectPool(templateObject, 0, GetTransform(), PoolBehaviour::CanvasGroup);
}

void ObjectSpawner::Update()
{
    timer -= engine::Time::DeltaTime();
    if (timer <= 0.f)
    {
        SpawnObject();
        // Restarts from the full interval and drops any overshoot: with a rate of 1, a timer at
        // -0.3 becomes 1, not 0.7.
        timer = spawnRate;
    }
}

void ObjectSpawner::SpawnObject()
{
    if (auto* spawned = spawnObjectPool.GetObject<WrenfieldGames::SpawnObject>())
        spawned->Spawned();
}

SequenceStarter* SequenceStarter::Start(engine::Routine sequence)
{
    auto* starter = engine::GameObject::Create("routine")->AddComponent<SequenceStarter>();
    starter->RunSequence(std::move(sequence));
    return starter;
}

engine::RoutineHandle SequenceStarter::RunSequence(engine::Routine sequence)
{
    return StartRoutine(Wrap(std::move(sequence), engine::Ref<engine::GameObject>(GetGameObject())));
}

// Parameters are taken by value so that they live in the coroutine across suspensions. The routine
// runs on the owner itself, so destroying it comes last.
engine::Routine SequenceStarter::Wrap(engine::Routine sequence, engine::Ref<engine::GameObject> owner)
{
    co_await std::move(sequence);
    engine::Object::Destroy(owner.Get());
}

} // namespace WrenfieldGames
