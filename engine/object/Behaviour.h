#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine
{

class Collider;
struct Collision;

// A component with the frame callbacks. The object model calls them in the original order:
// Awake on first activation, OnEnable/OnDisable as it becomes active and enabled or stops being,
// Start before its first Update, OnDestroy when the destroy takes effect.
class Behaviour : public Component
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_Active; }
    bool IsBehaviour() const final { return true; }

    // Starts a routine now: it runs until its first wait before this returns.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A particle system on this object saw particles enter one of its trigger colliders.
    virtual void OnParticleTrigger() {}

    bool HasStarted() const { return m_Started; }
    bool HasAwoken() const { return m_Awoken; }

protected:
    void InternalAwake() override;
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;

private:
    friend class Engine;
    // Out of the update list, then OnDisable; nothing when it was not active.
    void StopBeingActive();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Active = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    int m_UpdateSlot = -1; // index in the engine's update list while active
};

} // namespace engine
