#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/character/CharacterControls.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/content/stage/players/TrimmerPlayer.h"
#include "game/core/PhysicsCollisionStarted.h"
#include "game/core/PhysicsTriggerStarted.h"
#include "game/dayloop/progress/LevelProgress.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"
#include "game/tools/trimmers/EyebrowTrimmer.h"
#include "game/tools/trimmers/EyebrowTweezer.h"
#include "tests/game/tools/StageSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using stage_support::StepUntil;

constexpr int kWoman = 2;
constexpr int kMan = 6;

TrimmerProcedure& Chain(ToolStage& stage)
{
    return *static_cast<TrimmerProcedure*>(stage.Gameplay().FindProcedureObject(ToolType::Tool1));
}
EyebrowTrimmer& Trimmer(ToolStage& stage)
{
    return *static_cast<EyebrowTrimmer*>(Chain(stage).m_Tools[0].Get());
}
BeardTrimmer& Beard(ToolStage& stage)
{
    return *static_cast<BeardTrimmer*>(Chain(stage).m_Tools[1].Get());
}

int Count(ToolStage& stage, const std::string& name)
{
    int count = 0;
    for (const ToolStage::Event& event : stage.Events())
        count += event.name == name ? 1 : 0;
    return count;
}

int Shown(const engine::Transform* container)
{
    return container ? int(container->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(false).size()) : 0;
}

// A Tool1 level whose brows have extra hair and stray hairs as asked, on a fresh customer.
void StartTrimmerLevel(ToolStage& stage, bool extra, bool strays)
{
    LevelDataPtr level = ToolStage::MakeLevel({ToolType::Tool1});
    level->rawEyebrow = extra ? 1 : -1;
    level->tweezerEyebrows = strays ? 1 : -1;
    stage.StartLevel(level);
}

// The chain on the stage as a table of customers, each played by the stage's players only.
TEST(TrimmersStage, TheChainServesEachCustomerAndCompletesOnce)
{
    struct Case
    {
        const char* name;
        int customer;
        bool extra, strays;
    };
    const Case cases[] = {
        {"extra and stray hair", kWoman, true, true},
        {"extra hair only", kWoman, true, false},
        {"neither", kWoman, false, false},
        {"a man", kMan, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::TestWorld world(5);
        ToolStage* stage = stage_support::Play({ToolType::Tool1}, true, c.customer);
        StartTrimmerLevel(*stage, c.extra, c.strays);
        ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); })) << "the chain never finished";
        EXPECT_EQ(Count(*stage, "tool_completed"), 1);
        const CharacterEyebrow& rig = *stage->Gameplay().eyebrow;
        const bool woman = c.customer == kWoman;
        const bool trims = woman && c.extra, plucks = woman && c.strays;
        EXPECT_EQ(stage->FrameOf("trim", ToolType::Tool1) >= 0, trims || !woman);
        EXPECT_EQ(stage->FrameOf("pluck", ToolType::Tool1) >= 0, plucks);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ToolUnlocked8", 0), plucks ? 1 : 0);
        // Cut hairs are destroyed, plucked ones hidden; the trimming score was stored.
        EXPECT_EQ(rig.m_ExtraEyebrowsContainer ? rig.m_ExtraEyebrowsContainer->ChildCount() : 0, 0);
        EXPECT_EQ(Shown(rig.m_TweezerEyebrowsContainer.Get()), 0);
        ASSERT_TRUE(stage->Gameplay().m_CurrentLevelProgress);
        const float score = stage->Gameplay().m_CurrentLevelProgress->m_TrimmerProgress;
        if (trims)
        {
            EXPECT_GT(score, 0.f) << "the trimming score is stored";
            EXPECT_LE(score, 1.f);
        }
        if (!woman)
        {
            // The eyebrow trimmer passes at once; the beard is trimmed to the end and gone.
            const BeardTrimmer& beard = Beard(*stage);
            EXPECT_TRUE(beard.isComplete);
            for (const engine::Ref<engine::BoxCollider>& strand : beard.m_TotalExtraBeardHairs)
                EXPECT_FALSE(strand) << "a strand outlived the beard's completion";
        }
        if (!c.extra && !c.strays)
        {
            EXPECT_EQ(stage->FrameOf("tool_completed", ToolType::Tool1), stage->FrameOf("tool_shown", ToolType::Tool1))
                << "a brow with nothing to do completes inside the show";
        }
    }
}

// A sloppy player rubs straight through the kept brow: the margin's touches are wrong moves that
// anger the customer and tilt her head, and the cuts into the brow lower the score.
TEST(TrimmersStage, ASloppyPathThroughTheBrowIsAWrongMove)
{
    engine::TestWorld world(5);
    ToolStage* stage = stage_support::Play({ToolType::Tool1}, false, kWoman);
    StartTrimmerLevel(*stage, true, false);
    TrimmerPlayer sloppy(true);
    const float calm = stage->Gameplay().AngarMeter;
    ASSERT_TRUE(StepUntil(world, [&] {
        sloppy.Play(stage->View(), stage->Finger());
        return stage->Done();
    }));
    EXPECT_GT(stage->Gameplay().AngarMeter, calm);
    ASSERT_TRUE(stage->Gameplay().m_CurrentLevelProgress);
    EXPECT_LT(stage->Gameplay().m_CurrentLevelProgress->m_TrimmerProgress, 1.f);
}

