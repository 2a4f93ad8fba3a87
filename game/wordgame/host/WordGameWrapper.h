#pragma once
#include <functional>
#include <memory>

namespace engine
{
class Animator;
class Behaviour;
class Texture;
} // namespace engine

// Opens the word game from a host screen. The first opening makes the whole word game from the
// "Lexicrest" template (kept for the rest of the run) and shows it two frames later; a later
// opening shows it at once. `mono` is the calling host component, which runs the wait.
class WordGameWrapper
{
public:
    static constexpr const char* HintPlacement = "rv_lexicrest_hint";

    static void Show(engine::Behaviour* mono, std::function<void()> onHide);
    // The onboarding level on the customer's phone with her live picture.
    static void ShowTutorial(engine::Behaviour* mono, std::shared_ptr<engine::Texture> texture, engine::Animator* animator,
                             std::function<void()> onHidePhone, std::function<void()> onHide);
    static void CheckForWordGame(engine::Behaviour* mono, std::function<void()> onComplete);
    static void LoadWordGame(engine::Behaviour* mono, std::function<void()> onComplete);
    static void OnHide(const std::function<void()>& callback);
};
