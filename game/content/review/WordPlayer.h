#pragma once
#include "engine/math/MathTypes.h"
#include "engine/testing/TouchScript.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace Lexicrest
{
class LC_GameController;
}

// Plays the word game as a finger does: it reads the level's words as a player who solved it
// would, and the screen rects of the letters and buttons, then presses, drags at most 60 px a
// frame through each letter's centre and lifts. Call Feed() once a frame before the engine
// ticks (or from a behaviour's Update: the touch then arrives with the next frame).
class WordPlayer
{
public:
    static constexpr float kPixelsPerFrame = 60.f;
    // Frames to let the box's feedback (a shake and its fade at the longest) run out.
    static constexpr int kFeedbackFrames = 18;
    // Frames for a tap to reach the game and its answer to show.
    static constexpr int kSettleFrames = 3;

    WordPlayer() = default;

    // Each queues a stroke; false when there is nothing to do it with.
    bool SpellNextWord();
    // Spells `word` from distinct letters of the wheel; with `release` false the finger stays
    // down on the second-to-last letter.
    bool SpellWord(const std::string& word, bool release = true);
    // A dictionary word the wheel can spell that is not a level word, or a string of wheel
    // letters that is neither.
    bool SpellExtraWord();
    bool SpellWrongWord();
    // "letter", "multi", "target" (then the first empty cell), "free" or "ad".
    bool UseHint(const std::string& kind);
    // "play_next" or "back" on the level-complete popup; "ok" on "not_enough_coins".
    bool PressPopupButton(const std::string& action);
    bool TapCell(int row, int col);
    bool TapRect(const engine::RectTransform& rect);
    // The consent dialog a first launch opens over the salon, accepted as a player would; false
    // when none waits for an answer.
    bool AnswerConsent();

    void Feed();
    // Still touching, or letting the feedback run.
    bool Busy() const { return !m_Finger.Done() || m_Wait > 0; }
    bool FingerDown() const { return m_Finger.IsDown(); }

    // The next unfound level word, or none.
    std::optional<std::string> NextWord() const;
    std::optional<std::string> ExtraWord() const;
    std::string WrongWord() const;
    // Where a rect's centre is on the screen.
    static engine::Vector2 ScreenCenter(const engine::RectTransform& rect);

private:
    static Lexicrest::LC_GameController* Game();
    bool Stroke(const std::vector<engine::Vector2>& points, bool release);
    const std::unordered_set<std::string>& Dictionary() const;

    engine::TouchScript m_Finger{0};
    int m_Wait = 0;
    bool m_Stroking = false;
    mutable std::optional<std::unordered_set<std::string>> m_Dictionary;
};
