/*
 * Keeps one table of camera flags per tool type, which For reads and Set changes at run time. Both
 * go through Rows(), so a row set later is seen by the next lookup, while flags already returned
 * are copies and stay as they were.
 */
#include "game/character/camera/ToolCameraFlags.h"

#include "game/tools/blackheads/BlackheadsTweezer.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/framework/AbstractTool.h"
#include "game/tools/haircolor/HairColor.h"
#include "game/tools/lipbotox/LipBotox.h"
#include "game/tools/piercing/PiercingGun.h"

#include <typeinfo>
#include <unordered_map>

namespace
{
// The table is built on the first call, so it is ready even for a Set that runs during static
// initialization.
std::unordered_map<std::type_index, ToolCameraFlags>& Rows()
{
    // Each treatment that must not turn the rig adds its row here when it is written:
    // {typeid(FaceFixCharacterController), {false, false}}, {typeid(HairColor), {false, true}}.
    static std::unordered_map<std::type_index, ToolCameraFlags> rows{
        {std::type_index(typeid(FaceFixCharacterController)), {false, false}},
        {std::type_index(typeid(BlackheadsTweezer)), {false, false}},
        {std::type_index(typeid(LipBotox)), {false, false}},
        {std::type_index(typeid(PiercingGun)), {false, true}},
        {std::type_index(typeid(HairColor)), {false, true}},
    };
    return rows;
}
} // namespace

ToolCameraFlags ToolCameraFlags::For(const AbstractTool& tool)
{
    const auto& rows = Rows();
    // The match is on the exact type: a subclass of HairColor misses the {false, true} row and
    // gets the defaults, {true, false}.
    const auto it = rows.find(std::type_index(typeid(tool)));
    return it == rows.end() ? ToolCameraFlags{} : it->second;
}

void ToolCameraFlags::Set(std::type_index toolType, ToolCameraFlags flags)
{
    Rows()[toolType] = flags;
}
