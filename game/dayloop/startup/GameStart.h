#pragma once
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine
{
class Camera;
class Image;
class Material;
class Sprite;
class Texture2D;
} // namespace engine
struct BackgroundColors;
class GameManager;
class MainMenuView;

// The game scene's root: it brings the game up over its first frames (the run-time screens,
// haptics, the game manager, the first customer, then the lobby) and holds the salon
// environment the game manager switches on and off.
class GameStart : public engine::Behaviour
{
    ENGINE_COMPONENT(GameStart)
public:
    void Awake() override;

    // Creates the screens that are not part of the scene.
    void ProcessReferences();
    // The salon's walls, floor and the other backdrop materials take a random colour of the
    // table, or the next one; the wall pattern follows the shop level.
    void SetBackgroundColor();
    void NextBgColor();
    void SetBackgroundTexture();
    // A white flash over the screen, in three steps.
    void UpdateShopFlash();
    void LoadingCompleted();
    void GetCurrentLevelObjects(int /*shopLevel*/) {}
    void LogExperimentGroupEvent() {}
    void LogMetaVersionEvent() {}

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameManager> m_GameManager;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<MainMenuView> m_MainMenu;
    std::shared_ptr<const BackgroundColors> m_BackgroundColors;
    std::shared_ptr<engine::Material> m_WallColorMaterial;
    std::shared_ptr<engine::Material> m_WallPatternMaterial;
    std::shared_ptr<engine::Material> m_FloorMaterial;
    std::shared_ptr<engine::Texture2D> m_WallTexture;
    engine::Ref<engine::Image> m_Flash;
    // The salon environment root.
    engine::Ref<engine::GameObject> m_Environment;
    std::vector<std::shared_ptr<engine::Material>> m_BackgroundMats;
    // Wall patterns by shop level.
    std::vector<std::shared_ptr<engine::Sprite>> m_WallTextureSprites;
    engine::Color grayTint{1.04f, 1.04f, 1.04f, 1.f};
    int currentBgColor = 0;

private:
    engine::Routine StartUp();
    void ApplyBackgroundColor();
};
