/*
 * Drives the cash and diamond counters and the confetti burst frame by frame in a bare TestWorld,
 * with no game scene. A landing coin changes the cash text by a whole step, and a timer at the end
 * of the flight sets the exact amount; reading the text between steps tells the two apart. The
 * clock moves when the world is stepped, so a value read straight after a call shows what that
 * call did by itself.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/content/SceneParts.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/ParticleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace
{
// The counters with `coins` coin icons and a button far from the cash icon.
struct Counters
{
    explicit Counters(int coins)
    {
        GameObject* root = GameObject::Create("Counters");
        // The root stays inactive while the fields are set and is activated last, with the parts
        // in place.
        root->SetActive(false);
        cash = root->AddComponent<CashAnimation>();
        cash->m_CashText = GameObject::Create("CashText", root->GetTransform())->AddComponent<engine::Text>();
        cash->m_DiamondsText = GameObject::Create("DiamondsText", root->GetTransform())->AddComponent<engine::Text>();
        cash->m_CashIcon = GameObject::Create("CashIcon", root->GetTransform())->GetTransform();
        cash->m_CashIcon->SetPosition(Vector3(900.f, 1800.f, 0.f));
        cash->m_DiamondIcon = GameObject::Create("DiamondIcon", root->GetTransform())->GetTransform();
        GameObject* container = GameObject::Create("Coins", root->GetTransform());
        for (int i = 0; i < coins; ++i)
            GameObject::Create("Coin" + std::to_string(i), container->GetTransform())->SetActive(false);
        cash->m_CoinsContainer = container->GetTransform();
        button = GameObject::Create("Button");
        button->GetTransform()->SetPosition(Vector3(540.f, 300.f, 0.f));
        root->SetActive(true);
    }

    // std::stoi throws on a text that does not start with a number, so an amount must have been
    // shown first.
    int Shown() const { return std::stoi(cash->m_CashText->GetText()); }
    int Diamonds() const { return std::stoi(cash->m_DiamondsText->GetText()); }

    CashAnimation* cash = nullptr;
    GameObject* button = nullptr;
};
} // namespace

TEST(Counters, CoinFlightsStepTheCounterAtEachLandingAndEndOnTheAmount)
{
    struct Case
    {
        int coins, from, to;
        int step;         // what each landing adds
        int beforeTimer;  // shown once every coin has landed
    };
    // The step is the difference over the coins, rounded down: 105 / 10 gives 10 and -7 / 10 gives
    // -1, so ten landings show 100 and 90 before the timer sets 105 and 93.
    const Case cases[] = {
        {10, 0, 100, 10, 100},
        {10, 0, 105, 10, 100}, // the 5 left over shows at 1.5 s
        {10, 100, 93, -1, 90}, // a step rounded down, then the exact total
        {3, 50, 50, 0, 50},
    };
    for (const Case& c : cases)
    {
        // The loop below compares the clock itself with FlightSeconds, so a case needs a world of
        // its own whose clock starts with it.
        engine::TestWorld world;
        Counters counters(c.coins);
        counters.cash->UpdateCoins(c.from);
        counters.cash->AnimateCoins(counters.button, c.to);
        int landed = 0;
        // Stops just short of the timer, when the coins are down but the exact amount is not yet
        // set; the 0.1 s step afterwards passes it.
        while (engine::Time::Seconds() < CashAnimation::FlightSeconds - 0.05f)
        {
            world.Step();
            const int shown = counters.Shown();
            // A step of 0 would divide by zero below. Otherwise the quotient is the number of
            // landings so far: from 100 with a step of -1, a shown 97 gives 3.
            if (c.step != 0)
            {
                ASSERT_EQ((shown - c.from) % c.step, 0) << "whole steps only: " << shown;
                EXPECT_GE((shown - c.from) / c.step, landed) << "landings only add";
                landed = (shown - c.from) / c.step;
            }
        }
        EXPECT_EQ(counters.Shown(), c.beforeTimer) << c.from << " to " << c.to;
        world.StepSeconds(0.1f);
        EXPECT_EQ(counters.Shown(), c.to);
        EXPECT_EQ(counters.cash->lastCashAmount, c.to);
        for (int i = 0; i < c.coins; ++i)
            EXPECT_FALSE(counters.cash->m_CoinsContainer->GetChild(i)->GetGameObject()->ActiveSelf()) << "coin " << i;
    }
}

TEST(Counters, WithoutCoinsOrWithAFlightOverAFlightTheLatestAmountShows)
{
    engine::TestWorld world;
    {
        Counters none(0);
        // With no coin to land, the amount has to show within the call, before the world steps.
        none.cash->AnimateCoins(none.button, 240);
        EXPECT_EQ(none.Shown(), 240) << "at once";
    }
    Counters counters(10);
    counters.cash->UpdateCoins(0);
    counters.cash->AnimateCoins(counters.button, 100);
    world.StepSeconds(0.9f);
    const Vector3 restScale = Vector3(1.f);
    counters.cash->AnimateCoins(counters.button, 300);
    // Neither the first flight's coins nor its timer (which would set 100) come back.
    int last = counters.Shown();
    // 75 frames of 0.033 s are about 2.5 s: past the first flight's timer, due 0.6 s after the
    // second call, and past the second flight's end at 1.5 s. A late 100 would show as a drop once
    // the count is beyond it.
    for (int frame = 0; frame < 75; ++frame)
    {
        world.Step();
        EXPECT_GE(counters.Shown(), last) << "frame " << frame;
        last = counters.Shown();
    }
    EXPECT_EQ(counters.Shown(), 300);
    for (int i = 0; i < 10; ++i)
    {
        const engine::Transform* coin = counters.cash->m_CoinsContainer->GetChild(i);
        EXPECT_EQ(coin->LocalScale(), restScale) << "coin " << i << " keeps its own size";
        EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
    }
}

TEST(Counters, DiamondsCountUpUnlessForcedOrFirstShown)
{
    engine::TestWorld world;
    Counters counters(10);
    counters.cash->UpdateDiamonds(20, false);
    EXPECT_EQ(counters.Diamonds(), 20) << "nothing was shown: at once";
    counters.cash->UpdateDiamonds(25, false);
    EXPECT_EQ(counters.Diamonds(), 20);
    world.Step(); // 0.033 s of the 0.05 s count
    EXPECT_GT(counters.Diamonds(), 20);
    EXPECT_LT(counters.Diamonds(), 25);
    // Two steps make 0.067 s, past the 0.05 s, and the count must stop on 25 without overshooting.
    world.Step();
    EXPECT_EQ(counters.Diamonds(), 25);
    EXPECT_EQ(counters.cash->lastDiamondsAmount, 25);
    counters.cash->UpdateDiamonds(40, true);
    EXPECT_EQ(counters.Diamonds(), 40) << "forced";
}

TEST(Counters, AConfettiBurstAskedForWhileOnePlaysIsDropped)
{
    engine::TestWorld world;
    GameObject* object = GameObject::Create("Particles");
    auto* particles = object->AddComponent<ParticleController>();
    particles->m_Confetti = SceneParts::AddBurst(GameObject::Create("Confetti"), engine::Color::white, 40, 0.3f, nullptr);
    world.StepSeconds(5.f);
    ASSERT_FALSE(particles->m_Confetti->IsPlaying());
    particles->PlayConfetti(Vector3(1.f, 2.f, 3.f));
    ASSERT_TRUE(particles->m_Confetti->IsPlaying());
    world.Step();
    // An accepted call moves the system to the asked position, so an unmoved system is the sign of
    // a dropped one.
    particles->PlayConfetti(Vector3(-5.f, 0.f, 0.f));
    EXPECT_EQ(particles->m_Confetti->GetTransform()->Position(), Vector3(1.f, 2.f, 3.f)) << "the second burst is dropped";
    world.StepSeconds(5.f);
    ASSERT_FALSE(particles->m_Confetti->IsPlaying());
    particles->PlayConfetti(Vector3(-5.f, 0.f, 0.f));
    EXPECT_EQ(particles->m_Confetti->GetTransform()->Position(), Vector3(-5.f, 0.f, 0.f));
}
