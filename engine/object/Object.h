#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

// Shared by an object and every weak reference to it; cleared when the destroy takes effect.
struct ObjectHandle
{
    bool alive = true;
};

class GameObject;
class Transform;

// Base of everything that lives in a scene: game objects and their components.
class Object
{
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with its own identity; only the name is carried over.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }
    std::int64_t InstanceId() const { return m_InstanceId; }

    bool IsAlive() const { return m_Handle->alive; }
    // True between Destroy() and the end of the frame when it takes effect.
    bool IsDestroyPending() const { return m_DestroyPending; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return m_Handle; }

    // Takes effect at the end of the frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class Engine;
    friend class GameObject;
    void MarkDead() { m_Handle->alive = false; }

private:
    std::string m_Name;
    std::int64_t m_InstanceId;
    std::shared_ptr<ObjectHandle> m_Handle;
    bool m_DestroyPending = false;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

} // namespace engine
