/*
 * Builds the layered state graph of a controller and looks states up by a hash of their name.
 * Setup calls add layers, states, parameters and transitions; a layer index out of range is logged
 * there rather than thrown. States come before the transitions that leave them, since a transition
 * is stored inside its source state.
 */
#include "engine/render3d/AnimatorController.h"

#include "engine/log/Debug.h"

#include <array>
#include <cstdint>

namespace engine
{

// Table-driven CRC-32 of the name's bytes, so case matters. The result is reinterpreted as int and
// may be negative: "123456789" gives 0xCBF43926, which is -873187034.
int AnimatorStringToHash(std::string_view name)
{
    // Built once, on the first call; entry i is the remainder of byte i after eight shift steps.
    static const std::array<std::uint32_t, 256> table = []
    {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i)
        {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : name)
        crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return int(crc ^ 0xFFFFFFFFu);
}

// An explicit length wins over the clip's: length 0 with a 2 s clip gives 2. The 1e-4 floor keeps
// the result above zero, so it can be divided by even without a clip.
float AnimatorState::EffectiveLength() const
{
    const float seconds = length > 0.f ? length : (clip ? clip->Length() : 0.f);
    return seconds > 1e-4f ? seconds : 1e-4f;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight)
{
    m_Layers.push_back({std::move(name), defaultWeight, {}, {}, {}});
    return LayerCount() - 1;
}

// Null after logging; callers must test the result.
AnimatorControllerLayer* AnimatorController::LayerOrLog(int layer, const char* what)
{
    if (layer >= 0 && layer < LayerCount())
        return &m_Layers[size_t(layer)];
    Debug::LogError(std::string("AnimatorController.") + what + " on " + Name() + ": no layer " +
                    std::to_string(layer));
    return nullptr;
}

AnimatorState& AnimatorController::AddState(int layer, std::string name, float length, bool loop,
                                            std::shared_ptr<AnimationClip> clip)
{
    // Lets layer 0 work on an empty controller. Any other bad index is logged below and the state
    // lands in the first layer.
    if (m_Layers.empty())
        AddLayer("Base Layer");
    AnimatorControllerLayer* target = LayerOrLog(layer, "AddState");
    if (!target)
        target = &m_Layers.front();
    for (AnimatorState& state : target->states)
        if (state.name == name)
        {
            Debug::LogError("AnimatorController.AddState on " + Name() + ": state \"" + name +
                            "\" already exists");
            // The existing state is returned unchanged; the length, loop flag and clip passed in
            // are dropped.
            return state;
        }
    // The first state added becomes the default unless one was already named. This and the hash
    // must be done before `name` is moved from.
    if (target->defaultState.empty())
        target->defaultState = name;
    AnimatorState state;
    state.nameHash = AnimatorStringToHash(name);
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.clip = std::move(clip);
    target->states.push_back(std::move(state));
    return target->states.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type)
{
    // A repeated name is ignored silently and keeps its first type.
    for (const auto& parameter : m_Parameters)
        if (parameter.name == name)
            return;
    m_Parameters.push_back({std::move(name), type});
}

void AnimatorController::AddTransition(int layer, std::string_view from, AnimatorStateTransition transition)
{
    AnimatorControllerLayer* target = LayerOrLog(layer, "AddTransition");
    if (!target)
        return;
    for (AnimatorState& state : target->states)
        if (state.name == from)
        {
            state.transitions.push_back(std::move(transition));
            return;
        }
    Debug::LogError("AnimatorController.AddTransition on " + Name() + ": no state \"" + std::string(from) +
                    "\"");
}

void AnimatorController::AddAnyStateTransition(int layer, AnimatorStateTransition transition)
{
    if (AnimatorControllerLayer* target = LayerOrLog(layer, "AddAnyStateTransition"))
        target->anyStateTransitions.push_back(std::move(transition));
}

// The name is not checked against the layer's states, so it can be set before the state is added.
void AnimatorController::SetDefaultState(int layer, std::string name)
{
    if (AnimatorControllerLayer* target = LayerOrLog(layer, "SetDefaultState"))
        target->defaultState = std::move(name);
}

// Unlike the setup calls, a bad layer gives null without a log.
const AnimatorState* AnimatorController::FindState(int layer, int nameHash) const
{
    if (layer < 0 || layer >= LayerCount())
        return nullptr;
    for (const AnimatorState& state : m_Layers[size_t(layer)].states)
        if (state.nameHash == nameHash)
            return &state;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(int layer, std::string_view name) const
{
    return FindState(layer, AnimatorStringToHash(name));
}

} // namespace engine
