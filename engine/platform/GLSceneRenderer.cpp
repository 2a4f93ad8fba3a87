/*
 * Draws what one camera sees as a sorted list of items. Draw stores the camera and light values,
 * Collect turns the visible renderers into items and orders them, and DrawItem issues each one
 * after Prepare has set its program and blend state. Meshes come from the mesh cache, while
 * sprites, lines, trails and particles are rebuilt into m_Geometry and streamed. Items hold raw
 * pointers, so the list is rebuilt on every Draw.
 */
#include "engine/platform/GLSceneRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLMeshCache.h"
#include "engine/platform/GLProgram.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/ParticleSystemRenderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <tuple>

namespace engine
{
namespace
{
// Items from this queue upwards are blended even if their shader kind is not.
constexpr int kTransparentQueue = 2500;

// Without a material the kind picks the queue: 3000 for blended kinds, on the transparent side of
// the limit, and 2000 for the rest.
int QueueOf(const Material* material, GLShaderKind kind)
{
    if (material)
        return material->RenderQueue();
    return IsBlended(kind) ? 3000 : 2000;
}
} // namespace

void GLSceneRenderer::AddItem(Renderer& renderer, Source source, const Material* material, GLShaderKind fallback,
                              const Vector3& eye)
{
    Item item;
    item.renderer = &renderer;
    item.source = source;
    item.material = material;
    item.kind = m_Binder.KindOf(material, fallback);
    item.queue = QueueOf(material, item.kind);
    item.blended = IsBlended(item.kind) || item.queue >= kTransparentQueue;
    const Vector3 offset = renderer.GetTransform()->Position() - eye;
    // The squared distance sorts the same as the true one and saves a square root.
    item.distance = glm::dot(offset, offset);
    item.sequence = m_Items.size();
    m_Items.push_back(item);
}

void GLSceneRenderer::AddMeshItems(Renderer& renderer, const Mesh& mesh, const Vector3& eye)
{
    const auto& materials = renderer.SharedMaterials();
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
    {
        // Sub-meshes beyond the last material reuse it: three sub-meshes with two materials take
        // materials 0, 1 and 1. With no materials they get null and fall back to the Standard
        // kind.
        const Material* material = materials.empty() ? nullptr : materials[std::min(size_t(s), materials.size() - 1)].get();
        AddItem(renderer, Source::Mesh, material, GLShaderKind::Standard, eye);
        // AddItem has just appended this item, so back() is the one to complete.
        m_Items.back().mesh = &mesh;
        m_Items.back().subMesh = s;
    }
}

void GLSceneRenderer::Collect(const Camera& camera)
{
    m_Items.clear();
    const Vector3 eye = camera.GetTransform()->Position();
    for (Renderer* renderer : Renderer::All())
    {
        if (!renderer->IsVisible() || !camera.Sees(renderer->GetGameObject()->Layer()))
            continue;
        const Material* material = renderer->SharedMaterial().get();
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer))
        {
            const MeshFilter* filter = meshRenderer->GetMeshFilter();
            if (filter && filter->SharedMesh())
                AddMeshItems(*renderer, *filter->SharedMesh(), eye);
        }
        else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer))
        {
            // The shared mesh only decides whether there is anything to draw; the deformed mesh is
            // what gets drawn.
            if (skinned->SharedMesh())
                AddMeshItems(*renderer, skinned->DeformedMesh(), eye);
        }
        else if (dynamic_cast<SpriteRenderer*>(renderer))
            AddItem(*renderer, Source::Sprite, material, GLShaderKind::Sprite, eye);
        else if (dynamic_cast<LineRenderer*>(renderer))
            AddItem(*renderer, Source::Line, material, GLShaderKind::Sprite, eye);
        else if (dynamic_cast<TrailRenderer*>(renderer))
            AddItem(*renderer, Source::Trail, material, GLShaderKind::Sprite, eye);
        else if (dynamic_cast<ParticleSystemRenderer*>(renderer))
            AddItem(*renderer, Source::Particles, material, GLShaderKind::Particle, eye);
    }
    // Opaque items come first, so blended ones are tested against a finished depth buffer. The
    // stable sort keeps ties in the order they were collected, which stops equal items from
    // swapping places.
    std::stable_sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.blended != b.blended)
            return !a.blended;
        // Opaque order needs no distance, as the depth test settles what is in front. Grouping by
        // kind and material puts items with the same state next to each other.
        if (!a.blended)
            return std::tie(a.queue, a.kind, a.material) < std::tie(b.queue, b.kind, b.material);
        const int orderA = a.renderer->SortingOrder(), orderB = b.renderer->SortingOrder();
        // The distances are swapped to put far items first: with a at 25 and b at 4 the test is 4
        // < 25, so a is drawn before b. Queue and sorting order take precedence over distance.
        return std::tie(a.queue, orderA, b.distance) < std::tie(b.queue, orderB, a.distance);
    });
}

