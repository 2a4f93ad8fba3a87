/*
 * Follows a customer from the chair to the door after a level and checks the animations, the
 * events and the timing on the way. The fixture launches the game, counts the two move-out events
 * and can hand the current customer to the post; the tests then call the post's walk-out and
 * restart directly. Between them they cover served and refused customers, a post without an
 * animator and a restart that falls inside the walk. The last test stands apart and checks that
 * event listeners are called in order and that disabled ones are skipped.
 */
#include "GameFixture.h"

#include "engine/math/Random.h"
#include "engine/render3d/Animator.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/GameConst.h"
#include "game/dayloop/EventsManager.h"

#include <set>
#include <string>

namespace
{
using engine::Vector3;

class WalkOut : public GameFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Launch());
        // The events are static and outlive the fixture, so the tokens are kept for TearDown; a
        // lambda left behind would write to a destroyed object.
        moved = EventsManager::OnCharacterMovedOut.Add([this] { ++movedOut; });
        started = EventsManager::OnCharacterMovedOutStart.Add([this] { ++movingOut; });
    }
    void TearDown() override
    {
        EventsManager::OnCharacterMovedOut.Remove(moved);
        EventsManager::OnCharacterMovedOutStart.Remove(started);
    }
    // The post takes the customer in the chair, as its display does.
    LevelEndView& Post()
    {
        // Has to be called again for each new customer, because the one before is destroyed at the
        // end of the walk.
        LevelEndView& post = *Manager()->m_LevelEnd;
        engine::GameObject* customer = World()->currentCharacter->GetGameObject();
        post.characterGO = customer;
        post.characterAnimator = customer->GetComponent<CharacterModelRefs>()->m_characterAnimator;
        post.gameplayWorldRefs = World();
        return post;
    }
    // A seed whose first draw from 0, 1, 2 is `value`: the walk-out's first draw is its rejection.
    static unsigned SeedDrawing(int value)
    {
        // Tries seeds from 1 upwards until one fits. The trial draw uses up the value, so the
        // caller must set the returned seed again just before the walk-out.
        for (unsigned seed = 1;; ++seed)
        {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 3) == value)
                return seed;
        }
    }

    int movedOut = 0, movingOut = 0;
    int moved = 0, started = 0;
};

TEST_F(WalkOut, ServedCustomersLeaveHappyAndRefusedOnesByTheirRejection)
{
    struct Case
    {
        const char* what;
        bool refused;
        int rejection;
        std::set<std::string> states; // of layer 0, besides the seated idle
        bool angry;
    };
    const Case cases[] = {
        {"served", false, 0, {"happy", "TTG_walk1"}, false},
        {"refused, angry", true, 0, {"TTG_situp_10", "TTG_walk1"}, true},
        {"refused, 1", true, 1, {"TTG_situp_11"}, false},
        {"refused, 2", true, 2, {"TTG_situp_11"}, false},
    };
    const char* const names[] = {"TTG_situp_1", "TTG_situp_2", "TTG_situp_10", "TTG_situp_11", "TTG_walk1"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Manager()->skippedVIPCustomer = c.refused;
        LevelEndView& post = Post();
        // Goes null when the customer is destroyed, which is how the loop notices the end of the
        // walk.
        const engine::Ref<engine::GameObject> customer = post.characterGO;
        engine::Animator* animator = post.characterAnimator.Get();
        movedOut = movingOut = 0;
        engine::Random::InitState(SeedDrawing(c.rejection));
        ASSERT_TRUE(post.MoveCharacterOut());
        EXPECT_EQ(movingOut, 1);
        EXPECT_EQ(animator->GetInteger("RejectionId"), c.refused ? c.rejection : 0);

        std::set<std::string> states;
        bool angry = false, burst = false, reachedExit = false;
        const double start = engine::Time::SecondsAsDouble();
        while (customer && engine::Time::SecondsAsDouble() - start < 4.0)
        {
            TestWorld().Step();
            // The animator belongs to the customer, so it must not be touched once the customer is
            // gone.
            if (!customer)
                break;
            // A happy customer may use either of two states, so both are recorded as one word.
            // States outside the list, the seated idle among them, are left out.
            for (const std::string name : names)
                if (animator->GetCurrentAnimatorStateInfo(0).IsName(name))
                    states.insert(name == "TTG_situp_1" || name == "TTG_situp_2" ? "happy" : name);
            angry |= animator->GetLayerWeight(1) == 1.f && animator->GetCurrentAnimatorStateInfo(1).IsName("TTB_idleangry");
            // Collected over the whole walk, since the burst is switched off again by the end.
            burst |= World()->m_LikeBurstParticle->ActiveSelf();
            reachedExit |= customer->GetTransform()->LocalPosition() == LevelEndView::ExitPoint;
        }
        EXPECT_FALSE(customer) << "gone at the end";
        EXPECT_NEAR(engine::Time::SecondsAsDouble() - start, 3.05, 0.1);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(angry, c.angry);
        EXPECT_EQ(burst, !c.refused) << "likes only for a served customer";
        EXPECT_FALSE(World()->m_LikeBurstParticle->ActiveSelf());
        EXPECT_TRUE(reachedExit) << "every customer walks to the door";
        EXPECT_EQ(movedOut, 1);
        // Seats the next customer, whom Post() picks up in the next pass.
        Gameplay()->SetUpCharacter();
    }
}