// After a hair comes out the tweezer may be left about midway between the two nearest. The
// tweezer answers the finger a frame late, so a player who turns to whichever hair is nearest at
// the moment swings to and fro about the middle (for good, at some spacings); a steady one keeps
// to one hair until it is out. Two hairs either side of the tweezer, the finger's last move
// toward the farther one, as a table of offsets from the middle.
TEST(TrimmersStage, TheTweezerBetweenTwoStrayHairsGoesForOneAndPlucksBoth)
{
    constexpr float kApart = 75.f; // screen pixels from the middle to each hair
    for (const float offset : {-8.f, -4.f, 4.f, 8.f})
    {
        SCOPED_TRACE(offset);
        engine::TestWorld world(5);
        ToolStage* stage = stage_support::Play({ToolType::Tool1}, false, kWoman);
        StartTrimmerLevel(*stage, false, true);
        TrimmerPlayer player;
        EyebrowTweezer& tweezer = *Trimmer(*stage).m_Tweezer;
        ASSERT_TRUE(StepUntil(world, [&] {
            player.Play(stage->View(), stage->Finger());
            return tweezer.isAllSet && player.Phase() == "pluck" && stage->Finger().IsDown();
        }));
        const StageView view = stage->View();
        const CharacterEyebrow& rig = *tweezer.eyebrow;
        engine::Transform* strays = rig.m_TweezerEyebrowsContainer.Get();
        ASSERT_GE(strays->ChildCount(), 2);
        for (int i = 2; i < strays->ChildCount(); ++i)
            strays->GetChild(i)->GetGameObject()->SetActive(false);
        // Where the tips reach the face: along the part's forward axis.
        const engine::Transform& tip = *tweezer.m_Tool;
        const float face = rig.GetTransform()->Position().z;
        const engine::Vector3 reach = tip.Position() + tip.Forward() * ((face - tip.Position().z) / tip.Forward().z);
        const float perPixel = 1.f / view.PixelsPerUnit();
        for (int i = 0; i < 2; ++i)
        {
            engine::Transform* hair = strays->GetChild(i);
            const float side = i == 0 ? -1.f : 1.f;
            hair->SetPosition(engine::Vector3(reach.x + (offset + side * kApart) * perPixel, reach.y, hair->Position().z));
        }
        stage->Finger().Clear();
        stage->Finger().MoveBy(engine::Vector2(offset > 0.f ? 20.f : -20.f, 0.f), 20.f);
        // Until the tips first close on a hair, the tweezer turns back at most once (from the
        // finger's last move).
        int turns = 0;
        float last = view.Screen(tip).x, way = 0.f;
        ASSERT_TRUE(StepUntil(world, [&] {
            player.Play(stage->View(), stage->Finger());
            const float x = view.Screen(tip).x;
            if (std::abs(x - last) > 2.f)
            {
                const float now = x > last ? 1.f : -1.f;
                turns += way != 0.f && now != way ? 1 : 0;
                way = now;
                last = x;
            }
            return tweezer.isTweezingHair;
        }, 300)) << "the tips never closed on a hair";
        EXPECT_LE(turns, 1);
        ASSERT_TRUE(StepUntil(world, [&] {
            player.Play(stage->View(), stage->Finger());
            return stage->Done();
        }, 900)) << "the tweezer never took both hairs";
        EXPECT_EQ(Shown(strays), 0);
    }
}

// Listeners are added on enable and removed on disable: after a second level each relay and
// event carries exactly one of the trimmer's.
TEST(TrimmersStage, ASecondLevelLeavesOneListenerOfEachKind)
{
    engine::TestWorld world(5);
    ToolStage* stage = stage_support::Play({ToolType::Tool1}, true, kWoman);
    StartTrimmerLevel(*stage, true, true);
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    StartTrimmerLevel(*stage, true, true);
    EyebrowTrimmer& trimmer = Trimmer(*stage);
    ASSERT_TRUE(StepUntil(world, [&] { return trimmer.isAllSet; }));
    auto relay = [](engine::Rigidbody* body, auto* kind) {
        using Relay = std::remove_pointer_t<decltype(kind)>;
        return body->GetGameObject()->GetComponent<Relay>()->triggerEvent.Count();
    };
    EXPECT_EQ(relay(trimmer.rb_ExtraHair.Get(), static_cast<PhysicsTriggerStarted*>(nullptr)), 1);
    EXPECT_EQ(relay(trimmer.rb_FinalHair.Get(), static_cast<PhysicsTriggerStarted*>(nullptr)), 1);
    EXPECT_EQ(relay(trimmer.rb_CuttingMargin.Get(), static_cast<PhysicsCollisionStarted*>(nullptr)), 1);
    EXPECT_EQ(trimmer.m_Tweezer->OnCompleteEvent.Count(), 1);
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    EXPECT_EQ(Count(*stage, "tool_completed"), 2);
}
} // namespace
