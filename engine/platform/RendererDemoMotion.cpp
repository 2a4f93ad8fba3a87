/*
 * Sets the weight straight from the clock, so no state builds up between updates.
 */
#include "engine/platform/RendererDemoMotion.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine
{

void RendererDemoMotion::Update()
{
    if (auto* head = GetGameObject()->GetComponent<SkinnedMeshRenderer>())
    {
        const float phase = Time::Seconds() / kPeriod * 2.f * Mathf::PI;
        // Weight is 0 at 0 s, 100 at 1.5 s (cosine -1), 0 again at 3 s.
        head->SetBlendShapeWeight(0, 50.f - 50.f * std::cos(phase));
    }
}

} // namespace engine
