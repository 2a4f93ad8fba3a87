#pragma once
#include "game/content/review/ReviewOptions.h"

// The review aid's scene: the customer in her chair, dressed for the level and held in the pose
// and guide the options ask for, under an orthographic camera of size 2.2 on her face; or a
// sheet of every look. It stands in for the game's scenes in `salon --headless --review`.
class ReviewScene
{
public:
    static void Build(const ReviewOptions& options);
};
