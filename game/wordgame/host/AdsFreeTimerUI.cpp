/*
 * Shows, runs and hides the countdown badge for ads-free time. CheckForAdsTimer reads the stored
 * seconds and shows or hides the badge; showing it starts a routine that updates the text and the
 * stored value each frame until time runs out. The shown flag keeps the slides and the routine
 * from being started twice.
 */
#include "game/wordgame/host/AdsFreeTimerUI.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"

#include <cmath>
#include <cstdio>

void AdsFreeTimerUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(uiContainer);
    remap(timerText);
    remap(m_GameData);
}

std::string AdsFreeTimerUI::Format(float seconds)
{
    // 59.5 becomes 60 and prints as "01:00". The last step can fall just below zero: -0.01 still
    // rounds to 0 and prints "00:00".
    const int whole = int(std::floor(seconds + 0.5f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void AdsFreeTimerUI::CheckForAdsTimer()
{
    if (!m_GameData)
        if (const GameManager* manager = engine::FindObjectOfType<GameManager>())
            m_GameData = manager->m_GameData;
    if (m_GameData && m_GameData->EarnedAdsFreeTime() > 0)
        ShowTimer();
    else
        HideTimer();
}

void AdsFreeTimerUI::ShowTimer()
{
    if (isTimerShown || !m_GameData)
        return;
    isTimerShown = true;
    if (uiContainer)
    {
        uiContainer->GetGameObject()->SetActive(true);
        // A slide-out still running would otherwise pull the badge away again.
        engine::Tweens::Kill(uiContainer.Get());
        uiContainer->SetAnchoredPosition({HiddenX, 0.f});
        engine::DOAnchorPos(*uiContainer, {0.f, 0.f}, SlideSeconds);
    }
    timerCountdown = StartRoutine(Countdown(float(m_GameData->EarnedAdsFreeTime())));
}

void AdsFreeTimerUI::HideTimer()
{
    if (!isTimerShown)
        return;
    isTimerShown = false;
    StopRoutine(timerCountdown);
    SlideOut();
}

void AdsFreeTimerUI::SlideOut()
{
    if (!uiContainer)
        return;
    engine::Tweens::Kill(uiContainer.Get());
    uiContainer->SetAnchoredPosition({0.f, 0.f});
    engine::Ref<engine::RectTransform> badge = uiContainer;
    // The callback holds a reference to the badge and tests it, since the badge may be gone when
    // the slide ends.
    engine::DOAnchorPos(*uiContainer, {HiddenX, 0.f}, SlideSeconds).OnComplete([badge] {
        if (badge)
            badge->GetGameObject()->SetActive(false);
    });
}

engine::Routine AdsFreeTimerUI::Countdown(float seconds)
{
    // The first step is taken on the frame the countdown starts.
    for (;;)
    {
        seconds -= engine::Time::DeltaTime();
        if (timerText)
            timerText->SetText(Format(seconds));
        // The stored value drops the fraction while the text rounds: 59.8 is stored as 59 but
        // shown as "01:00".
        if (m_GameData)
            m_GameData->SetAdsFreeTime(int(seconds));
        if (!(seconds > 0.f))
        {
            // Done here and not through HideTimer, which would stop the routine that is still
            // running.
            isTimerShown = false;
            SlideOut();
            co_return;
        }
        co_await engine::NextFrame();
    }
}
