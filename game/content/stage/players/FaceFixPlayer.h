#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "game/content/stage/StagePlayer.h"

// Plays the face-shape fix as a player reads it: press anywhere and drag; the due feature's
// tint says whether the drag helps (greener) or hurts (redder), so the finger keeps a direction
// while the tint improves, turns back with shorter strokes when it worsens, tries another way
// when nothing changes for a while, and lets go once the tint is green.
class FaceFixPlayer : public StagePlayer
{
public:
    FaceFixPlayer() : StagePlayer(ToolType::Tool7) {}
    void Play(const StageView& view, engine::TouchScript& finger) override;

    // How green the tint reads: 0 for red, about 0.23 for orange, 0.5 for yellow, 1 for green.
    static float Greenness(const engine::Color& tint);

private:
    static constexpr int kSettleFrames = 3;
    int m_Direction = 0;
    float m_Stroke = 16.f;
    float m_Flat = 0.f;
    int m_WorseAtSmallest = 0;
    float m_Before = -1.f;
    int m_Wait = 0;
};
