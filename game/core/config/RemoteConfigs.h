#pragma once

namespace BKKit::Configurations
{

// Advert-timing values that remote configuration delivers to the services layer.
struct RemoteConfigs
{
    int inter_flow = 0;
    float inter_timer = 0.f;
    float rv_inter_timer = 0.f;
    int after_valid_word = 0;
    int inter_level = 0;
    int rating_level = 0;
};

} // namespace BKKit::Configurations
