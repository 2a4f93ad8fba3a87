#pragma once
#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/render3d/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

// Base of everything drawn. Materials follow the original engine's rule: the shared materials
// are the assets; GetMaterial()/GetMaterials() swap in a copy owned by this renderer the first
// time they are asked for, so changes made through them touch this renderer only.
// Every live renderer is listed in All(), in creation order, for the cameras and the backend.
class Renderer : public Component
{
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsVisible() const;

    // First shared material, and the whole list.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material (made on first access), and of all.
    std::shared_ptr<Material> GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    // Takes the material as this renderer's own: it is not copied again on access.
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    // World-space box around what is drawn.
    virtual Bounds GetBounds() const = 0;

    // Rises with every change of this renderer's settings (materials, enabled, order, data);
    // materials, meshes and textures keep versions of their own.
    std::uint64_t Version() const { return m_Version; }

    static const std::vector<Renderer*>& All();

protected:
    void Touch() { ++m_Version; }
    // The box `local` (in this object's space) as a world-space box.
    Bounds LocalToWorldBounds(const Bounds& local) const;

private:
    void MakeInstance(size_t index);

    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_OwnsMaterial;
    bool m_Enabled = true;
    int m_SortingOrder = 0;
    std::uint64_t m_Version = 1;
};

} // namespace engine
