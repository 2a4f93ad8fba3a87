/*
 * A checked cast passes the shape index on; an empty slot fails it too, so both cases only log a
 * warning.
 */
#include "game/tools/framework/EyeLinerProcedure.h"

#include "engine/log/Debug.h"
#include "game/tools/eyemakeup/EyeLiner.h"

void EyeLinerProcedure::OnEyeLinerChanged(int index)
{
    if (auto* liner = dynamic_cast<EyeLiner*>(m_Tool.Get()))
        liner->OnEyeLinerChanged(index);
    else
        engine::Debug::LogWarning("EyeLinerProcedure: its tool is no eyeliner; the shape choice is ignored");
}
