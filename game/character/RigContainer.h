#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

// A new group of a rig's pieces under `parent`, laid on its frame: zero position, no turn, scale one.
inline engine::Transform* NewRigContainer(const char* name, engine::Transform* parent)
{
    engine::Transform* container = engine::GameObject::Create(name, parent)->GetTransform();
    container->SetLocalPosition(engine::Vector3(0.f));
    container->SetLocalEulerAngles(engine::Vector3(0.f));
    container->SetLocalScale(engine::Vector3(1.f));
    return container;
}
