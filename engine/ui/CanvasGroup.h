#pragma once
#include "engine/render3d/AnimatedProperties.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

class GameObject;

// Fades, locks and lets touches through a whole part of the tree at once. Its alpha multiplies
// into every graphic below; groups multiply with the groups above unless one ignores them.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter, public AnimatedProperties
{
    ENGINE_COMPONENT(CanvasGroup)
public:
    // Clips fade the group through "CanvasGroup.alpha".
    std::string_view AnimatedKind() const override { return "CanvasGroup"; }
    int AnimatedChannel(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float ReadAnimated(int) const override { return m_Alpha; }
    void WriteAnimated(int, float value) override { SetAlpha(value); }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha); // clamped to 0..1
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // The product of the alphas of the enabled groups at and above `object`.
    static float GroupAlpha(GameObject& object);
    // False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyChanged();

    float m_Alpha = 1.f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine
