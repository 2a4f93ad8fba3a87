/*
 * Makes the moving and backdrop effects that screens share: confetti as UI particles, a blurred
 * backdrop and a fan of rays. Each function builds its objects under the given parent and returns
 * the piece its caller goes on to adjust, activate or turn; the confetti and rays let touches
 * through, while the backdrop stops them.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BlurBackdrop.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIParticles.h"
#include "game/content/screens/DayLoopScreens.h"

using namespace engine;

namespace DayLoopScreens
{
ParticleSystem* UIConfetti(RectTransform* parent, const std::string& name, int count, const std::vector<Color>& colors)
{
    RectTransform* rect = ScreenKit::Place(parent, name, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    ParticleSystem* first = nullptr;
    // The count is shared out over the colours: 100 over 5 gives 20 each. The inner max avoids a
    // division by zero for an empty list, which returns null, and the outer one gives each colour
    // at least one piece when there are more colours than pieces.
    const int each = std::max(1, count / std::max(1, int(colors.size())));
    for (size_t i = 0; i < colors.size(); ++i)
    {
        // One system per colour. The later ones hang under the first, so the returned system's
        // object places and hides the whole group.
        RectTransform* part = i == 0 ? rect : ScreenKit::Place(rect, name + std::to_string(i), {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
        auto* system = part->GetGameObject()->AddComponent<ParticleSystem>();
        ParticleSystem::MainModule& main = system->Main();
        main.playOnAwake = false;
        main.loop = false;
        main.duration = 1.f;
        main.startLifetime = MinMaxFloat(1.6f, 2.6f);
        main.startSpeed = MinMaxFloat(500.f, 1500.f);
        main.startSize = MinMaxFloat(22.f, 40.f);
        main.startColor = colors[i];
        main.gravityModifier = 140.f;
        system->Emission().rateOverTime = 0.f;
        system->Emission().bursts = {{0.f, each}};
        system->Shape().shapeType = ParticleSystemShapeType::Sphere;
        system->Shape().radius = 40.f;
        system->ColorOverLifetime().enabled = true;
        system->ColorOverLifetime().end = Color(1.f, 1.f, 1.f, 0.f);
        // A fixed seed that differs per colour keeps the colours from flying in the same pattern.
        system->SetRandomSeed(0x9E3779B9u + std::uint32_t(i) * 7919u);
        auto* pieces = part->GetGameObject()->AddComponent<UIParticles>();
        pieces->SetRaycastTarget(false);
        if (!first)
            first = system;
    }
    return first;
}

BlurBackdrop* BlurScreen(RectTransform* parent)
{
    RectTransform* rect = UIBuild::Stretch("BlurScreen", parent);
    auto* image = rect->GetGameObject()->AddComponent<RawImage>();
    image->SetColor(Color(0.78f, 0.74f, 0.8f, 1.f));
    image->SetRaycastTarget(true); // nothing behind a pop-up takes a touch
    auto* blur = rect->GetGameObject()->AddComponent<BlurBackdrop>();
    blur->m_Iterations = 3;
    blur->m_Spread = 1.5f;
    rect->GetGameObject()->SetActive(false);
    return blur;
}

RectTransform* Rays(RectTransform* parent, const std::string& name, float length, const Color& color)
{
    RectTransform* rays = ScreenKit::Place(parent, name, {0.5f, 0.5f}, {0.f, 0.f}, {length, length});
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i)
    {
        RectTransform* ray = ScreenKit::Place(rays, "Ray" + std::to_string(i), {0.5f, 0.5f}, {0.f, 0.f},
                                              {length * 0.11f, length});
        // Each ray is centred on the pivot and reaches out both ways, so half a turn is enough:
        // 180 / 12 puts them 15 degrees apart, and the twelve rects show as 24 arms.
        ray->SetLocalRotation(QuaternionMath::Euler(0.f, 0.f, 180.f / kRays * float(i)));
        Image* image = UIBuild::Fill(ray, color);
        image->SetRaycastTarget(false);
    }
    return rays;
}
} // namespace DayLoopScreens
