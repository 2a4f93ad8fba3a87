/*
 * Sets up, recolours and clears the eyebrow hair, and plants the stray hairs near the final brow.
 * A generator builds a new tweezer container first; Initialize then gives the extra and tweezer
 * groups one material copy each, so a single colour change shows on a whole group. The Animate
 * methods pulse those copies, while the authored materials stay unchanged as reference colours.
 * The pulses loop endlessly, so KillPulses runs before the copies are replaced and when the
 * component is destroyed.
 */
#include "game/character/face/CharacterEyebrow.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Object.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/MeshSurface.h"
#include "game/character/RemapList.h"
#include "game/character/RigContainer.h"

#include <cmath>

using engine::Color;
using engine::Vector3;

namespace
{
const Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr float kStrayScale = 0.8f;
constexpr float kStrayDrop = 0.04f;

// Every renderer on an active object under `container` takes `material`.
void ShareMaterial(engine::Transform* container, const std::shared_ptr<engine::Material>& material)
{
    if (!container)
        return;
    for (engine::Renderer* renderer : container->GetGameObject()->GetComponentsInChildren<engine::Renderer>())
        renderer->SetSharedMaterial(material);
}

// Tweens write to the copy, so the authored material keeps the colour that StopAnimating and the
// Animate methods read back. A null material gives a null copy, which the later methods check for.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& material)
{
    return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

// The endless pulse of a material's colour: to `to`, a hold, back to `from`, every other round
// played backwards.
void Pulse(engine::Material& material, const Color& from, const Color& to, float time, float hold)
{
    // The steps end on `from`, so the round played backwards starts on that same colour without a
    // jump. With a time of 1 and a hold of 0.3 a round lasts 2.3 seconds. The material is the
    // sequence's target, which is how Kill finds the pulse from the material alone.
    engine::Tweens::Sequence()
        .Append(engine::DOColor(material, to, time).SetEase(engine::Ease::Linear))
        .AppendInterval(hold)
        .Append(engine::DOColor(material, from, time).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(&material);
}
} // namespace

void CharacterEyebrow::Initialize()
{
    // The copies about to be replaced would otherwise pulse on, unseen, for the rest of the game.
    KillPulses();
    m_AnimatedExtraEyebrowMaterial = CopyOf(m_ExtraEyebrowMaterial);
    ShareMaterial(m_ExtraEyebrowsContainer.Get(), m_AnimatedExtraEyebrowMaterial);

    // Without this, a second Initialize would add to the colliders collected by the first.
    m_Colliders.clear();
    for (engine::MeshCollider* collider :
         GetGameObject()->GetComponentsInChildren<engine::MeshCollider>(true))
        m_Colliders.emplace_back(collider);
    // Works from the list just filled, so it has to come after the loop. Hairs created later are
    // not in that list until Initialize runs again.
    SetCollidersState(false);

    const engine::Transform* extra = m_ExtraEyebrowsContainer.Get();
    totalExtraEyebrows = extra ? extra->ChildCount() : 0;
    if (m_AnimatedExtraEyebrowMaterial)
        highlightColor = m_AnimatedExtraEyebrowMaterial->GetColor();

    m_AnimatedTweezerEyebrowMaterial = CopyOf(m_TweezerEyebrowMaterial);
    ShareMaterial(m_TweezerEyebrowsContainer.Get(), m_AnimatedTweezerEyebrowMaterial);
}

void CharacterEyebrow::SetCollidersState(bool state)
{
    // A hair may have been destroyed since the list was filled, so each reference is resolved
    // before use.
    for (const engine::Ref<engine::MeshCollider>& collider : m_Colliders)
        if (engine::MeshCollider* live = collider.Get())
            live->SetEnabled(state);
}

// The colour goes on the shared copy and so reaches the whole extra group; a pulse that is still
// running writes over it at its next step.
void CharacterEyebrow::UpdateEyebrowColor(const Color& color)
{
    if (m_AnimatedExtraEyebrowMaterial)
        m_AnimatedExtraEyebrowMaterial->SetColor(color);
}

void CharacterEyebrow::AnimateEyehair()
{
    engine::Material* material = m_AnimatedExtraEyebrowMaterial.get();
    if (!material || !m_ExtraEyebrowMaterial)
        return;
    // The old pulse ends before the grey is set, so whatever colour it leaves behind is replaced.
    engine::Tweens::Kill(material, true);
    material->SetColor(kGrey);
    const Color extra = m_ExtraEyebrowMaterial->GetColor();
    // A point 40 percent of the way from grey to the authored colour, per channel: an authored red
    // of 0.1 gives 0.5 + 0.4 * (0.1 - 0.5) = 0.34.
    const Color toward(kGrey.r + 0.4f * (extra.r - kGrey.r), kGrey.g + 0.4f * (extra.g - kGrey.g),
                       kGrey.b + 0.4f * (extra.b - kGrey.b), kGrey.a + 0.4f * (extra.a - kGrey.a));
    Pulse(*material, kGrey, toward, 1.f, 0.3f);
}

void CharacterEyebrow::AnimateTweezerEyehair()
{
    engine::Material* material = m_AnimatedTweezerEyebrowMaterial.get();
    if (!material || !m_TweezerEyebrowMaterial)
        return;
    engine::Tweens::Kill(material, true);
    // Read from the authored material and not from the copy, which may be partway through a pulse;
    // repeated calls therefore don't drift toward white.
    const Color authored = m_TweezerEyebrowMaterial->GetColor();
    material->SetColor(authored);
    Pulse(*material, authored, Color::white, 0.5f, 0.4f);
}

void CharacterEyebrow::StopAnimating()
{
    if (!m_AnimatedExtraEyebrowMaterial || !m_ExtraEyebrowMaterial)
        return;
    // The pulse goes first, or its next step would paint over the colour set here.
    engine::Tweens::Kill(m_AnimatedExtraEyebrowMaterial.get());
    m_AnimatedExtraEyebrowMaterial->SetColor(m_ExtraEyebrowMaterial->GetColor());
}

void CharacterEyebrow::Clear()
{
    engine::Transform* rig = GetTransform();
    // Counting upward works because destruction waits for the end of the frame, so the child count
    // and indices hold still during the loop. With immediate removal every second child would be
    // skipped.
    for (int i = 0; i < rig->ChildCount(); ++i)
        engine::Object::Destroy(rig->GetChild(i)->GetGameObject());
}

void CharacterEyebrow::ClearExtra()
{
    if (engine::Transform* extra = m_ExtraEyebrowsContainer.Get())
        for (int i = 0; i < extra->ChildCount(); ++i)
            engine::Object::Destroy(extra->GetChild(i)->GetGameObject());
    animateEyebrows = false;
    if (!m_ExtraEyebrowMaterial)
        return;
    // A new copy, so the half alpha and the shifted texture don't reach the authored material that
    // the other methods read.
    auto trimmed = std::make_shared<engine::Material>(*m_ExtraEyebrowMaterial);
    Color color = trimmed->GetColor();
    color.a = 0.5f;
    trimmed->SetColor(color);
    trimmed->SetTextureOffset("_MainTex", engine::Vector2(0.5f, 1.f));
    ShareMaterial(m_FinalEyebrowsContainer.Get(), trimmed);
}

// Has to run before Initialize, which reaches the stray hairs through the field set here.
engine::Transform* CharacterEyebrow::NewTweezerContainer()
{
    engine::Transform* container = NewRigContainer("Tweezer Eyebrows", GetTransform());
    m_TweezerEyebrowsContainer = container;
    return container;
}

void CharacterEyebrow::GenerateTweezerEyebrowLevelV2(int count)
{
    engine::Transform* container = NewTweezerContainer();
    std::vector<MeshSurface> surfaces;
    if (engine::Transform* final = m_FinalEyebrowsContainer.Get())
        for (engine::MeshRenderer* renderer :
             final->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            surfaces.emplace_back(*renderer);
    // A surface without points has nowhere to plant a hair, so it must not be among the random
    // picks.
    std::erase_if(surfaces, [](const MeshSurface& surface) { return surface.surfacePoints.empty(); });
    // A count of zero passes without an error and plants nothing; the new container exists in
    // either case.
    if (count > 0 && surfaces.empty())
    {
        engine::Debug::LogError("CharacterEyebrow: no final brow to plant stray hairs below");
        return;
    }
    const Vector3 down = GetTransform()->TransformDirection(Vector3(0.f, -1.f, 0.f));
    for (int i = 0; i < count; ++i)
    {
        // The piece is picked afresh for each hair, so one piece can receive several hairs and
        // another none.
        const MeshSurface& surface = surfaces[size_t(engine::Random::Range(0, int(surfaces.size())))];
        const Vector3 point = surface.GetRandomVertexPosition() + down * kStrayDrop;
        const Vector3 centre = surface.renderer ? surface.renderer->GetBounds().Center() : point;
        const Vector3 away = point - centre;
        const float length = glm::length(away);
        // A vector this short can't be divided by its length reliably, so it becomes a zero
        // direction, which CreateTweezerEyebrowV2 takes as no turn. The same happens when the
        // surface has no renderer, because centre then equals point.
        CreateTweezerEyebrowV2(point, length <= 1e-5f ? Vector3(0.f) : away / length, container);
    }
}

// Instantiates a random template under `parent`. Returns null after logging when there are no
// templates or the picked one no longer exists, so both callers test the result before placing the
// hair.
engine::GameObject* CharacterEyebrow::NewStrayHair(engine::Transform* parent)
{
    if (m_TweezerEyebrowTemplates.empty())
    {
        engine::Debug::LogError("CharacterEyebrow: no stray-hair templates");
        return nullptr;
    }
    const engine::GameObject* hairTemplate =
        m_TweezerEyebrowTemplates[size_t(engine::Random::Range(0, int(m_TweezerEyebrowTemplates.size())))]
            .Get();
    if (!hairTemplate)
    {
        engine::Debug::LogError("CharacterEyebrow: a stray-hair template is gone");
        return nullptr;
    }
    engine::GameObject* hair = engine::Instantiate(*hairTemplate, parent);
    engine::Transform* transform = hair->GetTransform();
    // Relative to the template's own scale: a template at 0.5 gives a hair at 0.4.
    transform->SetLocalScale(transform->LocalScale() * kStrayScale);
    return hair;
}

void CharacterEyebrow::CreateTweezerEyebrowV2(const Vector3& position, const Vector3& rotation,
                                              engine::Transform* parent)
{
    engine::GameObject* hair = NewStrayHair(parent);
    if (!hair)
        return;
    engine::Transform* transform = hair->GetTransform();
    transform->SetPosition(position);
    const Vector3 forward = transform->Forward();
    const float lengths = glm::length(forward) * glm::length(rotation);
    float angle = 0.f;
    // Guards the division below: a zero `rotation` makes the product zero and leaves the angle at
    // 0.
    if (lengths >= 1e-15f)
    {
        // Rounding can push the cosine slightly past 1, where acos returns NaN; the clamp prevents
        // that. Perpendicular directions give acos(0), which is 90 degrees.
        angle = std::acos(engine::Mathf::Clamp(glm::dot(forward, rotation) / lengths, -1.f, 1.f)) *
                engine::Mathf::Rad2Deg;
        if (glm::dot(forward, glm::cross(forward, rotation)) < 0.f)
            angle = -angle;
    }
    // Note: the axis is the world forward's components taken in the hair's own space, as the
    // stray hairs were always turned.
    transform->Rotate(forward, angle, engine::Space::Self);
}

void CharacterEyebrow::GenerateTweezerEyebrowLevel(int count)
{
    engine::Transform* container = NewTweezerContainer();
    std::vector<engine::MeshRenderer*> renderers;
    if (engine::Transform* final = m_FinalEyebrowsContainer.Get())
        renderers = final->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    const int pieces = int(renderers.size());
    // The limits protect the step below: a count of 0 would divide by zero, and a count above the
    // number of pieces would give a step of 0 and a loop that never ends.
    if (count < 1 || count > pieces)
    {
        engine::Debug::LogError("CharacterEyebrow: " + std::to_string(count) + " stray hairs for " +
                                std::to_string(pieces) + " brow pieces");
        return;
    }
    // With 12 pieces and a count of 4 the step is 3, so the hairs go under pieces 0, 3, 6 and 9.
    const int every = pieces / count;
    for (int i = 0; i < pieces; i += every)
    {
        // The bounds' centre moved by the half size along z, which puts the hair on the piece's
        // low-z face.
        const engine::Bounds bounds = renderers[size_t(i)]->GetBounds();
        CreateTweezerEyebrow(bounds.Center() - Vector3(0.f, 0.f, bounds.Extents().z), container);
    }
}

void CharacterEyebrow::CreateTweezerEyebrow(const Vector3& point, engine::Transform* parent)
{
    engine::GameObject* hair = NewStrayHair(parent);
    if (!hair)
        return;
    engine::Transform* transform = hair->GetTransform();
    transform->SetPosition(point);
    // The sign of the world x picks the brow side; exactly 0 goes with the negative side.
    const bool positive = point.x > 0.f;
    const float r = engine::Random::Value();
    // Each side has two y ranges, chosen by `r` with about even odds. The positive side gets 198
    // to 234 or -120 to -60 degrees, the other side 126 to 162 or 36 to 54.
    float y = 0.f;
    if (positive)
        y = r > 0.5f ? 180.f + 1.2f * engine::Random::Range(15.f, 45.f)
                     : -2.f * engine::Random::Range(30.f, 60.f);
    else
        y = r > 0.5f ? 180.f - 1.2f * engine::Random::Range(15.f, 45.f)
                     : 1.2f * engine::Random::Range(30.f, 45.f);
    transform->SetLocalEulerAngles(Vector3(-10.3f, y, positive ? 155.f : -25.f));
}

// Kills by material, so it must run while the member pointers still refer to the copies being
// pulsed.
void CharacterEyebrow::KillPulses()
{
    if (m_AnimatedExtraEyebrowMaterial)
        engine::Tweens::Kill(m_AnimatedExtraEyebrowMaterial.get());
    if (m_AnimatedTweezerEyebrowMaterial)
        engine::Tweens::Kill(m_AnimatedTweezerEyebrowMaterial.get());
}

void CharacterEyebrow::OnDestroy()
{
    KillPulses();
}

void CharacterEyebrow::RemapReferences(const engine::ReferenceRemap& remap)
{
    RemapList(remap, m_TweezerEyebrowTemplates);
    remap(m_ExtraEyebrowsContainer);
    remap(m_FinalEyebrowsContainer);
    remap(m_TweezerEyebrowsContainer);
    RemapList(remap, m_Colliders);
}
