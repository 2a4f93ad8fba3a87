#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine
{

// The colour grade a volume applies: saturation and contrast around 1 (no change), a tint
// multiplied in, and a vignette that darkens the corners by up to `vignette` (0 = none).
struct PostProcessProfile
{
    float saturation = 1.f;
    float contrast = 1.f;
    Color tint{1.f, 1.f, 1.f, 1.f};
    float vignette = 0.f;
};

// A global post-processing volume: while it is enabled, every camera with an enabled
// PostProcessLayer draws through its profile. The first enabled volume wins.
class PostProcessVolume : public Behaviour
{
    ENGINE_COMPONENT(PostProcessVolume)
public:
    PostProcessVolume() = default;
    PostProcessVolume(const PostProcessVolume& other) = default;
    ~PostProcessVolume() override;

    std::shared_ptr<PostProcessProfile> profile;

    // The first enabled volume on an active object that has a profile, or none.
    static PostProcessVolume* Global();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
