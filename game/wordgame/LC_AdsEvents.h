#pragma once
#include "engine/events/Event.h"

#include <functional>

namespace Lexicrest
{

// The word game's rewarded-video request to the host: a listener shows a video and calls the
// callback with true when it was watched to the end, false otherwise.
class LC_AdsEvents
{
public:
    using RewardCallback = std::function<void(bool)>;
    static inline engine::Event<const RewardCallback&> OnShowRewardedVideoEvent;
};

} // namespace Lexicrest
