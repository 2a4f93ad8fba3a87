#include "game/dayloop/startup/GameStart.h"

#include "engine/core/Application.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/HapticsController.h"
#include "game/core/ui/ScreenFlash.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/startup/GameReferences.h"
#include "game/salon/lobby/MainMenuView.h"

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
    auto* references = GetGameObject()->AddComponent<GameReferences>();
    references->Prcocess();
    engine::Object::Destroy(references, 0.1f);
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
