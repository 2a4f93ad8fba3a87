#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

class GameplayWorldRefs;

// A trimmer procedure whose tool is a plain transform that moves when told to: the head
// controls watch it after a wrong move. The review aid and the tests use it in the Tool1 slot of
// the scene's tools while no real trimmer is there.
class ReviewTrimmerTool : public AbstractTool
{
    ENGINE_COMPONENT(ReviewTrimmerTool)

public:
    void Initialize() override {}
    void LoadLevel(const LevelData& /*level*/) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool /*status*/) override {}
};

class ReviewTrimmer : public AbstractProcedure
{
    ENGINE_COMPONENT(ReviewTrimmer)

public:
    // The procedure, its tool and the tool's moving part, put in the Tool1 slot of `world`.
    static ReviewTrimmer* Build(GameplayWorldRefs& world);

    AbstractTool* CurrentTool() const override { return tool.Get(); }
    bool m_IsToolInUse() const override { return inUse; }
    void m_IsToolInUse(bool use) override { inUse = use; }
    bool isAllSet() const override { return allSet; }
    void isAllSet(bool set) override { allSet = set; }
    void Initialize() override {}
    void LoadLevel(const LevelData& /*level*/) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool /*status*/) override {}
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(tool); }

    // Moves the tool's part by `offset` in world units.
    void MoveTool(const engine::Vector3& offset);

    engine::Ref<ReviewTrimmerTool> tool;
    bool inUse = false;
    bool allSet = false;
};
