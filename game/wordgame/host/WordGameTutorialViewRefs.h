#pragma once
#include "game/core/ui/BaseUIScreenRefs.h"

// The word-game help request's scene references, under the interface root.
class WordGameTutorialViewRefs : public BaseUIScreenRefs
{
    ENGINE_COMPONENT(WordGameTutorialViewRefs)
};
