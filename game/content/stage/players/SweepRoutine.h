#pragma once
#include "engine/math/MathTypes.h"
#include "game/content/stage/StagePlayer.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
}

// How a player paints a target: rows across the target's opaque region (planned in the target's
// own texture space), swept left to right and back at a person's pace, lifting between rows,
// the painting tip steered onto each point in turn; after the last row it starts again between
// the rows. The caller maps texture points to the screen (through the face's UVs, say) every
// frame, so a head that moves is followed.
class SweepRoutine
{
public:
    struct Options
    {
        // Texture units between rows, and the gap within a row that starts a new segment.
        float rowStep = 0.03f;
        float gap = 0.05f;
        // Screen pixels a frame the tip sweeps at, and how far ahead of the tip the aim may run.
        float speed = 40.f;
        float lead = 14.f;
        // The tool's world units a finger pixel, and the moves it has not shown yet (StagePlayer::Steer).
        float feel = 0.002f;
        int inFlight = 1;
        // Only the part of the texture inside this box is planned.
        engine::Vector2 from{0.f};
        engine::Vector2 to{1.f};
    };
    using ToScreen = std::function<engine::Vector2(engine::Vector2 texturePoint)>;

    explicit SweepRoutine(Options options) : m_Options(options) {}

    // The rows over `target`'s texels with alpha above zero (nothing when there are none).
    void Plan(const engine::Texture2D& target);
    bool Planned() const { return !m_Rows.empty(); }
    // One frame: steers the tip (seen at `tip` on screen) along the rows. The finger is pressed
    // on the tool at the start and after each lift.
    void Play(StagePlayer& player, const StageView& view, engine::TouchScript& finger, engine::Vector2 tip,
              const ToScreen& toScreen);
    // Passes over every row so far.
    int Passes() const { return m_Pass; }

private:
    struct Segment
    {
        float v, u0, u1;
    };
    struct Row
    {
        std::vector<Segment> segments;
    };
    void PlanPass();

    Options m_Options;
    std::vector<std::vector<std::pair<float, float>>> m_Runs; // per texel row of the target
    std::vector<Row> m_Rows;
    int m_RowsHeight = 0;
    size_t m_Row = 0, m_Segment = 0;
    float m_U = 0.f;
    bool m_OnRow = false;
    bool m_Lifting = false;
    int m_Pass = 0;
};

// The face's texture points on the screen, through the planar face UVs of the customer's head.
struct FaceMap
{
    // Where face UV `uv` is on the screen now; (0, 0) when there is no face to look at.
    static engine::Vector2 ToScreen(const StageView& view, engine::Vector2 uv);
};
