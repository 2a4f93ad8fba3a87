/*
 * Scatters blackheads over the head mesh and keeps track of the large ones. GenerateLevel rebuilds
 * two containers under this object and fills each by picking a random point near an anchor and
 * projecting it onto the surface. Only the large ones are recorded, in two lists paired by index,
 * which ResetBlackhead uses to put them back. Progress is not stored: RemainingMajorBlackheads
 * counts what is still active under "Major".
 */
#include "game/tools/blackheads/CharacterBlackheads.h"

#include "engine/physics/Collider.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "game/character/MeshSurface.h"
#include "game/character/RemapList.h"

#include <glm/geometric.hpp>

namespace
{
constexpr float kSmallScatter = 0.05f, kMajorScatter = 0.1f;
constexpr float kScaleMin = 0.95f, kScaleMax = 1.1f;
} // namespace

void CharacterBlackheads::GenerateLevel(int small, int major)
{
    const engine::MeshCollider* head = m_Head.Get();
    // This test comes before the other overload calls Clear, so without a head mesh the blackheads
    // of the previous level stay.
    if (!head || !head->SharedMesh())
    {
        engine::Debug::LogError("CharacterBlackheads: no head surface to place blackheads on");
        return;
    }
    const MeshSurface surface(*head->GetTransform(), *head->SharedMesh());
    GenerateLevel(surface, m_Points, small, major);
}

void CharacterBlackheads::GenerateLevel(const MeshSurface& surface, const std::vector<engine::Ref<engine::Transform>>& anchors,
                                        int small, int major)
{
    // The old containers go first, because the two members are about to be overwritten.
    Clear();
    engine::Transform* own = GetTransform();
    m_SmallBlackheads = CreateEmptyObject("Small", own)->GetTransform();
    m_MajorBlackheads = CreateEmptyObject("Major", own)->GetTransform();
    m_MajorBlackheadPositions.clear();
    m_MajorBlackheadObjects.clear();
    // Both containers exist by now, so with no anchors the level is empty but valid and the
    // remaining count is 0.
    if (anchors.empty())
    {
        engine::Debug::LogError("CharacterBlackheads: no anchor points to scatter blackheads around");
        return;
    }
    const engine::Vector3 up = own->Up();
    auto place = [&](int count, float scatter, const std::vector<engine::Ref<engine::GameObject>>& templates,
                     engine::Transform* parent, bool record)
    {
        int anchor = 0;
        for (int i = 0; i < count && !templates.empty(); ++i)
        {
            // The index advances before it is used: four anchors are visited as 1, 2, 3, 0, 1, and
            // a single anchor is reused each time.
            anchor = (anchor + 1) % int(anchors.size());
            const engine::Transform* point = anchors[size_t(anchor)].Get();
            const engine::GameObject* shape = templates[size_t(engine::Random::Range(0, int(templates.size())))].Get();
            // A missing anchor or template still uses up its turn, so fewer than `count` may be
            // placed.
            if (!point || !shape)
                continue;
            engine::Vector3 normal(0.f);
            // The offset stays within `scatter` of the anchor, and the projection then puts the
            // point on the skin and fills in the normal.
            const engine::Vector3 at = surface.ClosestPoint(point->Position() + engine::Random::InsideUnitSphere() * scatter, normal);
            engine::GameObject* blackhead = engine::Instantiate(*shape);
            blackhead->SetActive(true);
            engine::Transform* placed = blackhead->GetTransform();
            placed->SetParent(parent, true);
            placed->SetPosition(at);
            // A zero normal cannot be normalised; such a blackhead keeps the rotation it already
            // has.
            if (glm::length(normal) > 0.f)
                placed->SetRotation(engine::QuaternionMath::FromToRotation(up, glm::normalize(normal)));
            placed->SetLocalScale(placed->LocalScale() * engine::Random::Range(kScaleMin, kScaleMax));
            if (record)
            {
                // Stored in the container's space, so the place stays right when the head moves.
                // Both lists grow together to keep their indices paired.
                m_MajorBlackheadPositions.push_back(parent->InverseTransformPoint(at));
                m_MajorBlackheadObjects.emplace_back(placed);
            }
        }
    };
    if (small > 0)
        place(small, kSmallScatter, m_MinorBlackheadTemplate, m_SmallBlackheads.Get(), false);
    if (major > 0)
        place(major, kMajorScatter, m_MajorBlackheadTemplates, m_MajorBlackheads.Get(), true);
}

void CharacterBlackheads::Clear()
{
    for (engine::Ref<engine::Transform>* container : {&m_MajorBlackheads, &m_SmallBlackheads})
    {
        // The recorded lists are not emptied here; GenerateLevel does that itself.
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
    // Stopping at the shorter list guards the pairing, and blackheads that no longer exist are
    // skipped.
    for (size_t i = 0; i < m_MajorBlackheadObjects.size() && i < m_MajorBlackheadPositions.size(); ++i)
        if (engine::Transform* blackhead = m_MajorBlackheadObjects[i].Get())
        {
            blackhead->SetLocalPosition(m_MajorBlackheadPositions[i]);
            blackhead->GetGameObject()->SetActive(true);
        }
}

void CharacterBlackheads::ClearSmallBlackheads()
{
    // The container is hidden, not destroyed. ResetBlackhead does not bring it back; the next
    // GenerateLevel makes a new one.
    if (engine::Transform* small = m_SmallBlackheads.Get())
        small->GetGameObject()->SetActive(false);
}

int CharacterBlackheads::RemainingMajorBlackheads() const
{
    const engine::Transform* major = m_MajorBlackheads.Get();
    if (!major)
        return 0;
    // Colliders are counted, not objects, so the number is right for templates that carry one
    // collider each. Pulled blackheads must be deactivated to drop out of it.
    return int(major->GetGameObject()->GetComponentsInChildren<engine::Collider>(false).size());
}

void CharacterBlackheads::RemapReferences(const engine::ReferenceRemap& remap)
{
    // The template lists are left out, so a copy keeps drawing from the same templates.
    remap(m_MajorBlackheads);
    remap(m_SmallBlackheads);
    remap(m_Head);
    RemapList(remap, m_Points);
    RemapList(remap, m_MajorBlackheadObjects);
}
