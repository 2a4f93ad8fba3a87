#pragma once
#include "game/content/stage/StagePlayer.h"
#include "game/content/stage/players/SweepRoutine.h"

#include <memory>

// The painting tools' players. Each waits for its tool to slide in, reads the target the way a
// player sees it (the art the face will show, in the face's UVs; the hair's texture on its mesh)
// and sweeps rows over it with the tool's tip until the step completes.

// Eye shadow (Tool2): rows over both lids' shadow ("sweep", "lift").
class EyeShadowPlayer : public StagePlayer
{
public:
    EyeShadowPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    SweepRoutine m_Sweep;
    int m_Still = 0;
    engine::Vector2 m_Last{0.f};
};

// Eyeliner (Tool3): keeps the liner shape the dial shows ("choose"), then rows along
// both lash lines.
class EyeLinerPlayer : public StagePlayer
{
public:
    EyeLinerPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    SweepRoutine m_Sweep;
    int m_Still = 0;
    engine::Vector2 m_Last{0.f};
};

// Face mask (Tool4): rows of cream over the face until the tube goes; then, once the mask has
// dried, grabs it and pulls right and up until it tears off ("peel").
class FaceMaskPlayer : public StagePlayer
{
public:
    FaceMaskPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    SweepRoutine m_Sweep;
    int m_Still = 0;
    int m_Waited = 0;
    engine::Vector2 m_Last{0.f};
};

// Lipstick (Tool8): rows over the lips in the close-up.
class LipStickPlayer : public StagePlayer
{
public:
    LipStickPlayer();
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    SweepRoutine m_Sweep;
    int m_Still = 0;
    engine::Vector2 m_Last{0.f};
};

// Hair colour (Tool9): the can goes to the top of her hair down the middle of her head, a flick
// sideways sets her turning ("turn"), and the can is held at each height for a full round of
// her turn before it moves a row lower ("spray"); after the lowest row it lifts and the next
// pass starts between the last one's rows, turning her the other way, until her hair is dyed.
class HairColorPlayer : public StagePlayer
{
public:
    HairColorPlayer() : StagePlayer(ToolType::Tool9) {}
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    int m_Still = 0;
    engine::Vector2 m_Last{0.f};
    float m_Y = 0.f;
    float m_Yaw = 0.f, m_Turned = 0.f;
    int m_Pass = 0;
};

// DIY eye make-up (Tool2 with DIY make-up on): picks a brush and a shade from the menu, holds on
// the face until the bar fills ("hold"), paints one stroke over an eye ("stroke") and lifts.
class DiyPlayer : public StagePlayer
{
public:
    DiyPlayer(int brush = 0, int shade = 1) : StagePlayer(ToolType::Tool2), m_Brush(brush), m_Shade(shade) {}
    void Play(const StageView& view, engine::TouchScript& finger) override;

private:
    int m_Brush, m_Shade;
    int m_Still = 0, m_Frames = 0;
    bool m_BarSeen = false;
    float m_U = 0.f;
    engine::Vector2 m_Last{0.f};
};
