#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/BeardHairMono.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/tools/trimmers/BeardTrimmer.h"
#include "tests/game/tools/StageSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

namespace
{
using engine::Vector2;
using engine::Vector3;
using stage_support::StepUntil;

// Beard space is life-size: 4 cm apart is well over the clipper's width on the man's chin.
constexpr float kApart = 0.04f;

// A man on the stage whose beard is replaced by groups of strands, each group on one spot of
// his chin: the test's finger holds the beard trimmer over a spot to cut that group.
class BeardStage
{
public:
    explicit BeardStage(const std::vector<int>& groups) : world(5)
    {
        stage = stage_support::Play({ToolType::Tool1}, false, 6);
        trimmer = static_cast<BeardTrimmer*>(
            static_cast<TrimmerProcedure*>(stage->Gameplay().FindProcedureObject(ToolType::Tool1))->m_Tools[1].Get());
        EXPECT_TRUE(StepUntil(world, [&] { return trimmer->isAllSet; }, 120));
        auto* man = static_cast<MaleCharacterControls*>(stage->Customer());
        CharacterBeard& beard = *man->m_Beard;
        // Spots across the chin, the first nearest the clipper's rest and each far enough from
        // the others (and from the way between the first two) that the clipper takes one alone.
        const std::vector<BeardHair>& style = man->m_Styles->m_TrimmerStyles.front()->m_Hairs;
        const Vector3 rest = beard.GetTransform()->InverseTransformPoint(trimmer->m_Tool->Position());
        auto flat = [](const Vector3& v) { return Vector2(v.x, v.y); };
        std::vector<BeardHair> spots{*std::min_element(style.begin(), style.end(), [&](const BeardHair& a, const BeardHair& b) {
            return glm::length(flat(a.position - rest)) < glm::length(flat(b.position - rest));
        })};
        auto clearOf = [&](const BeardHair& hair) {
            for (const BeardHair& spot : spots)
                if (glm::length(flat(spot.position - hair.position)) < kApart)
                    return false;
            if (spots.size() == 2)
            {
                const Vector2 a = flat(spots[0].position), b = flat(spots[1].position), p = flat(hair.position);
                const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
                return glm::length(p - (a + (b - a) * t)) > kApart;
            }
            return true;
        };
        for (const BeardHair& hair : style)
            if (spots.size() < groups.size() && clearOf(hair))
                spots.push_back(hair);
        std::vector<BeardHair> hairs;
        for (size_t g = 0; g < groups.size(); ++g)
            hairs.insert(hairs.end(), size_t(groups[g]), spots[g]);
        engine::Object::DestroyImmediate(beard.m_BeardContainer->GetGameObject());
        beard.GenerateBeard(hairs);
        trimmer->LoadLevel(*stage->Gameplay().m_LevelData);
        for (const engine::Ref<engine::BoxCollider>& strand : trimmer->m_TotalExtraBeardHairs)
            strand->SetEnabled(true);
        for (const BeardHair& spot : spots)
            spotsInWorld.push_back(beard.GetTransform()->TransformPoint(spot.position));
        stage->Gameplay().OnProgressReport.Add([this](ToolType, float progress, bool complete) {
            reports.push_back({int(engine::Time::FrameCount()), progress, complete});
        });
    }

    // Holds the clipper over a spot (its cutting line meeting the chin there) and lifts once
    // `done` holds.
    bool CutAt(size_t spot, const std::function<bool()>& done)
    {
        engine::TouchScript& finger = stage->Finger();
        finger.Press(stage->View().Screen(*trimmer->m_Tool));
        const Vector3 target = spotsInWorld[spot];
        const bool cut = StepUntil(world, [&] {
            const engine::Transform& tool = *trimmer->m_Tool;
            const Vector3 forward = tool.Forward();
            const Vector3 reach = tool.Position() + forward * ((target.z - tool.Position().z) / forward.z);
            const Vector2 error = Vector2(stage->View().Screen(target)) - Vector2(stage->View().Screen(reach));
            const float gain = 0.0025f * stage->View().PixelsPerUnit();
            Vector2 move = error * (0.35f / gain);
            if (glm::length(move) > 40.f)
                move *= 40.f / glm::length(move);
            finger.Clear();
            finger.MoveBy(move, 41.f);
            return done();
        }, 600);
        finger.Clear();
        finger.Release();
        world.Step(2);
        return cut;
    }

