/*
 * Copies an entry's data into the item and reapplies the stored world rotation every frame, which
 * cancels the turning of the parent.
 */
#include "game/core/ui/ScrollItem.h"

#include "engine/object/Transform.h"

void ScrollItem::Update() { GetTransform()->SetEulerAngles(rotation); }

void ScrollItem::Initialize(const ScrollItemData& data, const engine::Vector3& position,
                            const engine::Vector3& eulerAngles, bool selected)
{
    m_Data = data;
    if (image)
        image->SetSprite(data.thumbnail);
    OnSelectAction = data.action;
    engine::Transform* transform = GetTransform();
    transform->SetLocalPosition(position);
    transform->SetLocalEulerAngles(eulerAngles);
    // Read back as a world rotation, so it includes the parent's angle at this moment;
    // RoundScroller therefore sets up its items before turning the container to the start item.
    rotation = transform->EulerAngles();
    isSelected = selected;
}

void ScrollItem::OnItemSelect()
{
    isSelected = true;
    if (OnSelectAction)
        OnSelectAction();
}

void ScrollItem::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(image);
    remap(bg);
}
