#pragma once
#include "engine/object/Object.h"
#include "engine/render3d/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class AnimatorControllerParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

struct AnimatorControllerParameter
{
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode
{
    If,       // bool or trigger set
    IfNot,    // bool clear
    Greater,  // float or int above the threshold
    Less,     // float or int below it
    Equals,   // int equal to it
    NotEqual, // int different from it
};

struct AnimatorCondition
{
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

// Taken when all conditions hold and, with an exit time, once the source state's normalised
// time passes exitTime (every loop when exitTime is below 1). `duration` is seconds with a fixed
// duration, else a fraction of the source state's length; `offset` is the destination's
// normalised start time. Triggers in the conditions are used up when it is taken.
struct AnimatorStateTransition
{
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0.25f;
    bool hasFixedDuration = true;
    float offset = 0.f;
};

// A named state: its clip (optional), its length in seconds (the clip's when 0), whether it
// loops, its playback speed and the transitions leaving it.
struct AnimatorState
{
    std::string name;
    int nameHash = 0;
    float length = 0.f;
    bool loop = false;
    float speed = 1.f;
    std::shared_ptr<AnimationClip> clip;
    std::vector<AnimatorStateTransition> transitions;

    // At least a tiny length, so normalised time stays finite for a state without a clip.
    float EffectiveLength() const;
};

struct AnimatorControllerLayer
{
    std::string name;
    float defaultWeight = 1.f;
    std::deque<AnimatorState> states; // stable addresses while states are added
    std::string defaultState;         // the first state added unless set
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// The state machine asset an Animator runs, built by code. Layers are blended in order, each
// over the ones before by its weight; layer 0 always counts fully.
class AnimatorController : public Object
{
public:
    explicit AnimatorController(std::string name) : Object(std::move(name)) {}

    // Returns the layer's index.
    int AddLayer(std::string name, float defaultWeight = 1.f);
    // Makes layer 0 when there is none yet. A name already on the layer is logged and the
    // existing state returned.
    AnimatorState& AddState(int layer, std::string name, float length, bool loop,
                            std::shared_ptr<AnimationClip> clip = nullptr);
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    // Transitions from `from` (a state of the layer) or from any state.
    void AddTransition(int layer, std::string_view from, AnimatorStateTransition transition);
    void AddAnyStateTransition(int layer, AnimatorStateTransition transition);
    void SetDefaultState(int layer, std::string name);

    int LayerCount() const { return int(m_Layers.size()); }
    const AnimatorControllerLayer& Layer(int index) const { return m_Layers[size_t(index)]; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return m_Parameters; }
    std::vector<AnimatorControllerParameter>& Parameters() { return m_Parameters; }

    const AnimatorState* FindState(int layer, int nameHash) const;
    const AnimatorState* FindState(int layer, std::string_view name) const;

private:
    AnimatorControllerLayer* LayerOrLog(int layer, const char* what);

    std::deque<AnimatorControllerLayer> m_Layers;
    std::vector<AnimatorControllerParameter> m_Parameters;
};

// The original engine's name hash (CRC-32 of the UTF-8 bytes), for states and parameters.
int AnimatorStringToHash(std::string_view name);

} // namespace engine
