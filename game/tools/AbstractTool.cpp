/*
 * Copies a tool field by field and remaps its scene references. The list leaves out
 * m_OnToolCompleted, which therefore starts without listeners; a field added to the class must be
 * added here too, or copies get its default.
 */
#include "game/tools/AbstractTool.h"

AbstractTool::AbstractTool(const AbstractTool& other)
    : engine::Behaviour(other), m_EyebrowLevelsRefs(other.m_EyebrowLevelsRefs), m_StartPoint(other.m_StartPoint),
      m_LookTarget(other.m_LookTarget), m_Tool(other.m_Tool), m_GoldenTrailParticle(other.m_GoldenTrailParticle),
      movementLimit(other.movementLimit), centerOffsetPositive(other.centerOffsetPositive),
      centerOffsetNegative(other.centerOffsetNegative), m_DragMovement(other.m_DragMovement),
      isAllSet(other.isAllSet), m_IsToolInUse(other.m_IsToolInUse), toolHasControl(other.toolHasControl)
{
}

void AbstractTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_StartPoint);
    remap(m_LookTarget);
    remap(m_Tool);
    remap(m_GoldenTrailParticle);
}
