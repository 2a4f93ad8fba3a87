#pragma once
#include "engine/object/Ref.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <vector>

// A procedure that chains sub-tools in array order: each is shown when the one before it has
// completed, and the procedure completes after the last. A sub-tool with nothing to do in the
// level completes right when it is shown, so one chain serves the eyebrows and the beard.
// Note: after the last sub-tool CurrentTool wraps to the first one, which the controller hides.
class TrimmerProcedure : public AbstractProcedure
{
    ENGINE_COMPONENT(TrimmerProcedure)

public:
    TrimmerProcedure() = default;
    TrimmerProcedure(const TrimmerProcedure& other);

    // The sub-tool at m_CurrentToolIndex modulo their count; none without sub-tools.
    AbstractTool* CurrentTool() const override;
    // Always false: the flag lives on the sub-tools, and writing sets every one of them.
    bool m_IsToolInUse() const override { return false; }
    void m_IsToolInUse(bool inUse) override;
    bool isAllSet() const override { return m_isAllSet; }
    void isAllSet(bool allSet) override { m_isAllSet = allSet; }
    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    // Whatever the flag, restarts the chain at the first sub-tool.
    void OnToolStatusChanged(bool status) override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::vector<engine::Ref<AbstractTool>> m_Tools;
    int m_CurrentToolIndex = 0;

private:
    void OnCurrentToolChanged();
    void OnSubToolCompleted();

    bool m_isAllSet = false;
};