TEST_F(WalkOut, WithoutAnAnimatorNobodyWalksButTheRestartStillClearsThePost)
{
    LevelEndView& post = *Manager()->m_LevelEnd;
    post.characterAnimator = nullptr;
    EXPECT_FALSE(post.MoveCharacterOut());
    EXPECT_EQ(movingOut, 0);

    engine::GameObject* backdrop = post.refs->m_NonBlurScreen.Get();
    // Shown by hand first, so that finding it hidden later proves the restart ran.
    backdrop->SetActive(true);
    post.RestartGame(0.5f);
    TestWorld().StepSeconds(0.6f);
    EXPECT_FALSE(backdrop->ActiveSelf());
}

TEST_F(WalkOut, TheDayEndRestartLetsTheCustomerReachTheDoor)
{
    LevelEndView& post = Post();
    const engine::Ref<engine::GameObject> customer = post.characterGO;
    // As the day's last level ends: the walk-out 0.15 s after done, the restart 2.6 s after it.
    TestWorld().StepSeconds(0.15f);
    ASSERT_TRUE(post.MoveCharacterOut());
    // The restart falls about 2.45 seconds into a walk-out of about 3.05, so it comes while the
    // customer still exists.
    post.RestartGame(2.6f - 0.15f);
    bool killed = false;
    post.m_OnMenuClose.Add([&] { killed = true; });
    ASSERT_TRUE(StepUntil([&] { return killed; }, 3.0));
    TestWorld().Step();
    ASSERT_TRUE(customer) << "the walk-out still runs";
    EXPECT_EQ(customer->GetTransform()->LocalPosition(), LevelEndView::ExitPoint) << "not left in the middle of the room";
    ASSERT_TRUE(StepUntil([&] { return !customer; }, 1.5));
    EXPECT_EQ(movedOut, 1);
}

TEST(EventsManager, ListenersHearTheirEventsInOrderWhileEnabled)
{
    engine::TestWorld world;
    EventsManager::OnHairSpray.Invoke(true); // nobody listens: nothing happens

    // Listeners that, as the customer's parts do, listen only while enabled.
    class Listener : public engine::Behaviour
    {
        ENGINE_COMPONENT(Listener)
    public:
        void OnEnable() override { token = EventsManager::OnHairSpray.Add([this](bool) { heard->push_back(Name()); }); }
        void OnDisable() override { EventsManager::OnHairSpray.Remove(token); }
        std::string Name() const { return GetGameObject()->Name(); }
        std::vector<std::string>* heard = nullptr;
        int token = 0;
    };
    std::vector<std::string> heard;
    std::vector<Listener*> listeners;
    for (const char* name : {"first", "second", "third"})
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Inactive while it is put together, so the listener subscribes on activation, when its
        // list is already set.
        object->SetActive(false);
        auto* listener = object->AddComponent<Listener>();
        listener->heard = &heard;
        object->SetActive(true);
        listeners.push_back(listener);
    }
    listeners[1]->SetEnabled(false);
    EventsManager::OnHairSpray.Invoke(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    // Ends the subscriptions while the list still exists: the event is static and would otherwise
    // keep lambdas that point at destroyed listeners.
    for (Listener* listener : listeners)
        listener->GetGameObject()->SetActive(false);
}
} // namespace
