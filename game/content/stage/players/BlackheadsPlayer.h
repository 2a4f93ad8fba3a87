#pragma once
#include "game/content/stage/StagePlayer.h"
#include "game/content/stage/players/StripRoutine.h"

// The blackheads (Tool6): the nose strip as the wax strip's routine, then the tweezer: drag its
// tip onto each large blackhead the player sees ("to_blackhead"); once its blades close on one,
// drag back and forth until it comes out ("pull").
class BlackheadsPlayer : public StagePlayer
{
public:
    BlackheadsPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    StripRoutine m_Strip;
    bool m_Pressed = false;
    int m_PullFrames = 0;
};
