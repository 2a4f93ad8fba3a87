#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/salon/ToolName.h"
#include "game/salon/ToolSkinData.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Text;
}
class ToolSkinRackPosition;

// The picker's scene references: the family title the cabinet picking sets.
struct ToolSkinsViewRef
{
    engine::Ref<engine::Text> headerText;
};

// The skin picker of the tools cabinet: one family's skins on a row of skin slots (the trimmer
// family's tweezer skins on a second row), each with its model, name, lock and active marker.
// It also holds the live catalogue: the authored asset at first, replaced at start-up by the
// game manager's copy, which every reader and writer then shares.
class ToolSkinView : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolSkinView)

public:
    // Grow-in of slot i: 0.2 + 0.05 x i seconds; the close shrinks every slot in 0.2 s.
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float GrowStep = 0.05f;
    static constexpr float CloseSeconds = 0.2f;

    void PopulateToolSkins(ToolName toolName);
    void PopulateSubToolSkins(ToolName toolName);
    // Shrinks the slots, then (0.2 s of real time later) hides them, removes their models and
    // calls `callback`.
    void ResetView(std::function<void()> callback);
    void DeselectAllSkins(bool subTool);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    ToolSkinsViewRef skinsViewRefs;
    engine::Ref<engine::GameObject> toolSkins;
    std::shared_ptr<ToolSkinData> toolSkinDataObject;
    std::vector<engine::Ref<ToolSkinRackPosition>> toolSkinPositions;
    std::vector<engine::Ref<ToolSkinRackPosition>> subtoolSkinPositions;

private:
    void Populate(std::vector<ToolSkin>& skins, const std::vector<engine::Ref<ToolSkinRackPosition>>& row,
                  const char* rowName);
    engine::Routine CloseAfterShrink(std::function<void()> callback);
};
