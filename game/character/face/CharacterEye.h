#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// One eye: turns its eyeball. The eyeball's socket frame is turned so that its local x angle
// glances sideways and its local z angle up and down.
class CharacterEye : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterEye)

public:
    // Eyeball local angles (horizontal * 10, 0, vertical * 10); squint is not used.
    void Look(float horizontal, float vertical, float squint);
    // Aims the eyeball at lookPointTransform and sets the lid's x angle.
    void Look(float lid, float squint);
    void PlayCompletionEffect() {}

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_Eyeball;
    engine::Ref<engine::Transform> m_EyeLid;
    engine::Ref<engine::Transform> m_EyeBrow;
    engine::Ref<engine::Transform> lookPointTransform;
    float m_EyeSquint = 0.f;
    // Lid angle when fully open, degrees.
    float m_EyeLidMaxAngle = 0.f;
};
