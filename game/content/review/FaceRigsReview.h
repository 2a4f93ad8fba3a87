#pragma once
#include "engine/math/MathTypes.h"
#include "game/content/review/ReviewOptions.h"

class CharacterControls;
class GameplayController;
class GameplayWorldRefs;

// The review aid's steps for the customer's face rigs (not the camera rig's views, RigReview): her brows and
// his beard as the in-level controller loads them, cut strands, a wrong move, and the sheet of every paint
// target.
namespace FaceRigsReview
{
// After the customer is seated and posed: --eyebrows, --beard, --cut and --wrong-move.
void Apply(const ReviewOptions& options, GameplayController& gameplay, GameplayWorldRefs& world,
           CharacterControls& hub);

// --sheet targets: one neutral face per target with the target laid on its feature, in a grid.
// Gives where the camera should look and the orthographic size that fits them all.
void BuildTargetsSheet(engine::Vector3& lookAt, float& size);
} // namespace FaceRigsReview
