/*
 * Sets the frame rate, then brings the game up in a routine spread over three frames: run-time
 * screens, haptics and the manager's initialisation, then its load, then the completion call. The
 * rest paints the salon. A colour index in currentBgColor is picked at random or advanced by one,
 * and a shared step writes that colour to the materials and takes the wall pattern's texture from
 * the saved shop level.
 */
#include "game/dayloop/startup/GameStart.h"

#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/GameDataController.h"
#include "game/core/HapticsController.h"
#include "game/core/assets/BackgroundColors.h"
#include "game/core/ui/ScreenFlash.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/startup/GameReferences.h"
#include "game/salon/lobby/MainMenuView.h"

#include <algorithm>

void GameStart::Awake()
{
    engine::Application::SetTargetFrameRate(30);
    StartRoutine(StartUp());
}

engine::Routine GameStart::StartUp()
{
    co_await engine::NextFrame();
    ProcessReferences();
    HapticsController::Initialize();
    // The manager is tested again after every wait, since the reference may have gone empty
    // between frames.
    if (m_GameManager)
        m_GameManager->Initialize();
    co_await engine::NextFrame();
    if (m_GameManager)
        m_GameManager->LoadGame();
    co_await engine::NextFrame();
    if (m_GameManager)
        m_GameManager->LoadingCompleted();
}

void GameStart::ProcessReferences()
{
    // The helper is needed only for this call: it does its work at once, and the component is
    // destroyed 0.1 s later.
    auto* references = GetGameObject()->AddComponent<GameReferences>();
    references->Prcocess();
    engine::Object::Destroy(references, 0.1f);
}

void GameStart::SetBackgroundColor()
{
    if (!m_BackgroundColors || m_BackgroundColors->m_Colors.empty())
        return;
    currentBgColor = engine::Random::Range(0, int(m_BackgroundColors->m_Colors.size()));
    ApplyBackgroundColor();
}

void GameStart::NextBgColor()
{
    if (!m_BackgroundColors || m_BackgroundColors->m_Colors.empty())
        return;
    // Wraps at the end of the table: with 5 colours, index 4 goes to 5 % 5 = 0. The empty test
    // above also keeps the divisor from being zero.
    currentBgColor = (currentBgColor + 1) % int(m_BackgroundColors->m_Colors.size());
    ApplyBackgroundColor();
}

// Callers must have checked that the table exists and is not empty, and set currentBgColor within
// it; the lookup here tests neither.
void GameStart::ApplyBackgroundColor()
{
    const engine::Color c = m_BackgroundColors->m_Colors[size_t(currentBgColor)];
    if (m_WallColorMaterial)
        m_WallColorMaterial->SetColor(c);
    // The pattern is 4 percent brighter than the wall and has alpha 0.4: a channel of 0.5 becomes
    // 0.52.
    if (m_WallPatternMaterial)
        m_WallPatternMaterial->SetColor(engine::Color(c.r * 1.04f, c.g * 1.04f, c.b * 1.04f, 0.4f));
    if (m_FloorMaterial)
        m_FloorMaterial->SetColor(c);
    SetBackgroundTexture();
    for (const std::shared_ptr<engine::Material>& material : m_BackgroundMats)
        if (material)
            material->SetColor(c);
}

void GameStart::SetBackgroundTexture()
{
    if (!m_WallPatternMaterial || m_WallTextureSprites.empty())
        return;
    const int shopLevel = m_GameManager && m_GameManager->m_GameData ? m_GameManager->m_GameData->LoadShopLevel() : 0;
    // With 3 sprites, level 1 picks sprite 1 and level 7 picks sprite 2. The early return on an
    // empty list matters here, as std::clamp needs an upper bound not below the lower one.
    const size_t index = size_t(std::clamp(shopLevel, 0, int(m_WallTextureSprites.size()) - 1));
    if (const std::shared_ptr<engine::Sprite>& sprite = m_WallTextureSprites[index])
        m_WallPatternMaterial->SetMainTexture(sprite->GetTexture());
}

void GameStart::UpdateShopFlash()
{
    StartRoutine(ScreenFlash::Play(m_Flash, {0.75f, 0.25f, 0.55f}));
}

void GameStart::LoadingCompleted()
{
    if (m_GameManager)
        m_GameManager->LoadingCompleted();
}

void GameStart::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GameManager);
    remap(m_MainCamera);
    remap(m_UICamera);
    remap(m_MainMenu);
    remap(m_Flash);
    remap(m_Environment);
}
