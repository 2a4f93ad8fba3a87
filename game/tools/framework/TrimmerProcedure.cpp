/*
 * Runs a list of sub-tools as a chain. OnToolStatusChanged starts it at index 0,
 * OnCurrentToolChanged subscribes to the current sub-tool and shows it, and OnSubToolCompleted
 * hides it and moves on until m_OnProcedureCompleted fires. Subscribing and unsubscribing both
 * find the sub-tool through m_CurrentToolIndex, so the index may change only after the old handler
 * is removed.
 */
#include "game/tools/framework/TrimmerProcedure.h"

#include "engine/object/GameObject.h"
#include "game/character/RemapList.h"

TrimmerProcedure::TrimmerProcedure(const TrimmerProcedure& other)
    : AbstractProcedure(other), m_Tools(other.m_Tools), m_CurrentToolIndex(other.m_CurrentToolIndex),
      m_isAllSet(other.m_isAllSet)
{
}

AbstractTool* TrimmerProcedure::CurrentTool() const
{
    if (m_Tools.empty())
        return nullptr;
    const int count = int(m_Tools.size());
    // The second modulo brings negative indexes into range: with 3 sub-tools, index 3 gives 0 and
    // index -1 gives 2.
    return m_Tools[size_t(((m_CurrentToolIndex % count) + count) % count)].Get();
}

void TrimmerProcedure::m_IsToolInUse(bool inUse)
{
    for (const engine::Ref<AbstractTool>& tool : m_Tools)
        if (AbstractTool* live = tool.Get())
            live->m_IsToolInUse = inUse;
}

void TrimmerProcedure::Initialize()
{
    for (const engine::Ref<AbstractTool>& tool : m_Tools)
        if (AbstractTool* live = tool.Get())
        {
            // Start hidden; OnCurrentToolChanged activates them one at a time.
            live->GetGameObject()->SetActive(false);
            live->Initialize();
        }
}

void TrimmerProcedure::LoadLevel(const LevelData& level)
{
    for (const engine::Ref<AbstractTool>& tool : m_Tools)
        if (AbstractTool* live = tool.Get())
            live->LoadLevel(level);
}

void TrimmerProcedure::ResetTool()
{
    for (const engine::Ref<AbstractTool>& tool : m_Tools)
        if (AbstractTool* live = tool.Get())
            live->ResetTool();
}

void TrimmerProcedure::OnToolStatusChanged(bool /*status*/)
{
    // A restart mid-chain lets go of the sub-tool it was waiting for, or that one's late
    // completion would be heard twice.
    if (AbstractTool* waiting = CurrentTool())
        waiting->OnToolCompleted().Remove(this, &TrimmerProcedure::OnSubToolCompleted);
    m_CurrentToolIndex = 0;
    OnCurrentToolChanged();
}

void TrimmerProcedure::OnCurrentToolChanged()
{
    AbstractTool* tool = CurrentTool();
    if (!tool)
        return;
    // The handler is added before the sub-tool is started, because one with nothing to do
    // completes inside that start and re-enters OnSubToolCompleted.
    tool->OnToolCompleted().Add(this, &TrimmerProcedure::OnSubToolCompleted);
    tool->GetGameObject()->SetActive(true);
    tool->OnToolStatusChanged(true);
}

void TrimmerProcedure::OnSubToolCompleted()
{
    AbstractTool* tool = CurrentTool();
    if (!tool)
        return;
    tool->OnToolCompleted().Remove(this, &TrimmerProcedure::OnSubToolCompleted);
    tool->OnToolStatusChanged(false);
    tool->GetGameObject()->SetActive(false);
    // With 2 sub-tools, 0 becomes 1 and shows the second; 1 becomes 2, which equals the size and
    // ends the chain.
    ++m_CurrentToolIndex;
    if (m_CurrentToolIndex < int(m_Tools.size()))
        OnCurrentToolChanged();
    else
        m_OnProcedureCompleted.Invoke();
}

void TrimmerProcedure::RemapReferences(const engine::ReferenceRemap& remap)
{
    RemapList(remap, m_Tools);
}
