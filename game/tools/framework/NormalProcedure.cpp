/*
 * Forwards calls to the one tool in the slot, looking the reference up anew each time. An empty
 * slot turns setters and calls into no-ops and makes both flags read false, since the flags live
 * in the tool alone.
 */
#include "game/tools/framework/NormalProcedure.h"

bool NormalProcedure::m_IsToolInUse() const
{
    const AbstractTool* tool = m_Tool.Get();
    return tool && tool->m_IsToolInUse;
}

void NormalProcedure::m_IsToolInUse(bool inUse)
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->m_IsToolInUse = inUse;
}

bool NormalProcedure::isAllSet() const
{
    const AbstractTool* tool = m_Tool.Get();
    return tool && tool->isAllSet;
}

void NormalProcedure::isAllSet(bool allSet)
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->isAllSet = allSet;
}

engine::Event<>& NormalProcedure::OnProcedureCompleted()
{
    AbstractTool* tool = m_Tool.Get();
    // A listener added while the slot is empty joins the fallback event and does not move to a
    // tool set later.
    return tool ? tool->OnToolCompleted() : m_OnProcedureCompleted;
}

void NormalProcedure::Initialize()
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->Initialize();
}

void NormalProcedure::LoadLevel(const LevelData& level)
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->LoadLevel(level);
}

void NormalProcedure::ResetTool()
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->ResetTool();
}

void NormalProcedure::OnToolStatusChanged(bool status)
{
    if (AbstractTool* tool = m_Tool.Get())
        tool->OnToolStatusChanged(status);
}
