#pragma once
#include "engine/object/Behaviour.h"

// What a button of the word game does, bound when its object wakes, so that every copy of the
// "Lexicrest" prefab has its buttons wired (copies of a button start without listeners).
class WordGameButtonAction : public engine::Behaviour
{
    ENGINE_COMPONENT(WordGameButtonAction)
public:
    enum class Action
    {
        None,
        ShowHint,
        ShowFreeHint,
        ShowFreeAdHint,
        ShowMultiHint,
        TogglePlayerSelectingHint,
        ShowHomeScreen,
        Scramble,           // the game's letter wheel
        PlayNext,           // the level-complete popup above it
        Back,               // the level-complete popup above it
        ClosePopup,         // the popup above it, not cancelled
        PlayFromHome,       // the home screen's "PLAY LEVEL n"
        ShowPacks,          // the home screen's "LEVELS"
        ScreenBack,         // the top bar's back: one screen back
        TutorialBack,       // the tutorial-complete popup above it
    };

    WordGameButtonAction() = default;
    explicit WordGameButtonAction(Action bound) : action(bound) {}

    Action action = Action::None;

    void Awake() override;

private:
    void Run() const;
};
