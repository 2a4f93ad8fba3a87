/*
 * Turns activation changes into the Awake, OnEnable, OnDisable and OnDestroy callbacks, each run
 * through Engine::SafeCall. The m_Awoken and m_Active flags are set before their callback runs, so
 * a callback that re-enters this code does not trigger itself again.
 */
#include "engine/object/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace engine
{

// A copy starts its own life: only the enabled flag is carried over.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

Behaviour::~Behaviour()
{
    // The engine may already be gone when the last objects are freed, so it is asked for only if
    // it exists.
    if (m_UpdateSlot >= 0 && Engine::HasCurrent())
        Engine::Current().UnregisterActive(this);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    GameObject* object = GetGameObject();
    // On an inactive object only the flag changes; InternalActivate reads it when the object
    // becomes active.
    if (!object || !object->ActiveInHierarchy() || !IsAlive())
        return;
    if (enabled)
    {
        InternalAwake();
        InternalActivate();
    }
    else
        StopBeingActive(); // its routines go on; deactivating its object stops them
}

void Behaviour::InternalAwake()
{
    if (m_Awoken)
        return;
    m_Awoken = true;
    Engine::SafeCall(this, "Awake", [this] { Awake(); });
}

void Behaviour::InternalActivate()
{
    // A disabled behaviour stops here although it has already had its Awake.
    if (!m_Enabled || m_Active || !IsAlive())
        return;
    m_Active = true;
    Engine& engine = Engine::Current();
    engine.RegisterActive(this);
    Engine::SafeCall(this, "OnEnable", [this] { OnEnable(); });
    // OnEnable may have disabled the behaviour again, in which case Start waits for a later
    // activation.
    if (!m_Started && m_Active)
        engine.QueueStart(this);
}

void Behaviour::InternalDeactivate()
{
    Engine::Current().StopRoutines(this);
    StopBeingActive();
}

void Behaviour::StopBeingActive()
{
    if (!m_Active)
        return;
    m_Active = false;
    Engine::Current().UnregisterActive(this);
    Engine::SafeCall(this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::InternalDestroy()
{
    // A behaviour that never awoke gets no OnDestroy.
    if (m_Awoken)
        Engine::SafeCall(this, "OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    // The enabled flag is not checked: a disabled behaviour on an active object can still start
    // routines.
    if (!IsAlive() || !GetGameObject() || !GetGameObject()->ActiveInHierarchy())
    {
        Debug::LogError("Routine couldn't be started because the game object '" +
                        (GetGameObject() ? GetGameObject()->Name() : std::string("?")) + "' is inactive");
        return {};
    }
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) { Engine::Current().StopRoutine(routine); }

void Behaviour::StopAllRoutines() { Engine::Current().StopRoutines(this); }

} // namespace engine
