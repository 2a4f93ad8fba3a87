#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/dayloop/GameManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(HairSpraySalon, TableHiddenAndChairTurningWithTheCustomerUntilReset)
{
    engine::TestWorld world;
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::Transform* room = engine::GameObject::Create("Salon")->GetTransform();
    manager->m_FrontTable = engine::GameObject::Create("FrontTable", room);
    manager->m_Chair = engine::GameObject::Create("Chair", room)->GetTransform();
    manager->m_Chair->SetPosition({1.f, 2.f, 3.f});
    engine::Transform* customer = engine::GameObject::Create("Customer")->GetTransform();

    manager->SetSaloonForHairSpray(false, customer, false);
    EXPECT_FALSE(manager->m_FrontTable->ActiveSelf());
    EXPECT_EQ(manager->m_Chair->Parent(), customer);
    manager->SetSaloonForHairSpray(false, customer, false); // enabled again: the home is kept
    customer->SetPosition({0.f, 0.f, 1.f});                 // the chair moves with her meanwhile

    manager->SetSaloonForHairSpray(true, nullptr, true);
    EXPECT_TRUE(manager->m_FrontTable->ActiveSelf());
    EXPECT_EQ(manager->m_Chair->Parent(), room);
    EXPECT_EQ(manager->m_Chair->Position(), engine::Vector3(1.f, 2.f, 4.f)); // where it went with her
}
} // namespace
