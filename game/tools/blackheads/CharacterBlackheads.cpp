#include "game/tools/blackheads/CharacterBlackheads.h"

#include "engine/physics/Collider.h"
#include "game/character/RemapList.h"

void CharacterBlackheads::Clear()
{
    for (engine::Ref<engine::Transform>* container : {&m_MajorBlackheads, &m_SmallBlackheads})
    {
        if (engine::Transform* live = container->Get())
            engine::Object::DestroyImmediate(live->GetGameObject());
        *container = nullptr;
    }
}

engine::GameObject* CharacterBlackheads::CreateEmptyObject(const std::string& name, engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(engine::Vector3(0.f));
    object->GetTransform()->SetLocalRotation(engine::QuaternionIdentity);
    return object;
}

void CharacterBlackheads::ResetBlackhead()
{
    for (size_t i = 0; i < m_MajorBlackheadObjects.size() && i < m_MajorBlackheadPositions.size(); ++i)
        if (engine::Transform* blackhead = m_MajorBlackheadObjects[i].Get())
        {
            blackhead->SetLocalPosition(m_MajorBlackheadPositions[i]);
            blackhead->GetGameObject()->SetActive(true);
        }
}

void CharacterBlackheads::ClearSmallBlackheads()
{
    if (engine::Transform* small = m_SmallBlackheads.Get())
        small->GetGameObject()->SetActive(false);
}

int CharacterBlackheads::RemainingMajorBlackheads() const
{
    const engine::Transform* major = m_MajorBlackheads.Get();
    if (!major)
        return 0;
    return int(major->GetGameObject()->GetComponentsInChildren<engine::Collider>(false).size());
}

void CharacterBlackheads::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_MajorBlackheads);
    remap(m_SmallBlackheads);
    remap(m_Head);
    RemapList(remap, m_Points);
    RemapList(remap, m_MajorBlackheadObjects);
}
