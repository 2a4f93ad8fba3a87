#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/assets/EyebrowLevelsRefs.h"

#include <memory>

// The level art asset, built by code: the eyebrow templates (each built when first asked for)
// under a holder kept across scene loads, and every paint target and colour table (drawn once
// per process and shared).
class LevelArt
{
public:
    struct Built
    {
        std::shared_ptr<EyebrowLevelsRefs> refs;
        engine::Ref<engine::GameObject> holder;
    };

    // In the current engine: the templates made anew, the textures shared.
    static Built Build();
};
