/*
 * Checks that hair spraying hides the front table and hands the chair's seat to the customer, and
 * that the reset puts both back. The scene is built by hand: a chair of four parts under its
 * parent, the references that find it, and a manager that reaches them through the salon view. One
 * call to SetSaloonForHairSpray starts the state and a second, without a customer, ends it.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonDecorationObjectsForType.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"

#include <gtest/gtest.h>

namespace
{
TEST(HairSpraySalon, TableHiddenAndChairTurningWithTheCustomerUntilReset)
{
    engine::TestWorld world;
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject* salon = engine::GameObject::Create("Salon");
    auto* refs = salon->AddComponent<SaloonWorldViewRefs>();
    refs->ChairParent = engine::GameObject::Create("ChairParent", salon->GetTransform())->GetTransform();
    refs->ChairParent->SetPosition({1.f, 2.f, 3.f});
    refs->m_FrontTable = engine::GameObject::Create("FrontTable", salon->GetTransform());
    // The installed chair's seat is its fourth object.
    auto* chairs = engine::GameObject::Create("Chairs", refs->ChairParent.Get())->AddComponent<SaloonDecorationObjectsForType>();
    chairs->type = SaloonDecorType::Chair;
    DecorObjectsList chair;
    for (const char* part : {"Base", "Column", "Trim", "Seat"})
        chair.objects.emplace_back(engine::GameObject::Create(part, refs->ChairParent.Get()));
    // The list is copied, but its entries refer to the same objects, so the seat can still be
    // reached through the local one.
    chairs->objectsList.push_back(chair);
    refs->Initialize(); // the chairs came after the references woke
    engine::Transform* seat = chair.objects[3]->GetTransform();
    // The seat's resting turn is not zero, so the reset has to restore this angle and not merely
    // clear the rotation.
    seat->SetLocalEulerAngles({-90.f, 0.f, 0.f});
    auto* saloon = engine::GameObject::Create("SaloonView")->AddComponent<SaloonView>();
    saloon->m_WorldViewRefs = refs;
    manager->m_SaloonView = saloon;
    engine::Transform* customer = engine::GameObject::Create("Customer")->GetTransform();

    manager->SetSaloonForHairSpray(false, customer, false);
    EXPECT_FALSE(refs->m_FrontTable->ActiveSelf());
    EXPECT_EQ(seat->Parent(), customer);
    // The seat started at its parent's place, (1, 2, 3), and moved 0.35 along z. Changing the
    // parent keeps it there in the world.
    EXPECT_EQ(seat->Position(), engine::Vector3(1.f, 2.f, 3.35f)) << "nudged back under her first";
    customer->SetPosition({0.f, 0.f, 1.f}); // the chair turns and moves with her meanwhile

    manager->SetSaloonForHairSpray(true, nullptr, true);
    EXPECT_TRUE(refs->m_FrontTable->ActiveSelf());
    EXPECT_EQ(seat->Parent(), refs->ChairParent.Get());
    EXPECT_EQ(seat->LocalPosition(), engine::Vector3(0.f)) << "back in its place, upright";
    const engine::Quaternion upright = engine::QuaternionMath::Euler(-90.f, 0.f, 0.f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(engine::QuaternionMath::Dot(seat->LocalRotation(), upright)), 1.f, 1e-5f);
}
} // namespace
