#pragma once
#include "game/content/stage/StagePlayer.h"
#include "game/content/stage/players/StripRoutine.h"

// The wax strip (Tool5): lay it on the cheek, peel it right and up.
class WaxStripPlayer : public StagePlayer
{
public:
    WaxStripPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    StripRoutine m_Strip;
};

// The lip botox (Tool10): lay the applicator on the mouth, wait until the lips are full, peel.
class LipBotoxPlayer : public StagePlayer
{
public:
    LipBotoxPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    StripRoutine m_Strip;
};
