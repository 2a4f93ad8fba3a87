#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/core/ToolType.h"
#include "game/salon/ToolSkinData.h"

#include <memory>

class AbstractTool;
class GameplayWorldRefs;

// The in-level scene's tools, as an editor would have wired them: one procedure per ToolType in
// GameplayWorldRefs::m_Tools (at the index of its tool kind) and the DIY make-up slot, each with
// its tool, start point, look target and box. A slot whose tool has no kit yet gets a
// procedure without a tool. docs/tools.md says how to add a kit.
namespace ToolScene
{
// A procedure object named after its tool kind, holding one tool object.
template <class Procedure> struct SlotOf
{
    Procedure* procedure;
    engine::GameObject* toolObject;
};
using Slot = SlotOf<NormalProcedure>;
engine::GameObject* MakeSlotObjects(engine::Transform* container, ToolType type, const char* toolName,
                                    engine::GameObject*& toolObject);
template <class Procedure = NormalProcedure>
SlotOf<Procedure> MakeSlot(engine::Transform* container, ToolType type, const char* toolName)
{
    engine::GameObject* toolObject = nullptr;
    engine::GameObject* procedureObject = MakeSlotObjects(container, type, toolName, toolObject);
    auto* procedure = procedureObject->template AddComponent<Procedure>();
    procedure->m_ToolType = type;
    return {procedure, toolObject};
}
// The start point and look target of a tool, and the box its moving part may travel in.
void Place(AbstractTool& tool, const engine::Vector3& start, const engine::Vector3& look);

// Builds every procedure under `container` and fills `world`, whose level art the tools get.
// `skins` is the catalogue the skinned tools take their alternative looks' materials from.
void BuildProcedures(GameplayWorldRefs& world, engine::Transform* container, const ToolSkinData& skins);

// The kits, one per treatment; each returns the procedure it built under `container`.
NormalProcedure* BuildWaxStrip(engine::Transform* container);
NormalProcedure* BuildBlackheads(engine::Transform* container, const ToolSkinData& skins);
NormalProcedure* BuildLipBotox(engine::Transform* container);
NormalProcedure* BuildPiercing(engine::Transform* container);

// The depth of the hand-held tools' drag plane, in front of the face; the strips travel at the
// depth of the skin they go on, so that lining them up on screen lines them up on the face
// whichever way the camera has turned.
inline constexpr float ToolDepth = 4.6f;
inline constexpr float StripDepth = 5.28f;
} // namespace ToolScene
