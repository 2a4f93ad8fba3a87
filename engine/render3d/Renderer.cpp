/*
 * Keeps a renderer's materials beside an equally long list of flags that tell which entries are
 * its own. The shared setters clear the flags, the other setters set them, and GetMaterial and
 * GetMaterials go through MakeInstance, which copies an entry only while its flag is clear.
 * Changes to materials, enabled state or order end in Touch(), so a reader can compare Version()
 * instead of the settings.
 */
#include "engine/render3d/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/InstanceList.h"

namespace engine
{
namespace
{
// SharedMaterial() returns a reference, so its answer for an empty list must be an object that
// outlives the call.
const std::shared_ptr<Material> kNoMaterial;
}

Renderer::Renderer()
{
    InstanceList<Renderer>::Add(this);
}

// A copy shares the materials as assets; it makes its own copies when it is asked for them.
Renderer::Renderer(const Renderer& other)
    : Component(other), m_Materials(other.m_Materials), m_OwnsMaterial(other.m_Materials.size(), false),
      m_Enabled(other.m_Enabled), m_SortingOrder(other.m_SortingOrder)
{
    InstanceList<Renderer>::Add(this);
}

Renderer::~Renderer()
{
    InstanceList<Renderer>::Remove(this);
}

const std::vector<Renderer*>& Renderer::All()
{
    return InstanceList<Renderer>::Items();
}

void Renderer::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    Touch();
}

bool Renderer::IsVisible() const
{
    const GameObject* object = GetGameObject();
    return m_Enabled && object && object->ActiveInHierarchy() && IsAlive();
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const
{
    return m_Materials.empty() ? kNoMaterial : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_Materials.empty())
    {
        m_Materials.push_back(nullptr);
        m_OwnsMaterial.push_back(false);
    }
    m_Materials[0] = std::move(material);
    m_OwnsMaterial[0] = false;
    Touch();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_Materials = std::move(materials);
    m_OwnsMaterial.assign(m_Materials.size(), false);
    Touch();
}

// The index is not checked: callers pass one below the list size. A null entry stays null and
// unowned, and an owned one is left alone, so repeated calls copy once and raise the version once.
void Renderer::MakeInstance(size_t index)
{
    if (m_OwnsMaterial[index] || !m_Materials[index])
        return;
    auto copy = std::make_shared<Material>(*m_Materials[index]);
    copy->SetName(m_Materials[index]->Name() + " (Instance)");
    m_Materials[index] = std::move(copy);
    m_OwnsMaterial[index] = true;
    Touch();
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    if (m_Materials.empty())
        return nullptr;
    MakeInstance(0);
    return m_Materials[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials()
{
    for (size_t i = 0; i < m_Materials.size(); ++i)
        MakeInstance(i);
    return m_Materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    // The shared setter has just made sure that entry 0 exists and cleared its flag, so the flag
    // must be set after that call.
    m_OwnsMaterial[0] = true;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    SetSharedMaterials(std::move(materials));
    m_OwnsMaterial.assign(m_Materials.size(), true);
}

void Renderer::SetSortingOrder(int order)
{
    if (m_SortingOrder == order)
        return;
    m_SortingOrder = order;
    Touch();
}

Bounds Renderer::LocalToWorldBounds(const Bounds& local) const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return local;
    // Extents (1, 1, 0) turned 45 degrees about z become 0.707 + 0.707 = 1.414 along x and y: the
    // result encloses the turned box but can be larger than it.
    const Matrix4x4& m = transform->LocalToWorldMatrix();
    // Centre moves as a point; the extents grow by the absolute axes of the matrix.
    const Vector3 center = Vector3(m * Vector4(local.Center(), 1.f));
    const Vector3 e = local.Extents();
    Vector3 extents(0.f);
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vector3(m[axis])) * e[axis];
    Bounds world;
    world.SetCenter(center);
    world.SetExtents(extents);
    return world;
}

} // namespace engine
