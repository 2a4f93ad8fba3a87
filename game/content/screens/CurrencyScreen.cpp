/*
 * Builds the cash and diamond counters in the interface root's top right corner and hands their
 * parts to one CashAnimation. BuildCurrency makes the tree once and returns the component; nothing
 * here changes an amount or moves a coin. Coin serves both the counter's icon and the coins kept
 * for a flight, while Diamond draws the gem of the second counter.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/dayloop/ui/CashAnimation.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kCoinEdge(0.85f, 0.58f, 0.12f, 1.f);
const Color kDiamond(0.45f, 0.82f, 1.f, 1.f);
constexpr int kCoins = 10;

// A gold coin with its rim and a dollar sign.
RectTransform* Coin(RectTransform* parent, const std::string& name, Vector2 position, float size, const Shapes& shapes)
{
    RectTransform* coin = Place(parent, name, {0.5f, 0.5f}, position, {size, size});
    UIBuild::Rounded(coin, kCoinEdge, shapes.pill);
    UIBuild::Rounded(UIBuild::Stretch("Face", coin, size * 0.1f), kGold, shapes.pill);
    // The letter size is cut to a whole number: the 84-unit icon gets a sign of 52, a 70-unit
    // flight coin one of 43.
    Caption(coin, "Sign", {0.5f, 0.5f}, {0.f, 0.f}, {size, size}, "$", int(size * 0.62f), Color(0.6f, 0.38f, 0.05f, 1.f));
    PassPointers(coin);
    return coin;
}

// A cut gem: a square turned on its corner with a lighter facet.
RectTransform* Diamond(RectTransform* parent, Vector2 position, float size)
{
    RectTransform* gem = Place(parent, "DiamondIcon", {0.f, 0.5f}, position, {size, size});
    // Turned by 45 degrees, a square reaches 1.41 times its side across, so 0.7 keeps the gem
    // inside its rect: at size 80 the side is 56 and the diagonal about 79.
    RectTransform* body = Place(gem, "Body", {0.5f, 0.5f}, {0.f, 0.f}, {size * 0.7f, size * 0.7f});
    body->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 45.f));
    UIBuild::Fill(body, kDiamond);
    RectTransform* facet = Place(body, "Facet", {0.5f, 0.5f}, {-size * 0.1f, size * 0.1f}, {size * 0.3f, size * 0.3f});
    UIBuild::Fill(facet, Color(0.85f, 0.96f, 1.f, 1.f));
    PassPointers(gem);
    return gem;
}
} // namespace

namespace DayLoopScreens
{
CashAnimation* BuildCurrency(RectTransform* root, const Shapes& shapes)
{
    RectTransform* bar = Place(root, "Currency", {1.f, 1.f}, {-230.f, -80.f}, {360.f, 100.f});
    auto* cash = bar->GetGameObject()->AddComponent<CashAnimation>();
    // The cash bar is a child of the holder, so switching it off leaves the component, the diamond
    // bar and the coins active.
    RectTransform* cashBar = UIBuild::Stretch("CashBar", bar);
    UIBuild::Rounded(cashBar, Color(kPlum.r, kPlum.g, kPlum.b, 0.75f), shapes.pill)->SetRaycastTarget(false);
    RectTransform* icon = Coin(cashBar, "CashIcon", {-130.f, 0.f}, 84.f, shapes);
    cash->m_CashText = Caption(cashBar, "CashText", {0.5f, 0.5f}, {40.f, 0.f}, {240.f, 90.f}, "0", 58, Color::white);
    cash->m_CashIcon = icon;
    cash->m_CashBar = cashBar->GetGameObject();

    RectTransform* diamondBar = Place(bar, "DiamondBar", {0.5f, 0.f}, {0.f, -70.f}, {360.f, 100.f});
    UIBuild::Rounded(diamondBar, Color(kPlum.r, kPlum.g, kPlum.b, 0.75f), shapes.pill)->SetRaycastTarget(false);
    cash->m_DiamondIcon = Diamond(diamondBar, {50.f, 0.f}, 80.f);
    cash->m_DiamondsText = Caption(diamondBar, "DiamondsText", {0.5f, 0.5f}, {40.f, 0.f}, {240.f, 90.f}, "0", 58, Color::white);
    cash->m_DiamondBar = diamondBar->GetGameObject();

    // The coins of a flight wait hidden at the container's centre.
    RectTransform* coins = Place(bar, "Coins", {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    // Made after both bars, so the coins draw over them.
    for (int i = 0; i < kCoins; ++i)
        Coin(coins, "Coin" + std::to_string(i), {0.f, 0.f}, 70.f, shapes)->GetGameObject()->SetActive(false);
    cash->m_CoinsContainer = coins;
    return cash;
}
} // namespace DayLoopScreens
