#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/content/stage/StagePlayer.h"

#include <unordered_map>
#include <vector>

class BeardTrimmer;
class CharacterEyebrow;
class EyebrowTrimmer;
class EyebrowTweezer;

namespace engine
{
class GameObject;
}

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
    // Where on a hair the clipper goes, in the world.
    engine::Vector3 AimAt(const CharacterEyebrow& rig, const engine::GameObject& hair);

    bool m_Sloppy;
    std::vector<engine::Vector2> m_Brow;
    std::vector<engine::Vector3> m_BrowLocal;
    std::unordered_map<const engine::GameObject*, engine::Vector3> m_Aims;
    engine::Ref<engine::GameObject> m_Target;
    int m_Rubbing = 0;
    // The next waypoint round the brows' inner ends, 2 when none is left to go to.
    int m_Waypoint = 0;
    std::vector<engine::Vector2> m_Rows;
    size_t m_RowIndex = 0;
    // The stray hair the tweezer is going for.
    engine::Ref<engine::GameObject> m_Stray;
    int m_PullFrames = 0;
    // Frames the tweezer has been over a stray hair without closing on it.
    int m_Searching = 0;
    // The beard's mean depth, where the clipper's line is lined up with the strands.
    float m_BeardDepth = 5.5f;
};
