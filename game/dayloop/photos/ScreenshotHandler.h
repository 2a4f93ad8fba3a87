#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine
{
class Texture2D;
}

// The gallery's photo saver. It holds the last level's gallery picture; writing the pictures
// of VIP customers and of customers given an accessory comes with the gallery.
class ScreenshotHandler : public engine::Behaviour
{
    ENGINE_COMPONENT(ScreenshotHandler)
public:
    void Awake() override { instance = this; }

    // The picture becomes the waiting one, replacing any picture still waiting.
    void TakeScreenshot(std::shared_ptr<engine::Texture2D> texture);
    static void TakeScreenshot_Static(std::shared_ptr<engine::Texture2D> texture);

    static inline engine::Ref<ScreenshotHandler> instance;
    bool canTakeScreenshot = false;
    std::shared_ptr<engine::Texture2D> myPictureTexture;
};
