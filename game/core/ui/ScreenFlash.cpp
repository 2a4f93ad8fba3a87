/*
 * A coroutine that tests the image again after every wait, since it can be destroyed in between,
 * and then ends quietly.
 */
#include "game/core/ui/ScreenFlash.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

engine::Routine ScreenFlash::Play(engine::Ref<engine::Image> flash, std::array<float, 3> alphas)
{
    if (!flash)
        co_return;
    flash->GetGameObject()->SetActive(true);
    for (const float alpha : alphas)
    {
        // Waiting first leaves the old alpha visible for one step, so three values make four
        // steps, 0.2 s in all.
        co_await engine::WaitSeconds(StepSeconds);
        if (!flash)
            co_return;
        engine::Color color = flash->GetColor();
        color.a = alpha;
        flash->SetColor(color);
    }
    co_await engine::WaitSeconds(StepSeconds);
    if (flash)
        flash->GetGameObject()->SetActive(false);
}
