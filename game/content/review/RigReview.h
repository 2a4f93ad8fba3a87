#pragma once
#include "game/content/camera/CameraRig.h"
#include "game/content/review/ReviewOptions.h"

#include <string_view>

// The review aid's salon: the customer in her chair in the salon room, framed by the game's
// camera rig as the options ask (a framing, the device tier, the level start from the salon,
// or a sheet of every framing).
class RigReview
{
public:
    // After ReviewScene has seated the customer.
    static void Build(const ReviewOptions& options, const CameraRig::Parts& rig);

    // Puts the rig in the framing at once, through the rig's own operations with their tweens
    // completed: "salon", "0" to "4", "cabinet" or "lipstick". The camera that shows it is
    // switched on, the other off.
    static void Frame(const CameraRig::Parts& rig, std::string_view view);
    // The camera a framing is seen through.
    static engine::Camera* CameraOf(const CameraRig::Parts& rig, std::string_view view);
};
