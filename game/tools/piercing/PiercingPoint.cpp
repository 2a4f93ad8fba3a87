/*
 * Marks a spot, pierces it and hangs a copy of the given earring template under it. Initialize
 * leaves the collider as it is, so SetColliderState has to follow before a newly marked spot can
 * be touched.
 */
#include "game/tools/piercing/PiercingPoint.h"

#include "engine/object/Instantiate.h"

void PiercingPoint::Initialize(bool state)
{
    isPierceable = state;
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(state);
}

void PiercingPoint::OnPierce(const engine::GameObject& earringTemplate)
{
    isPierceable = false;
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(false);
    if (engine::Collider* trigger = collider.Get())
        trigger->SetEnabled(false);
    engine::GameObject* earring = engine::Instantiate(earringTemplate, GetTransform());
    // The copy is switched on explicitly, so an inactive template still yields an active earring.
    earring->SetActive(true);
    engine::Transform* placed = earring->GetTransform();
    placed->SetLocalPosition(engine::Vector3(0.f));
    placed->SetLocalRotation(engine::QuaternionIdentity);
    const engine::Transform* parent = GetTransform()->Parent();
    placed->SetLocalScale(parent ? parent->LocalScale() : engine::Vector3(1.f));
}

void PiercingPoint::SetColliderState()
{
    if (engine::Collider* trigger = collider.Get())
        trigger->SetEnabled(isPierceable);
}
