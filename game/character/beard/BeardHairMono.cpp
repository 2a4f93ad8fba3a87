/*
 * Poses a beard strand while it stands and moves it once it is cut. Init has to come first: it
 * stores the record and draws the random offset that UpdateTransform reads, then works out the
 * throw and disables the component. SetFalling detaches the strand and enables it again, and from
 * then on Update carries it each frame.
 */
#include "game/character/beard/BeardHairMono.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

using engine::Vector3;

namespace
{
constexpr float kFallLife = 3.f;
const Vector3 kDown{0.f, -1.f, 0.f};

Vector3 RandomVector(float range)
{
    const float x = engine::Random::Range(-range, range);
    const float y = engine::Random::Range(-range, range);
    const float z = engine::Random::Range(-range, range);
    return Vector3(x, y, z);
}
} // namespace

void BeardHairMono::Init(const BeardHair& data, float gravity, float diameter, float length)
{
    HairData = data;
    gravitationForce = Vector3(0.f);
    gravityValue = engine::Physics::Gravity();
    fallingRotation = RandomVector(2.f);
    gravityOffset = RandomVector(0.1f);
    UpdateTransform(gravity, diameter, length);

    const Vector3 position = GetTransform()->Position();
    const float distance = glm::length(position);
    // The throw points from the world origin to the strand, so the strand must be in place before
    // Init. Its speed is one minus the record's length: 0.25 gives 0.75 units per second, 1 gives
    // none. The distance check avoids dividing by zero.
    initialThrow = (distance <= 1e-5f ? Vector3(0.f) : position / distance) * (1.f - HairData.length);

    for (engine::BoxCollider* collider : GetGameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        collider->SetEnabled(false);
    SetEnabled(false);
}

void BeardHairMono::UpdateTransform(float gravity, float diameter, float length)
{
    engine::Transform* transform = GetTransform();
    const float g = engine::Mathf::Clamp01(gravity);
    // A straight blend, not renormalised: a normal of (1, 0, 0) with gravity 0.5 gives (0.5, -0.5,
    // 0). The offset added below therefore turns a short blend more than a long one.
    const Vector3 d = HairData.normal + g * (kDown - HairData.normal);
    const engine::Transform* parent = transform->Parent();
    const Vector3 w = parent ? parent->TransformDirection(d) : d;
    // The children hang along the strand's -y: that axis is turned onto the strand's direction.
    transform->SetRotation(engine::QuaternionMath::FromToRotation(kDown, w + gravityOffset));

    const Vector3 scale(HairData.diameter * 0.0005f * diameter, HairData.length * 0.015f * length,
                        HairData.diameter * 0.0005f * diameter);
    for (int i = 0; i < transform->ChildCount(); ++i)
    {
        engine::Transform* child = transform->GetChild(i);
        child->SetLocalScale(scale);
        Vector3 position = child->LocalPosition();
        // Half the length down: with all factors at 1 the child is scaled to 0.015 and sits at y =
        // -0.0075.
        position.y = -0.5f * scale.y;
        child->SetLocalPosition(position);
    }
}

void BeardHairMono::SetFalling()
{
    GetTransform()->SetParent(nullptr, true);
    engine::Object::Destroy(GetGameObject(), kFallLife);
    isfalling = true;
    SetEnabled(true);
}

void BeardHairMono::Update()
{
    if (!isfalling)
        return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform* transform = GetTransform();
    transform->SetPosition(transform->Position() + initialThrow * dt);
    // Degrees per frame, not per second: the spin is as fast as the frames come.
    transform->SetEulerAngles(transform->EulerAngles() + fallingRotation * 5.f);
    // This is a step per frame, applied before it grows, so the first falling frame has no drop.
    // At 0.02 s a frame and a gravity of 9.81, each frame lengthens the step by about 0.002.
    transform->SetPosition(transform->Position() + gravitationForce);
    gravitationForce += gravityValue * 0.5f * dt * dt;
}
