#pragma once
#include "engine/math/MathTypes.h"

#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

class GameManager;
namespace engine
{
class Button;
class Component;
} // namespace engine

// What the autoplay bot may look at between treatments: the game's screens through the game
// manager, each button's place and whether it takes a touch. Nothing here changes the game.
struct BotView
{
    GameManager* manager = nullptr;
    bool windowed = false;
    // Seconds the current screen has been up, and the bot's presses on it since.
    double screenSeconds = 0.0;
    int presses = 0;

    static bool Shown(const engine::Component* component);
    // Shown and taking touches (itself and the canvas groups above it).
    static bool Pressable(const engine::Button* button);
    // Pressable and the first thing a touch at its centre reaches: not faded out under a panel
    // that an animation has put over it.
    static bool Reachable(const engine::Button* button);
};

// The bot's choices: a seeded source of its own, so a run repeats and the game's draws stay
// the game's.
class BotDice
{
public:
    explicit BotDice(unsigned seed) : m_Engine(seed) {}
    // True with probability `chance`.
    bool Chance(double chance) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_Engine) < chance; }
    int Below(int count) { return count > 0 ? std::uniform_int_distribution<int>(0, count - 1)(m_Engine) : 0; }

private:
    std::mt19937 m_Engine;
};

// Where the finger goes: a button, or a screen point (a 3D object under the camera).
struct BotPress
{
    BotPress(const engine::Button* pressed = nullptr) : button(pressed) {}
    BotPress(engine::Vector2 at) : point(at) {}
    explicit operator bool() const { return button || point; }

    const engine::Button* button = nullptr;
    std::optional<engine::Vector2> point;
};

// One screen the bot knows: when it is up, and where a player would press there now (nowhere:
// wait, as for an advert that closes by itself). The table runs top to bottom, so a screen that
// covers another comes first.
struct BotScreen
{
    std::string_view name;
    std::function<bool(const BotView&)> shown;
    std::function<BotPress(const BotView&, BotDice&)> choose;
};

// Every screen the bot knows, the topmost first. "play" is the HUD: its tools are played by the
// gesture table (see AutoplayBot), and Next is pressed by the bot's own rule.
const std::vector<BotScreen>& BotScreens();
