/*
 * Poses an eye through two Look overloads told apart by argument count: three arguments set the
 * eyeball's angles directly, two aim it at a point and tilt the lid.
 */
#include "game/character/face/CharacterEye.h"

void CharacterEye::Look(float horizontal, float vertical, float /*squint*/)
{
    if (engine::Transform* eyeball = m_Eyeball.Get())
        eyeball->SetLocalEulerAngles(engine::Vector3(horizontal * 10.f, 0.f, vertical * 10.f));
}

void CharacterEye::Look(float lid, float squint)
{
    if (engine::Transform* eyeball = m_Eyeball.Get(); eyeball && lookPointTransform)
        eyeball->LookAt(*lookPointTransform, engine::Vector3(0.f, 0.f, -1.f));
    if (engine::Transform* eyeLid = m_EyeLid.Get())
    {
        engine::Vector3 angles = eyeLid->LocalEulerAngles();
        // With m_EyeLidMaxAngle 40, lid 0.5 and squint 0 give -15 + 20 = 5 degrees, and squint 1
        // gives 20; y and z keep the values just read.
        angles.x = squint * 15.f - 15.f + m_EyeLidMaxAngle * lid;
        eyeLid->SetLocalEulerAngles(angles);
    }
}

void CharacterEye::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Eyeball);
    remap(m_EyeLid);
    remap(m_EyeBrow);
    remap(lookPointTransform);
}
