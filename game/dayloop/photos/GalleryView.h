#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class GalleryController;

// The gallery of saved customer pictures, opened from the lobby. Its feed lives in the
// controller on the shown part, which loads the pictures each time it is shown.
class GalleryView : public BaseUIScreen
{
    ENGINE_COMPONENT(GalleryView)
public:
    void ShowGallery();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GalleryController> m_Refs;
};