    int Falling() const
    {
        int falling = 0;
        for (const engine::Ref<engine::BoxCollider>& strand : trimmer->m_TotalExtraBeardHairs)
            if (strand)
                if (const BeardHairMono* hair = strand->GetGameObject()->GetComponentInParent<BeardHairMono>(true); hair && hair->isfalling)
                    ++falling;
        return falling;
    }

    struct Report
    {
        int frame;
        float progress;
        bool complete;
    };

    engine::TestWorld world;
    ToolStage* stage = nullptr;
    BeardTrimmer* trimmer = nullptr;
    std::vector<Vector3> spotsInWorld;
    std::vector<Report> reports;
};

// The count pauses a frame after the strands at index 0, 500, 1000...: one strand and 500 take
// as many frames, 501 one more. A cut strand counts until it is gone, so the first count finds
// nothing done; once it has fallen away a count runs again by itself.
TEST(BeardTrimmer, TheCountPausesEveryFiveHundredStrands)
{
    int frames[3] = {0, 0, 0};
    const int sizes[3] = {1, 500, 501};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(sizes[i]);
        BeardStage beard(sizes[i] == 1 ? std::vector<int>{1} : std::vector<int>{1, sizes[i] - 1});
        int cutFrame = -1;
        ASSERT_TRUE(beard.CutAt(0, [&] {
            if (cutFrame < 0 && beard.Falling() > 0)
                cutFrame = int(engine::Time::FrameCount());
            return cutFrame >= 0;
        }));
        ASSERT_TRUE(StepUntil(beard.world, [&] { return !beard.reports.empty(); }, 60));
        frames[i] = beard.reports.front().frame - cutFrame;
        EXPECT_FLOAT_EQ(beard.reports.front().progress, 0.f) << "the falling strand still counts";
        if (sizes[i] == 1)
        {
            // No further contact: the count after the strand is gone completes the beard.
            ASSERT_TRUE(StepUntil(beard.world, [&] { return beard.stage->Done(); }, 200));
            EXPECT_TRUE(beard.reports.back().complete);
        }
    }
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

// 48 of 50 strands gone is 96 %: no completion; one more makes 98 %: the beard completes and the
// last strand is cleared with it.
TEST(BeardTrimmer, CompletesAtNinetyEightPercentAndClearsTheRest)
{
    BeardStage beard({48, 1, 1});
    ASSERT_TRUE(beard.CutAt(0, [&] { return beard.Falling() == 48; }));
    // Lifted, the count runs again once the cut strands are gone.
    ASSERT_TRUE(StepUntil(beard.world, [&] { return !beard.reports.empty() && beard.reports.back().progress > 0.9f; }, 200));
    EXPECT_NEAR(beard.reports.back().progress, 0.96f, 1e-5f);
    EXPECT_FALSE(beard.reports.back().complete);
    ASSERT_TRUE(beard.CutAt(1, [&] { return beard.Falling() == 1; }));
    ASSERT_TRUE(StepUntil(beard.world, [&] { return beard.stage->Done(); }, 200));
    EXPECT_NEAR(beard.reports.back().progress, 0.98f, 1e-5f);
    EXPECT_TRUE(beard.reports.back().complete);
    EXPECT_TRUE(beard.trimmer->isComplete);
    for (const engine::Ref<engine::BoxCollider>& strand : beard.trimmer->m_TotalExtraBeardHairs)
        EXPECT_FALSE(strand) << "the strand left standing goes with the completion";
}
} // namespace
