#pragma once
#include "game/core/ui/BaseUIScreen.h"

// The rating prompt. The game manager decides when it may open (the stored "RatingMenu");
// the prompt itself, with its store link, comes with the settings screens, so it shows nothing.
class RateUsView : public BaseUIScreen
{
    ENGINE_COMPONENT(RateUsView)
};
