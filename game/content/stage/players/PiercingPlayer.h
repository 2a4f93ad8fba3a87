#pragma once
#include "game/content/stage/StagePlayer.h"

// The ear piercing (Tool11): press on the gun and nudge it sideways to choose an ear ("choose"),
// wait for the customer to turn, then hold the nozzle still over each red marker the player sees
// until the gun fires ("aim"); the finger stays down until the treatment completes.
class PiercingPlayer : public StagePlayer
{
public:
    // `chooseLeftEar`: a nudge to the right (the left ear) or to the left.
    explicit PiercingPlayer(bool chooseLeftEar = true);
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    bool m_ChooseLeft;
    int m_Still = 0;
    float m_LastTurn = 0.f;
    engine::Vector2 m_LastGun{0.f};
};
