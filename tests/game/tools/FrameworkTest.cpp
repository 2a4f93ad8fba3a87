/*
 * Checks the tool base class, the chained procedure and the in-level controller, using a probe
 * tool in place of real ones. The probe writes the calls it receives into a string log owned by
 * the fixture, so comparing the log checks the order of calls as well as their presence. Chain
 * builds one procedure with two sub-tools and no controller, while Stage puts a controller over a
 * full set of slots. Each test creates its TestWorld before the fixture and steps it by hand, so
 * checks on either side of a step bracket when something happens.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "game/core/LevelData.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/framework/TrimmerProcedure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Vector3;

// A tool that records what the controller and the chain do to it, and can finish the moment
// it is shown (a sub-tool with nothing to do in the level).
class ProbeTool : public AbstractTool
{
    ENGINE_COMPONENT(ProbeTool)
public:
    void Initialize() override { log->push_back(Name() + " init"); }
    void LoadLevel(const LevelData&) override { log->push_back(Name() + " load"); }
    void ResetTool() override { log->push_back(Name() + " reset"); }
    std::string Name() const { return GetGameObject()->Name(); }
    void OnToolStatusChanged(bool status) override
    {
        // Logged before anything else in this method, because a completion below re-enters the
        // caller at once. Were it logged last, the nested "off" and the next tool's "on" would
        // come before this tool's own "on".
        log->push_back(Name() + (status ? " on" : " off"));
        if (status && delayedCallOnShow)
            TweenExt::DOInvoke(this, 0.5f, [this] { log->push_back(Name() + " delayed call"); });
        // The completion fires inside the status change, before the caller that is showing the
        // tool has returned. This is the re-entrant case that the chain and the controller must
        // both cope with.
        if (status && completeOnShow)
            m_OnToolCompleted.Invoke();
    }
    // Fires whether or not the tool is shown, which lets a test send a completion that comes late
    // or twice.
    void Complete() { m_OnToolCompleted.Invoke(); }
    // Public for the table of drag cases.
    Vector3 Step(float cap) { return TakeDragStep(cap); }

    // Not owned. It must be set before any of the overrides runs, since they use it unchecked; the
    // limit and drag tests leave it null because they call none of them.
    std::vector<std::string>* log = nullptr;
    bool completeOnShow = false;
    bool delayedCallOnShow = false;
};

TEST(ToolFramework, LimitPositionClampsXAndYIntoTheBoxAndPassesZ)
{
    engine::TestWorld world;
    ProbeTool* tool = engine::GameObject::Create("tool")->AddComponent<ProbeTool>();
    struct Case
    {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{5.f, 0.f, 3.f}, {1.86f, 0.f, 3.f}},   // far right stops at 2 - 0.14
        {{-5.f, 0.f, -1.f}, {-2.f, 0.f, -1.f}}, // far left at -2
        {{0.5f, 9.f, 0.f}, {0.5f, 2.f, 0.f}},
        {{0.5f, -9.f, 0.f}, {0.5f, -2.f, 0.f}},
        {{1.f, 1.f, 7.f}, {1.f, 1.f, 7.f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tool->LimitPosition(c.in), c.out);

    // Offsets move the lower bound down and the upper bound in; an inverted box ends at the lower.
    tool->centerOffsetNegative = Vector3(0.f, 1.5f, 0.f);
    // The lower bound is -2 less the offset of 1.5, so -9 stops at -3.5.
    EXPECT_FLOAT_EQ(tool->LimitPosition(Vector3(0.f, -9.f, 0.f)).y, -3.5f);
    tool->movementLimit = Vector3(-1.f, 2.f, 0.f);
    tool->centerOffsetPositive = Vector3(0.f);
    // With a limit of -1 the lower bound is 1 and the upper is -1. An input of 0 fits neither, and
    // the result of 1 shows that the lower bound wins.
    EXPECT_FLOAT_EQ(tool->LimitPosition(Vector3(0.f, 0.f, 0.f)).x, 1.f);
}

TEST(ToolFramework, ADragStepLeavesAtMostTheCapInTheAccumulator)
{
    engine::TestWorld world;
    ProbeTool* tool = engine::GameObject::Create("tool")->AddComponent<ProbeTool>();
    // The cap is 0.0066, so the 0.006 of the first case falls just short of it and the 0.3, 0.4 of
    // the last, 0.5 long, is far beyond it.
    const float cap = 0.33f * 0.02f;
    struct Case
    {
        const char* what;
        Vector3 accumulated, step, left;
    };
    const Case cases[] = {
        {"no longer than the cap: nothing moves", {0.006f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.006f, 0.f, 0.f}},
        {"exactly the cap stays", {0.f, cap, 0.f}, {0.f, 0.f, 0.f}, {0.f, cap, 0.f}},
        {"longer: all but the cap along its direction", {0.3f, 0.4f, 0.f}, {0.3f - 0.6f * cap, 0.4f - 0.8f * cap, 0.f}, {0.6f * cap, 0.8f * cap, 0.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tool->m_DragMovement = c.accumulated;
        const Vector3 step = tool->Step(cap);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(step[axis], c.step[axis], 1e-6f);
            EXPECT_NEAR(tool->m_DragMovement[axis], c.left[axis], 1e-6f);
        }
    }
    // A small drag that stayed is completed by the next one.
    tool->m_DragMovement = Vector3(0.005f, 0.f, 0.f);
    // Neither half passes the cap of 0.0066 alone, but together they make 0.01, so a step of
    // 0.0034 comes out and the cap stays behind.
    tool->m_DragMovement += Vector3(0.005f, 0.f, 0.f);
    EXPECT_NEAR(tool->Step(cap).x, 0.01f - cap, 1e-6f);
}

// A procedure chain of two sub-tools under one object, each on its own child.
struct Chain
{
    // The sub-tools keep a pointer to this member, so a Chain must stay where it was built and not
    // be copied.
    std::vector<std::string> log;
    TrimmerProcedure* procedure = nullptr;
    ProbeTool* first = nullptr;
    ProbeTool* second = nullptr;

    Chain()
    {
        engine::GameObject* root = engine::GameObject::Create("Tool1");
        procedure = root->AddComponent<TrimmerProcedure>();
        for (ProbeTool** tool : {&first, &second})
        {
            engine::GameObject* child = engine::GameObject::Create(tool == &first ? "first" : "second", root->GetTransform());
            *tool = child->AddComponent<ProbeTool>();
            (*tool)->log = &log;
            // The order of insertion is the order in which the chain runs its sub-tools.
            procedure->m_Tools.emplace_back(*tool);
        }
    }
};

TEST(TrimmerProcedure, SubToolsThatCompleteWhenShownRunTheWholeChainAtOnce)
{
    engine::TestWorld world;
    Chain chain;
    int completions = 0;
    chain.procedure->OnProcedureCompleted().Add([&] { ++completions; });
    chain.procedure->Initialize();
    EXPECT_FALSE(chain.first->GetGameObject()->ActiveSelf());
    chain.first->completeOnShow = chain.second->completeOnShow = true;
    chain.log.clear();

    // This one call runs the whole chain: each sub-tool completes while being shown, which hides
    // it and shows the next before the call returns.
    chain.procedure->OnToolStatusChanged(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chain.log, (std::vector<std::string>{"first on", "first off", "second on", "second off"}));
    // After the chain the current tool wraps round to the first one, which the controller hides.
    EXPECT_EQ(chain.procedure->m_CurrentToolIndex, 2);
    EXPECT_EQ(chain.procedure->CurrentTool(), chain.first);
    EXPECT_FALSE(chain.second->GetGameObject()->ActiveSelf());

    // A late completion of a sub-tool no longer reaches the chain.
    chain.second->Complete();
    // The count stays at 1 although the sub-tool did fire again.
    EXPECT_EQ(completions, 1);
}

TEST(TrimmerProcedure, StatusFalseRestartsTheChainLikeTrueAndTheInUseFlagLivesOnTheSubTools)
{
    engine::TestWorld world;
    Chain chain;
    int completions = 0;
    chain.procedure->OnProcedureCompleted().Add([&] { ++completions; });
    chain.procedure->OnToolStatusChanged(true);
    chain.first->Complete();
    EXPECT_EQ(chain.procedure->CurrentTool(), chain.second);
    chain.log.clear();
    chain.procedure->OnToolStatusChanged(false);
    EXPECT_EQ(chain.procedure->CurrentTool(), chain.first);
    // The sub-tool receives status true even though the procedure was given false, and the second
    // one, left in the middle of its turn, gets no "off".
    EXPECT_EQ(chain.log, std::vector<std::string>{"first on"});
    chain.first->Complete();
    chain.second->Complete();
    // The sub-tool the restart left is heard once, not once per restart.
    EXPECT_EQ(completions, 1);

    // The setter passes the flag on to the sub-tools and the procedure's own getter still answers
    // false, so the flag has to be read from a sub-tool. The all-set flag below is not passed on.
    chain.procedure->m_IsToolInUse(true);
    EXPECT_TRUE(chain.first->m_IsToolInUse && chain.second->m_IsToolInUse);
    EXPECT_FALSE(chain.procedure->m_IsToolInUse());
    chain.procedure->isAllSet(true);
    EXPECT_FALSE(chain.first->isAllSet);
}

// The in-level controller over a scene of eleven procedure slots; the probe tools stand in the
// slots a test asks for, the others hold empty procedures.
struct Stage
{
    std::vector<std::string> log;
    GameplayController* gameplay = nullptr;
    GameplayWorldRefs* world = nullptr;
    // The braces give ToolTypeCount null entries, not a list of two, because a size_t cannot
    // convert to a ProbeTool pointer. Slots without a probe stay null, so a test may index only
    // the types it asked for.
    std::vector<ProbeTool*> tools{size_t(ToolTypeCount), nullptr};

    explicit Stage(std::vector<ToolType> withTools)
    {
        engine::GameObject* root = engine::GameObject::Create("Gameplay");
        world = root->AddComponent<GameplayWorldRefs>();
        gameplay = root->AddComponent<GameplayController>();
        gameplay->m_GameplayWorldRefs = world;
        for (int i = 0; i < ToolTypeCount; ++i)
        {
            engine::GameObject* slot = engine::GameObject::Create(std::string(ToolTypeName(ToolType(i))), root->GetTransform());
            auto* procedure = slot->AddComponent<NormalProcedure>();
            procedure->m_ToolType = ToolType(i);
            // Slots are added in enum order, empty ones too, so that a ToolType's value is also
            // its index in this list. Skipping a slot would shift the ones after it.
            world->m_Tools.emplace_back(procedure);
            if (std::find(withTools.begin(), withTools.end(), ToolType(i)) == withTools.end())
                continue;
            // The number is the zero-based enum value, so Tool5 appears in the log as "tool4" and
            // Tool10 as "tool9".
            engine::GameObject* toolObject = engine::GameObject::Create("tool" + std::to_string(i), slot->GetTransform());
            ProbeTool* tool = toolObject->AddComponent<ProbeTool>();
            tool->log = &log;
            tool->m_Tool = engine::GameObject::Create("part", toolObject->GetTransform())->GetTransform();
            // The start point hangs from the root and not from the tool, so moving the tool object
            // does not carry its target along.
            tool->m_StartPoint = engine::GameObject::Create("start", root->GetTransform())->GetTransform();
            tool->m_StartPoint->SetPosition(Vector3(1.f, 0.5f, 3.f));
            procedure->m_Tool = tool;
            tools[size_t(i)] = tool;
        }
        auto level = std::make_shared<LevelData>();
        level->m_Tools = withTools;
        gameplay->m_LevelData = level;
        // Comes last, once the world refs, the slots and the level are all in place.
        gameplay->Initialize();
    }
};

TEST(GameplayController, ShowingAToolRunsItsStatusChangeFirstAndItsDelayedCallsAtTheSlideIn)
{
    engine::TestWorld world;
    Stage stage({ToolType::Tool5});
    ProbeTool* tool = stage.tools[size_t(ToolType::Tool5)];
    tool->delayedCallOnShow = true;
    std::vector<ToolType> shown;
    stage.gameplay->OnToolShownReport.Add([&](ToolType t) { shown.push_back(t); });
    stage.log.clear();

    stage.gameplay->LoadFirstTool();
    world.StepSeconds(0.45f);
    // The report falls between 0.45 s and 0.55 s after the call.
    EXPECT_TRUE(shown.empty());
    world.StepSeconds(0.1f);
    ASSERT_EQ(shown, std::vector<ToolType>{ToolType::Tool5});
    // The delayed call the tool started in its status change was completed when it slid in.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"tool4 on", "tool4 delayed call"}));
    EXPECT_TRUE(tool->GetGameObject()->ActiveInHierarchy());
    // Being shown and being ready are separate moments: at 0.55 s the tool is active but not yet
    // set, and by 0.8 s it is set, with its part at the start point.
    EXPECT_FALSE(tool->isAllSet);
    world.StepSeconds(0.25f);
    EXPECT_TRUE(tool->isAllSet);
    EXPECT_EQ(tool->m_Tool->Position(), Vector3(1.f, 0.5f, 3.f));
    EXPECT_EQ(stage.gameplay->CurrentTool(), stage.world->m_Tools[size_t(ToolType::Tool5)].Get());
}

TEST(GameplayController, ALevelNamingAToolWithoutProcedureStopsWithItsName)
{
    engine::TestWorld world;
    Stage stage({});
    // Drops the last slot, which is the one for Tool11.
    stage.world->m_Tools.pop_back();
    try
    {
        stage.gameplay->ShowTool(ToolType::Tool11);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Tool11 not found");
    }
}

TEST(GameplayController, ACompletionDuringShowToolIsHandledOnTheToolJustShown)
{
    engine::TestWorld world;
    Stage stage({ToolType::Tool1, ToolType::Tool5});
    stage.tools[size_t(ToolType::Tool1)]->completeOnShow = true;
    std::vector<ToolType> completed, shown;
    stage.gameplay->OnToolCompletedReport.Add([&](ToolType t) { completed.push_back(t); });
    stage.gameplay->OnToolShownReport.Add([&](ToolType t) { shown.push_back(t); });

    stage.gameplay->ShowTool(0);
    // The finishing step ran after ShowTool: on Tool1, with the index moved on to Tool5.
    EXPECT_EQ(completed, std::vector<ToolType>{ToolType::Tool1});
    // The index and the current tool differ during a hand-over: the index already names the next
    // tool, while CurrentTool stays on the finished one until the next is shown.
    EXPECT_EQ(stage.gameplay->currentToolIndex, 1);
    EXPECT_EQ(stage.gameplay->CurrentTool(), stage.world->m_Tools[size_t(ToolType::Tool1)].Get());
    world.StepSeconds(1.6f);
    EXPECT_EQ(shown, (std::vector<ToolType>{ToolType::Tool1, ToolType::Tool5}));
    EXPECT_EQ(stage.gameplay->CurrentTool(), stage.world->m_Tools[size_t(ToolType::Tool5)].Get());
    // The first tool was hidden: its status went off after rising away.
    EXPECT_FALSE(stage.tools[size_t(ToolType::Tool1)]->GetGameObject()->ActiveSelf());
}

TEST(GameplayController, OneHandOverWhenNextAndTheCompletionComeTogetherAndTheLastToolEndsTheLevel)
{
    engine::TestWorld world;
    Stage stage({ToolType::Tool10, ToolType::Tool11});
    int levelsDone = 0, handOvers = 0;
    stage.gameplay->OnToolCompletedReport.Add([&](ToolType) { ++handOvers; });
    stage.gameplay->OnLevelToolsCompletedReport.Add([&] { ++levelsDone; });
    // The 0 is a position in the level's list and so means Tool10 here; the overload taking a
    // ToolType names the tool itself.
    stage.gameplay->ShowTool(0);
    stage.gameplay->EnableNextButton(false);
    EXPECT_TRUE(stage.gameplay->isNextOffered);
    stage.tools[size_t(ToolType::Tool10)]->Complete();
    stage.gameplay->NextButtonClicked();
    // Completion, Next and a second completion all arrive in the same frame, and only the first
    // hands over. Otherwise Tool11 would be skipped.
    stage.tools[size_t(ToolType::Tool10)]->Complete();
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(stage.gameplay->isNextOffered);
    world.StepSeconds(1.6f);
    // Tool11 may complete only after the step above has given the hand-over time to show it.
    stage.tools[size_t(ToolType::Tool11)]->Complete();
    EXPECT_EQ(handOvers, 2);
    // The last hand-over is reported at once, but the end of the level follows after a delay,
    // within 1.05 s.
    EXPECT_EQ(levelsDone, 0);
    world.StepSeconds(1.05f);
    EXPECT_EQ(levelsDone, 1);
    EXPECT_EQ(stage.gameplay->CurrentTool(), nullptr);
    // Progress after the last tool is ignored.
    int reports = 0;
    stage.gameplay->OnProgressReport.Add([&](ToolType, float, bool) { ++reports; });
    stage.gameplay->UpdateCurrentToolProgress(1.f, true);
    EXPECT_EQ(reports, 0);
}

TEST(GameplayController, EveryProcedureLoadsEveryLevelWithItsInUseFlagByIndex)
{
    engine::TestWorld world;
    Stage stage({ToolType::Tool5, ToolType::Tool10});
    // Removes what setting up the stage logged, so that only the loads remain to compare.
    stage.log.clear();
    stage.gameplay->LoadLevel();
    EXPECT_EQ(stage.log, (std::vector<std::string>{"tool4 load", "tool9 load"}));
    EXPECT_TRUE(stage.tools[size_t(ToolType::Tool5)]->m_IsToolInUse);
    stage.gameplay->m_LevelData->m_Tools = {ToolType::Tool5};
    stage.gameplay->LoadLevel();
    // Tool10 was in the first level's list and is missing from the second, so a reload has to
    // write the flag for unlisted tools too, not just set it for listed ones.
    EXPECT_FALSE(stage.tools[size_t(ToolType::Tool10)]->m_IsToolInUse);
}

} // namespace
