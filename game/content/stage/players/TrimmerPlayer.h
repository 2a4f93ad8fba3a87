#pragma once
#include "engine/math/MathTypes.h"
#include "game/content/stage/StagePlayer.h"

#include <vector>

class BeardTrimmer;
class EyebrowTrimmer;
class EyebrowTweezer;

// Plays the Tool1 chain. With the eyebrow trimmer it holds and rubs the clipper from one extra
// hair to the next ("trim"), going round the inner end of a brow rather than across it (a
// sloppy player goes straight, through the brow); with the tweezer it drags onto each stray
// hair and pulls it out ("pluck"); with the beard trimmer it runs rows of strokes over the beard
// ("trim") until the beard is done, then lets go ("rest").
class TrimmerPlayer : public StagePlayer
{
public:
    explicit TrimmerPlayer(bool sloppy = false) : StagePlayer(ToolType::Tool1), m_Sloppy(sloppy) {}
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    void Trim(const StageView& view, engine::TouchScript& finger, EyebrowTrimmer& trimmer);
    void Pluck(const StageView& view, engine::TouchScript& finger, EyebrowTweezer& tweezer);
    void TrimBeard(const StageView& view, engine::TouchScript& finger, BeardTrimmer& trimmer);
    // Whether the straight way from `from` to `to` on screen passes over the kept brow.
    bool CrossesBrow(engine::Vector2 from, engine::Vector2 to) const;

    bool m_Sloppy;
    std::vector<engine::Vector2> m_Brow;
    std::vector<engine::Vector2> m_Rows;
    size_t m_RowIndex = 0;
    int m_PullFrames = 0;
    int m_BrowFrames = 0;
};
