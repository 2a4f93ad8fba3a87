/*
 * Drives the two counters and the coin flight. In a flight the children of the coin container are
 * the coins: each runs its own sequence of burst, travel and landing, and each landing adds a
 * rounded step to the cash counter. A separate timer on this component then writes the exact
 * amount and marks the flight as over. Starting a flight first stops the one in progress, so
 * positions and scales are read from coins at rest.
 */
#include "game/dayloop/ui/CashAnimation.h"

#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/TweenExt.h"

#include <cmath>
#include <cstdlib>

using engine::Vector3;

void CashAnimation::Awake()
{
    if (m_DiamondBar)
        m_DiamondBar->SetActive(GameConst::IsDiamondUpgradesMetaFile);
}

void CashAnimation::UpdateCoins(int amount)
{
    lastCashAmount = amount;
    if (m_CashText)
        m_CashText->SetText(std::to_string(amount));
}

void CashAnimation::UpdateDiamonds(int amount, bool forceUpdate)
{
    // Without a text there is nothing to count on, so the amount is recorded at once in that case
    // too.
    if (lastDiamondsAmount == -1 || forceUpdate || !m_DiamondsText)
    {
        ShowDiamonds(amount);
        return;
    }
    engine::Tweens::Kill(m_DiamondsText.Get());
    // Going from 100 to 150 takes 0.5 s; the absolute value gives a drop of 50 the same time.
    const float seconds = float(std::abs(amount - lastDiamondsAmount)) * 0.01f;
    TweenExt::DOFloat(m_DiamondsText.Get(), float(lastDiamondsAmount), float(amount), seconds,
                      [this](float value) {
                          if (m_DiamondsText)
                              m_DiamondsText->SetText(std::to_string(int(value)));
                      })
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, amount] { ShowDiamonds(amount); });
}

void CashAnimation::ShowDiamonds(int amount)
{
    lastDiamondsAmount = amount;
    if (m_DiamondsText)
        m_DiamondsText->SetText(std::to_string(amount));
    if (engine::Transform* icon = m_DiamondIcon.Get())
    {
        // Ending the earlier punch and returning to scale 1 keeps quick updates from starting a
        // punch on an icon that is already swollen.
        engine::Tweens::Kill(icon);
        icon->SetLocalScale(Vector3(1.f));
        engine::DOPunchScale(*icon, Vector3(0.01f), 0.06f, 1, 0.f).SetEase(engine::Ease::Linear);
    }
}

void CashAnimation::StopFlight()
{
    // Comes before the early return, so the pending timer is dropped even when there are no coins
    // to put back.
    engine::Tweens::Kill(this);
    engine::Transform* coins = m_CoinsContainer.Get();
    if (!m_Flying || !coins)
        return;
    for (int i = 0; i < coins->ChildCount(); ++i)
    {
        engine::Transform* coin = coins->GetChild(i);
        engine::Tweens::Kill(coin);
        coin->SetLocalPosition(m_CoinRest);
        if (size_t(i) < m_CoinScales.size())
            coin->SetLocalScale(m_CoinScales[size_t(i)]);
        coin->GetGameObject()->SetActive(false);
    }
    m_Flying = false;
}

void CashAnimation::AnimateCoins(const engine::GameObject* originObject, int amount)
{
    StopFlight();
    engine::Transform* coins = m_CoinsContainer.Get();
    const int count = coins ? coins->ChildCount() : 0;
    if (count == 0)
    {
        UpdateCoins(amount);
        return;
    }
    // Rounded down: from 100 to 205 with 10 coins the step is 10, the landings reach 200 and the
    // closing timer sets 205. A fall of 5 gives a step of -1, so the count dips to 10 below before
    // the timer corrects it.
    const int step = int(std::floor(double(amount - lastCashAmount) / double(count)));
    if (m_CoinScales.size() != size_t(count))
    {
        m_CoinScales.clear();
        for (int i = 0; i < count; ++i)
            m_CoinScales.push_back(coins->GetChild(i)->LocalScale());
    }
    // The first coin's place serves as the rest position of them all. It must be read after
    // StopFlight, or it could be a point in mid-flight.
    const Vector3 p0 = coins->GetChild(0)->LocalPosition();
    m_CoinRest = p0;
    // The burst starts where the button is on screen, whatever its parent.
    if (originObject)
        coins->SetPosition(originObject->GetTransform()->Position());
    m_Flying = true;

    for (int i = 0; i < count; ++i)
    {
        engine::Transform* coin = coins->GetChild(i);
        // Together with the 0.2 s burst a coin lands after 0.95 to 1.5 s. The upper end equals
        // FlightSeconds, so a longer range here needs a longer timer too.
        const float duration = engine::Random::Range(0.75f, 1.3f);
        coin->GetGameObject()->SetActive(true);
        const Vector3 scale = m_CoinScales[size_t(i)];
        coin->SetLocalScale(Vector3(0.f));
        coin->SetLocalPosition(p0);
        const Vector3 burst(engine::Random::Range(p0.x - 125.f, p0.x + 150.f),
                            engine::Random::Range(p0.y - 25.f, p0.y + 25.f), p0.z);
        // Only x and y come from the icon; the coin keeps its own depth. Without an icon it flies
        // back to where it started.
        Vector3 landing = coin->Position();
        if (const engine::Transform* icon = m_CashIcon.Get())
            landing = Vector3(icon->Position().x, icon->Position().y, landing.z);
        const engine::Ref<engine::Transform> weak(coin);
        engine::Tweens::Sequence()
            .Append(engine::DOLocalMove(*coin, burst, 0.2f).SetEase(engine::Ease::Linear))
            .Join(engine::DOScale(*coin, scale, 0.2f).SetEase(engine::Ease::Linear))
            .Append(engine::DOMove(*coin, landing, duration).SetEase(engine::Ease::Linear))
            .OnComplete([this, weak, p0, step] {
                if (engine::Transform* landed = weak.Get())
                {
                    landed->GetGameObject()->SetActive(false);
                    landed->SetLocalPosition(p0);
                }
                HapticsController::LowHapticImpact();
                if (engine::Transform* icon = m_CashIcon.Get())
                {
                    engine::Tweens::Kill(icon);
                    icon->SetLocalScale(Vector3(1.f));
                    engine::DOPunchScale(*icon, Vector3(0.2f), 0.1f, 1, 1.f).SetEase(engine::Ease::Linear);
                }
                // UpdateCoins stores what it shows, so each landing builds on the one before it.
                UpdateCoins(lastCashAmount + step);
            });
    }
    TweenExt::DOInvoke(this, FlightSeconds, [this, amount] {
        m_Flying = false;
        UpdateCoins(amount);
    });
}

void CashAnimation::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_CashText);
    remap(m_DiamondsText);
    remap(m_DiamondBar);
    remap(m_CoinsContainer);
    remap(m_CashIcon);
    remap(m_DiamondIcon);
    remap(m_CashBar);
}
