#include "game/dayloop/photos/ScreenshotHandler.h"

#include "engine/render3d/Texture2D.h"

void ScreenshotHandler::TakeScreenshot(std::shared_ptr<engine::Texture2D> texture)
{
    myPictureTexture = std::move(texture);
    canTakeScreenshot = true;
}

void ScreenshotHandler::TakeScreenshot_Static(std::shared_ptr<engine::Texture2D> texture)
{
    if (ScreenshotHandler* live = instance.Get())
        live->TakeScreenshot(std::move(texture));
}
