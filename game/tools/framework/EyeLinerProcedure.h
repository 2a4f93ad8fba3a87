#pragma once
#include "game/tools/framework/NormalProcedure.h"

// The eyeliner's procedure: a one-tool procedure that also takes the HUD's choice of liner
// shape and hands it to its EyeLiner.
class EyeLinerProcedure : public NormalProcedure
{
    ENGINE_COMPONENT(EyeLinerProcedure)

public:
    // `index` counts the HUD list's shapes from 0.
    void OnEyeLinerChanged(int index);
};
