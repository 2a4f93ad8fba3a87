#pragma once
#include "game/core/ui/BaseUIScreen.h"

// The gallery of saved customer pictures, opened from the lobby; the feed comes with the gallery.
class GalleryView : public BaseUIScreen
{
    ENGINE_COMPONENT(GalleryView)
};
