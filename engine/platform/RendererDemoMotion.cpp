#include "engine/platform/RendererDemoMotion.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace engine
{

void RendererDemoMotion::Update()
{
    if (auto* head = GetGameObject()->GetComponent<SkinnedMeshRenderer>())
    {
        const float phase = Time::Seconds() / kPeriod * 2.f * std::numbers::pi_v<float>;
        head->SetBlendShapeWeight(0, 50.f - 50.f * std::cos(phase));
    }
}

} // namespace engine
