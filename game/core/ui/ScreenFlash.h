#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Ref.h"

#include <array>

namespace engine
{
class Image;
}

// The white flash of the screens: the image shown, its alpha set to each value 0.05 s apart,
// then hidden 0.05 s after the last. A behaviour starts it as its own routine.
class ScreenFlash
{
public:
    static constexpr float StepSeconds = 0.05f;
    static engine::Routine Play(engine::Ref<engine::Image> flash, std::array<float, 3> alphas);
};
