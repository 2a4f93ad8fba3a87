#pragma once
#include "engine/object/Ref.h"
#include "game/content/stage/StagePlayer.h"

class HandView;
class NailCutter;

// Plays the nail step: holds the clipper, steers its cutting edge across the next nail's tip and
// lets go there, which cuts ("cut"); a first round takes a little off each nail, the next ones
// take them short, until the Next button is offered ("done").
class NailsPlayer : public StagePlayer
{
public:
    NailsPlayer(NailCutter& cutter, HandView& hand);
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    engine::Ref<NailCutter> m_Cutter;
    engine::Ref<HandView> m_Hand;
    // Cuts made so far; the nail is the next in the order, the round how many times round.
    size_t m_Nail = 0;
    int m_Wait = 0;
};
