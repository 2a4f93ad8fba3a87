#pragma once
// What the stage tests share: building the stage, the tool being shown and stepping until
// something has happened.
#include "engine/testing/TestWorld.h"
#include "game/content/stage/ToolStage.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/framework/AbstractProcedure.h"

#include <functional>
#include <utility>
#include <vector>

namespace stage_support
{
// Four minutes of play at most, as the stage's own run allows.
inline constexpr int kMaxFrames = 7200;

inline ToolStage* Play(std::vector<ToolType> tools, bool play = true, int customer = -1)
{
    ToolStageOptions options;
    options.tools = std::move(tools);
    options.play = play;
    options.customer = customer;
    return ToolStage::Build(options);
}

template <class T> T* Shown(ToolStage& stage, ToolType type)
{
    AbstractProcedure* procedure = stage.Gameplay().CurrentTool();
    return procedure && stage.Gameplay().CurrentToolType() == type ? dynamic_cast<T*>(procedure->CurrentTool()) : nullptr;
}

// Steps until `done` holds (checked after every frame); false when it never did.
inline bool StepUntil(engine::TestWorld& world, const std::function<bool()>& done, int maxFrames = kMaxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        world.Step();
        if (done())
            return true;
    }
    return false;
}
} // namespace stage_support
