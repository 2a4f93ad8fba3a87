/*
 * Shows the extra-words count and swings the counter sideways in a routine, keeping its handle so
 * that a new shake can stop the old one.
 */
#include "game/wordgame/board/ExtraWords.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace Lexicrest
{

void ExtraWords::SetNumExtraWordsFound(int value)
{
    if (extraWordsText)
        extraWordsText->SetText(std::to_string(value));
}

void ExtraWords::Shake()
{
    engine::RectTransform* rect = RectT();
    if (!rect)
        return;
    // A shake that interrupts another starts from where the counter rests, not from mid-swing.
    if (shake.IsRunning())
        StopRoutine(shake);
    else
        restX = rect->AnchoredPosition().x;
    shake = StartRoutine(ShakeSequence());
}

engine::Routine ExtraWords::ShakeSequence()
{
    // Each offset is taken from restX, not the current position: resting at 40, the counter visits
    // 50, 30, 50, 30 and 40 in 0.25 s.
    for (float offset : {10.f, -10.f, 10.f, -10.f, 0.f})
    {
        if (engine::RectTransform* rect = RectT())
            UIAnimation::PositionX(rect, restX + offset, 0.05f)->Play();
        co_await engine::WaitSeconds(0.05f);
    }
}

} // namespace Lexicrest
