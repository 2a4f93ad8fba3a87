#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

class SkinnedMeshRenderer;
class Transform;

struct AnimatorStateInfo
{
    int shortNameHash = 0;
    // Seconds of the state over its length; the whole part counts the loops done.
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view name) const { return AnimatorStringToHash(name) == shortNameHash; }
};

// Runs an AnimatorController on its object: each layer has a current state (the default state
// at first) and at most one transition towards a next state. The engine advances every active
// animator once a frame after Update, routines and tweens, before LateUpdate; animation events
// are sent to the object by method name. Play and CrossFade take effect at once. Disabling the
// animator freezes it where it is; enabling it again continues from there. A property no
// playing state animates (any more) is left to other code, after being set back to the value it
// had when the animator bound it.
class Animator : public Behaviour
{
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    // The copy runs the same controller with the same parameters, from the same states.
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }
    // Starts from the default states with the default parameter values.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Unknown parameters are logged and ignored; reads of them give 0 or false.
    void SetBool(std::string_view name, bool value) { SetBool(AnimatorStringToHash(name), value, name); }
    void SetBool(int id, bool value, std::string_view name = {});
    bool GetBool(std::string_view name) const { return GetBool(AnimatorStringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(AnimatorStringToHash(name), value, name); }
    void SetInteger(int id, int value, std::string_view name = {});
    int GetInteger(std::string_view name) const { return GetInteger(AnimatorStringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(AnimatorStringToHash(name), value, name); }
    void SetFloat(int id, float value, std::string_view name = {});
    float GetFloat(std::string_view name) const { return GetFloat(AnimatorStringToHash(name)); }
    float GetFloat(int id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(AnimatorStringToHash(name), true, name); }
    void ResetTrigger(std::string_view name) { SetBool(AnimatorStringToHash(name), false, name); }

    int LayerCount() const { return int(m_Layers.size()); }
    // -1 when the controller has no layer of that name.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // States by name or by AnimatorStringToHash of it. Layer -1: the first layer that has the
    // state. With the default normalised time a state already playing goes on, another starts
    // from 0; otherwise it starts at that time. An unknown state is logged and nothing changes.
    void Play(std::string_view state, int layer = -1, float normalizedTime = Mathf::NegativeInfinity)
    {
        Play(AnimatorStringToHash(state), layer, normalizedTime, state);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity,
              std::string_view name = {});
    // Blends from the current state to `state` over `normalizedDuration` of the current state's
    // length (CrossFade) or over seconds (CrossFadeInFixedTime).
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.f)
    {
        CrossFade(AnimatorStringToHash(state), normalizedDuration, layer, normalizedTimeOffset, state);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.f,
                   std::string_view name = {});
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.f)
    {
        CrossFadeInFixedTime(AnimatorStringToHash(state), seconds, layer, normalizedTimeOffset, state);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedTimeOffset = 0.f,
                              std::string_view name = {});

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended towards; empty when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Binds the clips' curves to the objects again and takes their current values as the
    // values that no state animates.
    void Rebind();

    // One frame of the state machines: times, transitions, events, then the animated values.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    struct Parameter
    {
        AnimatorControllerParameterType type;
        float value; // ints and bools kept as floats
    };
    struct LayerRuntime
    {
        const AnimatorState* current = nullptr;
        float time = 0.f;  // seconds into the current state
        bool fresh = true; // events at the very start still fire
        const AnimatorState* next = nullptr;
        float nextTime = 0.f;
        bool nextFresh = true;
        float elapsed = 0.f;
        float duration = 0.f;
        float weight = 1.f;
    };
    struct BoundTransform
    {
        Ref<Transform> transform;
        Vector3 defaultEuler{0.f};
    };
    struct BoundProperty
    {
        int transformIndex = -1; // into m_Transforms, -1 for a blend shape or a component
        int channel = 0;         // 0-2 position, 3-5 Euler angles, 6-8 scale, 9 blend shape, 10 component
        Ref<SkinnedMeshRenderer> skin;
        int blendShape = -1;     // or the component's own channel
        Ref<Component> component;
        float defaultValue = 0.f;
        // Per frame
        float value = 0.f;
        bool animated = false;
        bool wasAnimated = false; // released properties go back to their unanimated value once
    };
    struct Sample
    {
        float value = 0.f;
        bool present = false;
    };

    Parameter* FindParameter(int id, std::string_view name, AnimatorControllerParameterType type,
                             const char* what);
    const Parameter* FindParameter(int id) const;
    // Logs when the state is missing; sets `layer` when it was -1.
    const AnimatorState* FindState(int stateHash, std::string_view name, int& layer, const char* what) const;
    void StartTransition(int layer, const AnimatorState& to, float duration, float normalizedOffset);
    void EnsureBound();
    int BindProperty(const AnimationCurveBinding& binding);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    const AnimatorStateTransition* PickTransition(const LayerRuntime& layer,
                                                  const AnimatorControllerLayer& data, float fromNormalized,
                                                  float toNormalized, bool fresh) const;
    void CollectEvents(const AnimatorState& state, float fromSeconds, float toSeconds, bool includeStart);
    void SampleState(const AnimatorState& state, float seconds, std::vector<Sample>& out);
    void ApplyPose();
    static AnimatorStateInfo InfoOf(const AnimatorState* state, float seconds);

    std::shared_ptr<AnimatorController> m_Controller;
    float m_Speed = 1.f;
    std::vector<LayerRuntime> m_Layers;
    std::unordered_map<int, Parameter> m_Parameters;

    bool m_Bound = false;
    std::vector<BoundTransform> m_Transforms;
    std::vector<BoundProperty> m_Properties;
    std::unordered_map<std::int64_t, std::vector<int>> m_ClipBindings; // clip id -> property per curve
    std::vector<Sample> m_Current, m_Next, m_Layer;
    std::vector<AnimationEvent> m_PendingEvents;
};

} // namespace engine
