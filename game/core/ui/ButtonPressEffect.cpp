#include "game/core/ui/ButtonPressEffect.h"

#include "engine/tween/TransformTweens.h"

void ButtonPressEffect::OnEnable()
{
    if (m_Button)
        m_Button->onClick.Add(this, &ButtonPressEffect::PlayEffect);
}

void ButtonPressEffect::OnDisable()
{
    if (m_Button)
        m_Button->onClick.Remove(this, &ButtonPressEffect::PlayEffect);
}

void ButtonPressEffect::PlayEffect()
{
    if (!m_Button)
        return;
    // A shake started mid-shake would settle on the shaken scale; end the last one first.
    m_Shake.Complete();
    m_Shake = engine::DOShakeScale(*m_Button->GetTransform(), 0.05f, engine::Vector3(0.15f), 10, 90.f, true);
}
