#pragma once
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <any>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace engine
{

class Component;

// Maps objects of a copied hierarchy to their copies; a component's RemapReferences runs every
// Ref it holds through it so links inside the copy point at the copy, links outside stay.
class ReferenceRemap
{
public:
    void Add(const Object* from, Object* to) { m_Map[from] = to; }
    Object* Find(const Object* from) const
    {
        auto it = m_Map.find(from);
        return it == m_Map.end() ? nullptr : it->second;
    }
    template <class T> void operator()(Ref<T>& ref) const
    {
        if (Object* to = Find(ref.RawTarget()))
            ref = Ref<T>(dynamic_cast<T*>(to));
    }
    template <class T> void operator()(T*& pointer) const
    {
        if (Object* to = Find(pointer))
            pointer = dynamic_cast<T*>(to);
    }

private:
    std::unordered_map<const Object*, Object*> m_Map;
};

// Gives a component class its copy for Instantiate; put it in the body of every concrete component.
#define ENGINE_COMPONENT(Type)                                                                             \
public:                                                                                                    \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
    std::string_view TypeName() const override { return #Type; }                                          \
                                                                                                           \
private:

class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;

    // Shortcuts to the owning object's searches.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;
    virtual void RemapReferences(const ReferenceRemap&) {}

    // Messages by method name (SendMessage, animation events): a component answers the names it
    // knows and returns true.
    virtual bool ReceiveMessage(std::string_view method, const std::any& argument);

    // Whether this component takes part in the lifecycle callbacks (behaviours do).
    virtual bool IsBehaviour() const { return false; }

protected:
    friend class GameObject;
    friend class ObjectCloner;
    // Lifecycle entry points the object model drives; Behaviour turns them into the virtuals.
    virtual void InternalAwake() {}
    virtual void InternalActivate() {}   // became active and enabled
    virtual void InternalDeactivate() {} // stopped being active and enabled
    virtual void InternalDestroy() {}

private:
    GameObject* m_GameObject = nullptr;
};

// dynamic_cast<T*> of a component, remembered for each component type: its outcome and offset
// depend on the component's type alone, and the scene's searches ask it of thousands of
// components a frame, where dynamic_cast compares type names up each class hierarchy.
template <class T> T* ComponentCast(Component* component)
{
    if (!component)
        return nullptr;
    struct Known
    {
        std::ptrdiff_t offset = 0;
        bool cast = false;
    };
    thread_local std::unordered_map<const std::type_info*, Known> known;
    auto [entry, fresh] = known.try_emplace(&typeid(*component));
    if (fresh)
    {
        T* cast = dynamic_cast<T*>(component);
        entry->second.cast = cast != nullptr;
        if (cast)
            entry->second.offset = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
        return cast;
    }
    return entry->second.cast ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry->second.offset) : nullptr;
}

} // namespace engine
