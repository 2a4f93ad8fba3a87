#pragma once
#include "engine/object/Ref.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

// A procedure of exactly one tool. Everything forwards to the tool, and OnProcedureCompleted is
// the tool's own completion event: a listener of the procedure hears the tool directly, and the
// procedure's own event is never raised. A slot whose tool is not in the scene has no tool: it
// then does nothing and shows nothing.
class NormalProcedure : public AbstractProcedure
{
    ENGINE_COMPONENT(NormalProcedure)

public:
    AbstractTool* CurrentTool() const override { return m_Tool.Get(); }
    bool m_IsToolInUse() const override;
    void m_IsToolInUse(bool inUse) override;
    bool isAllSet() const override;
    void isAllSet(bool allSet) override;
    engine::Event<>& OnProcedureCompleted() override;
    void Initialize() override;
    void LoadLevel(const LevelData& level) override;
    void ResetTool() override;
    void OnToolStatusChanged(bool status) override;

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_Tool); }

    engine::Ref<AbstractTool> m_Tool;
};