const GLProgram* GLSceneRenderer::Prepare(const Item& item, const Texture* mainTexture)
{
    const GLProgram* program = m_Binder.Bind(item.kind, item.material, mainTexture);
    if (!program)
        return nullptr;
    // Uniform values belong to a program, so the camera and light values are set again for
    // whichever program this item bound.
    program->SetMatrix("u_ViewProjection", m_ViewProjection);
    program->SetVector("u_CameraPosition", m_EyePosition);
    program->SetVector("u_LightDirection", m_LightDirection);
    program->SetVector("u_LightColor", m_LightColor);
    program->SetVector("u_Ambient", Vector3(kAmbient));
    if (item.blended)
    {
        glEnable(GL_BLEND);
        if (IsAdditive(item.kind))
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended items still test depth but don't write it, so they can't hide blended items
        // drawn after them.
        glDepthMask(GL_FALSE);
    }
    else
    {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Meshes show their front faces (clockwise as seen, the left-handed convention); streamed
    // geometry is seen from both sides.
    if (item.source == Source::Mesh)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    return program;
}

void GLSceneRenderer::DrawItem(const Item& item, const Camera& camera)
{
    if (item.source == Source::Mesh)
    {
        const GLProgram* program = Prepare(item, nullptr);
        if (!program)
            return;
        const Matrix4x4& model = item.renderer->GetTransform()->LocalToWorldMatrix();
        program->SetMatrix("u_Model", model);
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) multiplies normals by (0.5, 1, 1).
        program->SetMatrix("u_NormalMatrix", glm::transpose(glm::inverse(model)));
        const GLMeshCache::Entry& entry = m_Meshes.Get(*item.mesh);
        if (item.subMesh >= int(entry.subMeshes.size()))
            return;
        const GLMeshCache::SubMesh& range = entry.subMeshes[size_t(item.subMesh)];
        entry.array->Bind();
        // With an index buffer bound, the pointer argument is a byte offset: first index 36
        // becomes 144.
        if (range.indexCount > 0)
            glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(std::uint32_t)));
        return;
    }
    // One scratch buffer serves all streamed items, so each starts by emptying it.
    m_Geometry.Clear();
    const Texture* mainTexture = nullptr;
    switch (item.source)
    {
    case Source::Sprite:
    {
        const auto& sprite = static_cast<const SpriteRenderer&>(*item.renderer);
        if (sprite.GetSprite())
            mainTexture = sprite.GetSprite()->GetTexture().get();
        m_Geometry.AddSprite(sprite);
        break;
    }
    case Source::Line: m_Geometry.AddLine(static_cast<const LineRenderer&>(*item.renderer), camera); break;
    case Source::Trail: m_Geometry.AddTrail(static_cast<const TrailRenderer&>(*item.renderer), camera); break;
    case Source::Particles:
        m_Geometry.AddParticles(static_cast<const ParticleSystemRenderer&>(*item.renderer), camera);
        break;
    case Source::Mesh: break;
    }
    // Tested before Prepare, so an item without geometry costs no program or state change.
    if (m_Geometry.indices.empty())
        return;
    const GLProgram* program = Prepare(item, mainTexture);
    if (!program)
        return;
    // The identity model matrix means streamed vertices have to be in world space already.
    program->SetMatrix("u_Model", Matrix4x4(1.f));
    program->SetMatrix("u_NormalMatrix", Matrix4x4(1.f));
    m_Stream.Draw(m_Geometry.vertices, m_Geometry.indices);
}

void GLSceneRenderer::Draw(const Camera& camera)
{
    m_ViewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    m_EyePosition = camera.GetTransform()->Position();
    // Black unless a light is found below. m_LightDirection then keeps its previous value.
    m_LightColor = Vector3(0.f);
    for (const Light* light : Light::Active())
        if (light->Type() == LightType::Directional && light->GetGameObject()->ActiveInHierarchy())
        {
            m_LightDirection = light->GetTransform()->Forward();
            const Color& color = light->GetColor();
            m_LightColor = Vector3(color.r, color.g, color.b) * light->Intensity();
            // Only the first active directional light counts; others are ignored.
            break;
        }
    Collect(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const Item& item : m_Items)
        DrawItem(item, camera);
    // The last item may have been blended, which leaves depth writes off, and a later depth clear
    // would then have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace engine
