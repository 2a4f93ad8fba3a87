/*
 * Applies alpha, interactability and raycast blocking to a whole subtree. Alpha and interaction
 * are worked out on request by walking from an object up through its parents, so nothing is cached
 * below a group. Changes to interactability or to ignoring parents, and enabling or disabling the
 * group, are also announced to the active behaviours underneath.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/UIParts.h"

#include <algorithm>

namespace engine
{

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (interactable == m_Interactable)
        return;
    m_Interactable = interactable;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    m_BlocksRaycasts = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    if (ignore == m_IgnoreParentGroups)
        return;
    m_IgnoreParentGroups = ignore;
    NotifyChanged();
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const
{
    return m_BlocksRaycasts;
}

float CanvasGroup::GroupAlpha(GameObject& object)
{
    float alpha = 1.f;
    for (GameObject* at = &object; at; at = at->ParentObject())
        if (const CanvasGroup* group = UIParts::Of(*at).group)
        {
            // The group's own alpha counts before the walk may stop, so ignoring parents cuts off
            // only those above. Two nested groups of 0.5 give 0.25, or 0.5 if the inner one
            // ignores its parents.
            alpha *= group->m_Alpha;
            if (group->m_IgnoreParentGroups)
                break;
        }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(GameObject& object)
{
    for (GameObject* at = &object; at; at = at->ParentObject())
        if (const CanvasGroup* group = UIParts::Of(*at).group)
        {
            // Tested before the ignore flag, so a locked group still blocks when it ignores its
            // parents.
            if (!group->m_Interactable)
                return false;
            if (group->m_IgnoreParentGroups)
                return true;
        }
    return true;
}

void CanvasGroup::OnEnable()
{
    NotifyChanged();
}

void CanvasGroup::OnDisable()
{
    NotifyChanged();
}

void CanvasGroup::NotifyChanged()
{
    // An inactive object sends no notices to the behaviours below it.
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy())
        return;
    for (UIBehaviour* behaviour : GetGameObject()->GetComponentsInChildren<UIBehaviour>())
        if (behaviour != this && behaviour->IsActive())
            behaviour->OnCanvasGroupChanged();
}

} // namespace engine
