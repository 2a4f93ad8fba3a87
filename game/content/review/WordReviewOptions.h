#pragma once
#include <string>

// What the word game's review aid (salon --headless --wordgame) plays. Each field is one option.
struct WordReviewOptions
{
    // --word-level N: the level to start (from 1); 0: the next one to play.
    int level = 0;
    // --word-play K | level | all: spell K words (0: none), finish the level, or play on
    // level after level through the popup's next button.
    std::string play = "0";
    // --word-until pack: with "all", stop once the level after the starting pack's last has started.
    std::string until;
    // --word-hint letter|multi|target|free|ad: use that hint once after the words.
    std::string hint;
    // --word-hold: end by spelling the next word up to its last letter, the finger kept down.
    bool hold = false;
    // --word-shots DIR: a picture of each of the aid's moments, DIR/NAME.png.
    std::string shotsDir;

    // "tutorial" and "decline" answer the help request of --word-help.
    static constexpr const char* kPlays[] = {"level", "all", "tutorial", "decline"};
    static constexpr const char* kUntils[] = {"pack"};
    static constexpr const char* kHints[] = {"letter", "multi", "target", "free", "ad"};

    // The number of words of "--word-play K", or -1 for "level" and "all".
    int WordCount() const;
};
