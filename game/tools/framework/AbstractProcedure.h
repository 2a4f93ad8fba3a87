#pragma once
#include "engine/events/Event.h"
#include "engine/object/Behaviour.h"
#include "game/core/ToolType.h"

class AbstractTool;
class LevelData;

// The base of every procedure: one per treatment kind, holding the tool (or chain of tools)
// that carries the treatment out. The in-level controller finds a procedure by m_ToolType and
// drives it with the same calls as a tool; a listener of OnProcedureCompleted hears the end.
class AbstractProcedure : public engine::Behaviour
{
public:
    AbstractProcedure() = default;
    // A copy gets its own completion event, without listeners.
    AbstractProcedure(const AbstractProcedure& other) : engine::Behaviour(other), m_ToolType(other.m_ToolType) {}

    virtual AbstractTool* CurrentTool() const = 0;
    virtual bool m_IsToolInUse() const = 0;
    virtual void m_IsToolInUse(bool inUse) = 0;
    virtual bool isAllSet() const = 0;
    virtual void isAllSet(bool allSet) = 0;
    virtual engine::Event<>& OnProcedureCompleted() { return m_OnProcedureCompleted; }
    virtual void Initialize() = 0;
    virtual void LoadLevel(const LevelData& level) = 0;
    virtual void ResetTool() = 0;
    virtual void OnToolStatusChanged(bool status) = 0;

    ToolType m_ToolType = ToolType::Tool1;

protected:
    engine::Event<> m_OnProcedureCompleted;
};
