/*
 * Plays an AnimatorController's states on an object and its descendants. Advance runs once a
 * frame: it moves the layers' clocks, collects the events passed, starts transitions, writes the
 * pose and sends the events last. Play, the cross-fades and the parameter setters change only the
 * runtime state, which the next Advance picks up. Curves are resolved once into m_Properties, a
 * flat list shared by the clips and layers, and m_ClipBindings maps a clip's curves to it. A new
 * controller or a copy of the object clears m_Bound, so the next Advance resolves them again.
 */
#include "engine/render3d/Animator.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/AnimatedProperties.h"
#include "engine/render3d/AnimationService.h"
#include "engine/render3d/InstanceList.h"
#include "engine/render3d/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Channels 0 to 8 are the transform values in the order of ChannelOf's table; these two continue
// the numbering for the other kinds of binding.
constexpr int kBlendShapeChannel = 9;
constexpr int kComponentChannel = 10;
constexpr int kMaxEventLoops = 64; // a huge step does not replay a looping clip's events without end

// The position in the table is the channel, in groups of three: position from 0, angles from 3,
// scale from 6. "localScale.y" is 7, so ReadChannel and ApplyPose find its axis as 7 - 6 = 1. Keep
// the order when changing the table.
int ChannelOf(std::string_view property)
{
    static const char* const names[] = {"localPosition.x",    "localPosition.y",    "localPosition.z",
                                        "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
                                        "localScale.x",       "localScale.y",       "localScale.z"};
    for (int i = 0; i < 9; ++i)
        if (property == names[i])
            return i;
    return -1;
}

// The angles come from the caller, because BindProperty keeps the ones it read first: a rotation
// can be written as several sets of angles, and reading it back later may give another set.
float ReadChannel(const Transform& transform, int channel, const Vector3& euler)
{
    if (channel < 3)
        return transform.LocalPosition()[channel];
    if (channel < 6)
        return euler[channel - 3];
    return transform.LocalScale()[channel - 6];
}

// Where a state's time falls in its clip, in seconds of the clip.
float ClipTime(const AnimatorState& state, float seconds)
{
    // Five seconds into a state of effective length 2 make 2.5 cycles. When looping, that is half
    // way through the clip; otherwise it is clamped to the clip's end.
    const float normalized = seconds / state.EffectiveLength();
    const float cycle = state.loop ? normalized - std::floor(normalized) : std::clamp(normalized, 0.f, 1.f);
    return cycle * state.clip->Length();
}
} // namespace

// The copied layers point at states of the controller, which stay valid because the copy shares
// it. Bindings and pending events are not copied, as they belong to the original's objects.
Animator::Animator(const Animator& other)
    : Behaviour(other), m_Controller(other.m_Controller), m_Speed(other.m_Speed), m_Layers(other.m_Layers),
      m_Parameters(other.m_Parameters)
{
}

Animator::~Animator()
{
    // AnimationService checks its raw pointers against this list before it calls Advance, so a
    // destroyed animator must not stay in it.
    InstanceList<Animator>::Remove(this);
}

void Animator::OnEnable()
{
    InstanceList<Animator>::Add(this);
    // The call is made for its effect: the first one creates the service, whose hook then drives
    // Advance.
    AnimationService::Get();
}

void Animator::OnDisable()
{
    InstanceList<Animator>::Remove(this);
}

// Bindings point into the original's hierarchy; the copy binds its own on its first frame.
void Animator::RemapReferences(const ReferenceRemap&)
{
    m_Bound = false;
}

// Starts afresh: playing states, layer weights and parameter values are dropped and taken from the
// new controller's defaults. With null the animator is left without layers, and Advance does
// nothing.
void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    m_Controller = std::move(controller);
    m_Layers.clear();
    m_Parameters.clear();
    m_Bound = false;
    if (!m_Controller)
        return;
    for (const auto& parameter : m_Controller->Parameters())
    {
        // Parameters of every type are kept as a float: an int of 3 as 3, a bool or trigger as 1
        // or 0.
        float value = parameter.defaultFloat;
        if (parameter.type == AnimatorControllerParameterType::Int)
            value = float(parameter.defaultInt);
        else if (parameter.type != AnimatorControllerParameterType::Float)
            value = parameter.defaultBool ? 1.f : 0.f;
        m_Parameters[AnimatorStringToHash(parameter.name)] = {parameter.type, value};
    }
    for (int i = 0; i < m_Controller->LayerCount(); ++i)
    {
        const AnimatorControllerLayer& layer = m_Controller->Layer(i);
        LayerRuntime runtime;
        runtime.current = m_Controller->FindState(i, layer.defaultState);
        // The first layer is the base that the others are blended over, so it has full weight
        // whatever its default says.
        runtime.weight = i == 0 ? 1.f : layer.defaultWeight;
        m_Layers.push_back(runtime);
    }
}

// --- parameters -------------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(int id, std::string_view name,
                                             AnimatorControllerParameterType type, const char* what)
{
    auto it = m_Parameters.find(id);
    // A request for a Bool also accepts a Trigger, so SetBool can raise or clear one. Any other
    // mismatch of type is treated like a missing parameter: a warning and null.
    const bool boolLike = type == AnimatorControllerParameterType::Bool;
    if (it != m_Parameters.end() &&
        (it->second.type == type ||
         (boolLike && it->second.type == AnimatorControllerParameterType::Trigger)))
        return &it->second;
    const std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
    Debug::LogWarning(std::string("Animator.") + what + " on " + owner + ": parameter '" +
                      (name.empty() ? std::to_string(id) : std::string(name)) + "' does not exist");
    return nullptr;
}

// The lookup for getters and conditions neither warns nor checks the type; a missing parameter
// then reads as false or 0.
const Animator::Parameter* Animator::FindParameter(int id) const
{
    auto it = m_Parameters.find(id);
    return it == m_Parameters.end() ? nullptr : &it->second;
}

void Animator::SetBool(int id, bool value, std::string_view name)
{
    if (Parameter* p = FindParameter(id, name, AnimatorControllerParameterType::Bool, "SetBool"))
        p->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(int id) const
{
    const Parameter* p = FindParameter(id);
    return p && p->value != 0.f;
}

void Animator::SetInteger(int id, int value, std::string_view name)
{
    // Whole numbers pass through a float, which holds them exactly up to 16777216.
    if (Parameter* p = FindParameter(id, name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->value = float(value);
}

int Animator::GetInteger(int id) const
{
    const Parameter* p = FindParameter(id);
    return p ? int(p->value) : 0;
}

void Animator::SetFloat(int id, float value, std::string_view name)
{
    if (Parameter* p = FindParameter(id, name, AnimatorControllerParameterType::Float, "SetFloat"))
        p->value = value;
}

float Animator::GetFloat(int id) const
{
    const Parameter* p = FindParameter(id);
    return p ? p->value : 0.f;
}

// --- layers and states ------------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view name) const
{
    if (!m_Controller)
        return -1;
    for (int i = 0; i < m_Controller->LayerCount(); ++i)
        if (m_Controller->Layer(i).name == name)
            return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_Layers[size_t(layer)].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer < 0 || layer >= LayerCount())
    {
        Debug::LogWarning("Animator.SetLayerWeight: no layer " + std::to_string(layer));
        return;
    }
    m_Layers[size_t(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

// A negative layer means any: the layers are searched in order and `layer` is set to the one that
// has the state. Play and the cross-fades index m_Layers with it, so they must not go on when this
// returns null.
const AnimatorState* Animator::FindState(int stateHash, std::string_view name, int& layer,
                                         const char* what) const
{
    const AnimatorState* found = nullptr;
    if (m_Controller && layer >= 0 && layer < LayerCount())
        found = m_Controller->FindState(layer, stateHash);
    else if (m_Controller && layer < 0)
        for (int i = 0; i < m_Controller->LayerCount() && !found; ++i)
            if ((found = m_Controller->FindState(i, stateHash)))
                layer = i;
    if (!found)
        Debug::LogWarning(std::string("Animator.") + what + " on " +
                          (GetGameObject() ? GetGameObject()->Name() : std::string("?")) + ": state \"" +
                          (name.empty() ? std::to_string(stateHash) : std::string(name)) +
                          "\" could not be found");
    return found;
}

void Animator::Play(int stateHash, int layer, float normalizedTime, std::string_view name)
{
    const AnimatorState* state = FindState(stateHash, name, layer, "Play");
    if (!state)
        return;
    LayerRuntime& runtime = m_Layers[size_t(layer)];
    // Negative infinity stands for "no start time given". Then a state that is already playing on
    // its own runs on undisturbed, and any other starts at 0.
    const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0.f;
    if (keepTime && runtime.current == state && !runtime.next)
        return;
    runtime.current = state;
    // The start is a fraction of the state: 0.5 in a state 2 seconds long starts it at 1 second.
    runtime.time = keepTime ? 0.f : normalizedTime * state->EffectiveLength();
    // Marks that no frame has covered the start yet, so that an event exactly there still fires.
    runtime.fresh = true;
    runtime.next = nullptr;
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset,
                         std::string_view name)
{
    const AnimatorState* state = FindState(stateHash, name, layer, "CrossFade");
    if (!state)
        return;
    const LayerRuntime& runtime = m_Layers[size_t(layer)];
    // The duration is a share of the current state's length: 0.25 of 2 seconds blends for half a
    // second. With no current state it becomes 0, which StartTransition takes as an immediate
    // switch.
    const float sourceLength = runtime.current ? runtime.current->EffectiveLength() : 0.f;
    StartTransition(layer, *state, normalizedDuration * sourceLength, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedTimeOffset,
                                    std::string_view name)
{
    if (const AnimatorState* state = FindState(stateHash, name, layer, "CrossFadeInFixedTime"))
        StartTransition(layer, *state, seconds, normalizedTimeOffset);
}

void Animator::StartTransition(int layer, const AnimatorState& to, float duration, float normalizedOffset)
{
    LayerRuntime& runtime = m_Layers[size_t(layer)];
    if (runtime.next) // an interrupted blend continues from where the target had got to
    {
        runtime.current = runtime.next;
        runtime.time = runtime.nextTime;
        runtime.fresh = runtime.nextFresh;
    }
    const float start = normalizedOffset * to.EffectiveLength();
    // Switching at once also keeps a promise to ApplyPose: whenever `next` is set, `duration` is
    // above zero and can be divided by.
    if (!runtime.current || duration <= 0.f)
    {
        runtime.current = &to;
        runtime.time = start;
        runtime.fresh = true;
        runtime.next = nullptr;
        return;
    }
    runtime.next = &to;
    runtime.nextTime = start;
    runtime.nextFresh = true;
    runtime.elapsed = 0.f;
    runtime.duration = duration;
}

AnimatorStateInfo Animator::InfoOf(const AnimatorState* state, float seconds)
{
    AnimatorStateInfo info;
    if (!state)
        return info;
    info.shortNameHash = state->nameHash;
    info.length = state->EffectiveLength();
    // The value is not wrapped, so its whole part counts the loops: 5 seconds in a state of 2
    // seconds reads 2.5.
    info.normalizedTime = seconds / info.length;
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    return InfoOf(m_Layers[size_t(layer)].current, m_Layers[size_t(layer)].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    return InfoOf(m_Layers[size_t(layer)].next, m_Layers[size_t(layer)].nextTime);
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && m_Layers[size_t(layer)].next != nullptr;
}

bool Animator::HasState(int layer, int stateHash) const
{
    return m_Controller && m_Controller->FindState(layer, stateHash) != nullptr;
}

// --- transitions ------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const
{
    // The conditions are joined by "and". An empty list holds, and a condition on an unknown
    // parameter fails the transition.
    for (const AnimatorCondition& condition : transition.conditions)
    {
        const Parameter* p = FindParameter(AnimatorStringToHash(condition.parameter));
        if (!p)
            return false;
        const float v = p->value;
        bool holds = false;
        switch (condition.mode)
        {
        case AnimatorConditionMode::If:
            holds = v != 0.f;
            break;
        case AnimatorConditionMode::IfNot:
            holds = v == 0.f;
            break;
        case AnimatorConditionMode::Greater:
            holds = v > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = v < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is a float and is rounded, so 2.9999 still compares as 3; the
            // parameter itself is cut to its whole part.
            holds = int(v) == int(std::lround(condition.threshold));
            break;
        case AnimatorConditionMode::NotEqual:
            holds = int(v) != int(std::lround(condition.threshold));
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Resets the triggers this transition asked for, so that one press causes one transition. Bools,
// numbers and triggers it does not name keep their values.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition)
{
    for (const AnimatorCondition& condition : transition.conditions)
    {
        auto it = m_Parameters.find(AnimatorStringToHash(condition.parameter));
        if (it != m_Parameters.end() && it->second.type == AnimatorControllerParameterType::Trigger)
            it->second.value = 0.f;
    }
}

const AnimatorStateTransition* Animator::PickTransition(const LayerRuntime& layer,
                                                        const AnimatorControllerLayer& data, float from,
                                                        float to, bool fresh) const
{
    // `from` and `to` are the state's normalized times around this frame, with loops counted. For
    // an exit time of 0.75, a step from 1.7 to 1.8 passes it in the second loop: floor(1.05) is 1
    // and floor(0.95) is 0.
    auto exitReached = [&](const AnimatorStateTransition& t)
    {
        // With neither an exit time nor conditions a transition would fire at once, so it is never
        // taken.
        if (!t.hasExitTime)
            return !t.conditions.empty();
        // A state that has stopped at its end keeps waiting for the conditions.
        if (!layer.current->loop)
            return to >= t.exitTime;
        // Below 1 the exit point comes round on every loop, past 1 only once.
        if (t.exitTime < 1.f)
            return std::floor(to - t.exitTime) > std::floor(from - t.exitTime) ||
                   (fresh && from == t.exitTime);
        // A fresh state that started beyond the exit point may still leave, although no step
        // crossed it.
        return to >= t.exitTime && (from < t.exitTime || fresh);
    };
    // Transitions from any state come before the current state's own, and within a list the first
    // that fits wins. Their exit time is not looked at.
    for (const auto& transition : data.anyStateTransitions)
        if (!transition.conditions.empty() && ConditionsHold(transition))
            return &transition;
    for (const auto& transition : layer.current->transitions)
        if (exitReached(transition) && ConditionsHold(transition))
            return &transition;
    return nullptr;
}

// --- the frame --------------------------------------------------------------------------------

void Animator::CollectEvents(const AnimatorState& state, float fromSeconds, float toSeconds,
                             bool includeStart)
{
    // Nothing is collected while time runs backwards. Collected events wait in m_PendingEvents
    // until Advance has written the pose.
    if (!state.clip || state.clip->Events().empty() || toSeconds < fromSeconds)
        return;
    const float length = state.EffectiveLength();
    const float clipLength = state.clip->Length();
    const float from = fromSeconds / length, to = toSeconds / length;
    // The start of the step is left out and its end included, so an event on the border of two
    // frames fires once. A fresh state includes its start, which no earlier frame covered.
    auto passes = [&](float at) { return (at > from || (includeStart && at == from)) && at <= to; };
    // In a looping state and clip of 2 seconds, a step from 1.9 to 2.6 runs from 0.95 to 1.3 and
    // visits loops 0 and 1. An event at 0.5 seconds falls at 0.25 and 1.25, and the second fires.
    const int firstLoop = state.loop ? int(std::floor(from)) : 0;
    const int lastLoop = state.loop ? std::min(int(std::floor(to)), firstLoop + kMaxEventLoops) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& event : state.clip->Events())
        {
            // In a clip of length 0 the events sit at the start of the loop.
            const float at = float(loop) + (clipLength > 0.f ? event.time / clipLength : 0.f);
            if (passes(at))
                m_PendingEvents.push_back(event);
        }
}

void Animator::Advance(float deltaTime)
{
    if (!m_Controller || m_Layers.empty())
        return;
    // Comes after the controller check, because binding reads the controller's layers.
    EnsureBound();
    const float dt = deltaTime * m_Speed;
    for (int i = 0; i < LayerCount(); ++i)
    {
        LayerRuntime& layer = m_Layers[size_t(i)];
        if (!layer.current)
            continue;
        const float before = layer.time;
        layer.time += dt * layer.current->speed;
        // Kept in a local, because the flag is cleared here but PickTransition still needs it
        // below.
        const bool fresh = layer.fresh;
        layer.fresh = false;
        CollectEvents(*layer.current, before, layer.time, fresh);
        // During a blend both states run and send events, and no further transition is picked
        // until the blend ends.
        if (layer.next)
        {
            const float nextBefore = layer.nextTime;
            layer.nextTime += dt * layer.next->speed;
            CollectEvents(*layer.next, nextBefore, layer.nextTime, layer.nextFresh);
            layer.nextFresh = false;
            // The blend runs on the animator's speed alone, not on that of either state.
            layer.elapsed += dt;
            if (layer.elapsed >= layer.duration)
            {
                // The target carries on from the time it reached. `fresh` is already false, so its
                // start events do not fire again.
                layer.current = layer.next;
                layer.time = layer.nextTime;
                layer.next = nullptr;
            }
        }
        else
        {
            const float length = layer.current->EffectiveLength();
            const AnimatorControllerLayer& data = m_Controller->Layer(i);
            if (const AnimatorStateTransition* transition =
                    PickTransition(layer, data, before / length, layer.time / length, fresh))
            {
                const AnimatorState* to = m_Controller->FindState(i, transition->destination);
                // Triggers are spent only once the destination is known to exist; otherwise they
                // stay raised.
                if (to)
                {
                    const AnimatorStateTransition taken = *transition;
                    ConsumeTriggers(taken);
                    // A duration that is not fixed is a fraction of the state being left: 0.25 of
                    // a state of 2 seconds is 0.5 seconds.
                    StartTransition(i, *to, taken.hasFixedDuration ? taken.duration : taken.duration * length,
                                    taken.offset);
                }
            }
        }
    }
    ApplyPose();
    if (m_PendingEvents.empty())
        return;
    std::vector<AnimationEvent> events;
    // Handlers may call back into this animator. Emptying the member first means that events
    // collected meanwhile neither disturb this loop nor are lost.
    events.swap(m_PendingEvents);
    // Checked before each event, since an earlier handler may have destroyed the object.
    for (const AnimationEvent& event : events)
        if (GetGameObject() && IsAlive())
            GetGameObject()->SendMessage(event.functionName, event.parameter);
}

// --- curves -----------------------------------------------------------------------------------

int Animator::BindProperty(const AnimationCurveBinding& binding)
{
    // Finds what a curve drives and returns its index in m_Properties, or -1 when there is no such
    // target; SampleState skips those curves. The value found now becomes the default, which the
    // property goes back to when nothing animates it.
    Transform* root = GetTransform();
    Transform* target = binding.path.empty() ? root : (root ? root->Find(binding.path) : nullptr);
    if (!target)
        return -1;
    BoundProperty property;
    if (binding.type == AnimationBindingType::Transform)
    {
        property.channel = ChannelOf(binding.property);
        if (property.channel < 0)
            return -1;
        // Curves on the same transform share one entry, so its starting angles are read once and
        // ApplyPose can set the transform as a whole.
        auto known = std::find_if(m_Transforms.begin(), m_Transforms.end(),
                                  [&](const BoundTransform& t) { return t.transform.Is(target); });
        if (known == m_Transforms.end())
        {
            m_Transforms.push_back({Ref<Transform>(target), target->LocalEulerAngles()});
            known = m_Transforms.end() - 1;
        }
        property.transformIndex = int(known - m_Transforms.begin());
        property.defaultValue = ReadChannel(*target, property.channel, known->defaultEuler);
    }
    else if (binding.type == AnimationBindingType::Component)
    {
        const std::string_view full = binding.property;
        // The split is at the first dot, so "Graphic.color.a" gives the kind "Graphic" and the
        // name "color.a".
        const size_t dot = full.find('.');
        if (dot == std::string_view::npos)
            return -1;
        const std::string_view kind = full.substr(0, dot), name = full.substr(dot + 1);
        for (Component* component : target->GetGameObject()->GetComponents<Component>())
        {
            const auto* animated = dynamic_cast<const AnimatedProperties*>(component);
            const int own = animated && animated->AnimatedKind() == kind ? animated->AnimatedChannel(name) : -1;
            if (own < 0)
                continue;
            property.channel = kComponentChannel;
            property.component = Ref<Component>(component);
            // For components this field holds the component's own channel number, which ApplyPose
            // hands to WriteAnimated.
            property.blendShape = own;
            property.defaultValue = animated->ReadAnimated(own);
            break;
        }
        if (property.channel != kComponentChannel)
            return -1;
    }
    else
    {
        constexpr std::string_view prefix = "blendShape.";
        auto* skin = target->GetComponent<SkinnedMeshRenderer>();
        // Searching backwards from position 0 can match only there, so this tests whether the
        // property starts with the prefix.
        if (!skin || !skin->SharedMesh() || binding.property.rfind(prefix, 0) != 0)
            return -1;
        property.channel = kBlendShapeChannel;
        property.skin = Ref<SkinnedMeshRenderer>(skin);
        property.blendShape =
            skin->SharedMesh()->GetBlendShapeIndex(std::string_view(binding.property).substr(prefix.size()));
        if (property.blendShape < 0)
            return -1;
        property.defaultValue = skin->GetBlendShapeWeight(property.blendShape);
    }
    // The same target may be animated by several clips: one property for all of them.
    for (size_t i = 0; i < m_Properties.size(); ++i)
    {
        const BoundProperty& p = m_Properties[i];
        if (p.channel == property.channel && p.transformIndex == property.transformIndex &&
            p.skin.RawTarget() == property.skin.RawTarget() && p.blendShape == property.blendShape &&
            p.component.RawTarget() == property.component.RawTarget())
            return int(i);
    }
    m_Properties.push_back(property);
    return int(m_Properties.size()) - 1;
}

// Looks the targets up again, for use after the hierarchy has changed. The defaults are read anew
// too, so whatever pose the object has at that moment becomes its unanimated one.
void Animator::Rebind()
{
    m_Bound = false;
    EnsureBound();
}

void Animator::EnsureBound()
{
    if (m_Bound)
        return;
    m_Bound = true;
    m_Transforms.clear();
    m_Properties.clear();
    m_ClipBindings.clear();
    for (int i = 0; i < m_Controller->LayerCount(); ++i)
        for (const AnimatorState& state : m_Controller->Layer(i).states)
        {
            // States may share a clip; it is bound once, under its instance id.
            if (!state.clip || m_ClipBindings.count(state.clip->InstanceId()))
                continue;
            std::vector<int>& indices = m_ClipBindings[state.clip->InstanceId()];
            // Failed bindings are stored as well, as -1, so that the indices stay in step with the
            // clip's curves.
            for (const auto& binding : state.clip->Curves())
                indices.push_back(BindProperty(binding));
        }
    // The sample buffers run parallel to m_Properties, so they are sized after the last binding
    // has been added.
    m_Current.assign(m_Properties.size(), {});
    m_Next.assign(m_Properties.size(), {});
    m_Layer.assign(m_Properties.size(), {});
}

void Animator::SampleState(const AnimatorState& state, float seconds, std::vector<Sample>& out)
{
    // The buffer is reused between layers; without the reset, samples of another state would still
    // count as present.
    std::fill(out.begin(), out.end(), Sample{});
    if (!state.clip)
        return;
    const auto& indices = m_ClipBindings[state.clip->InstanceId()];
    const float time = ClipTime(state, seconds);
    const auto& curves = state.clip->Curves();
    // Curves added to the clip after binding have no index yet and are left out until the next
    // binding.
    for (size_t c = 0; c < curves.size() && c < indices.size(); ++c)
        if (indices[c] >= 0)
            out[size_t(indices[c])] = {curves[c].curve.Evaluate(time), true};
}

void Animator::ApplyPose()
{
    if (m_Properties.empty())
        return;
    for (BoundProperty& p : m_Properties)
    {
        p.value = p.defaultValue;
        // Remembering the last frame lets a property that has just stopped being animated be
        // written once more, with its default. After that it is left alone, and other code may set
        // it.
        p.wasAnimated = p.animated;
        p.animated = false;
    }
    for (int i = 0; i < LayerCount(); ++i)
    {
        const LayerRuntime& layer = m_Layers[size_t(i)];
        const float weight = i == 0 ? 1.f : layer.weight;
        if (!layer.current || weight <= 0.f)
            continue;
        SampleState(*layer.current, layer.time, m_Current);
        const float blend = layer.next ? std::clamp(layer.elapsed / layer.duration, 0.f, 1.f) : 0.f;
        if (layer.next)
            SampleState(*layer.next, layer.nextTime, m_Next);
        for (size_t k = 0; k < m_Properties.size(); ++k)
        {
            BoundProperty& p = m_Properties[k];
            const bool inNext = layer.next && m_Next[k].present;
            // A property that neither state animates keeps the result of the layers below.
            if (!m_Current[k].present && !inNext)
                continue;
            // A state that does not animate a property holds it at its unanimated value.
            const float from = m_Current[k].present ? m_Current[k].value : p.defaultValue;
            const float to = inNext ? m_Next[k].value : p.defaultValue;
            const float layerValue = layer.next ? from + (to - from) * blend : from;
            // Moves the result of the lower layers towards this one by its weight. A blend from 0
            // to 10 at a quarter gives 2.5; over a lower value of 1 at weight 0.5 the result is
            // 1.75.
            p.value += (layerValue - p.value) * weight;
            p.animated = true;
        }
    }
    // Write: transforms gather their channels first so each is set once.
    for (size_t t = 0; t < m_Transforms.size(); ++t)
    {
        Transform* transform = m_Transforms[t].transform.Get();
        if (!transform)
            continue;
        // Axes without a curve keep the transform's present position and scale. Angles start from
        // those read at binding, since the rotation is rebuilt from all three and reading them
        // back could give a different set.
        Vector3 position = transform->LocalPosition(), euler = m_Transforms[t].defaultEuler,
                scale = transform->LocalScale();
        bool moved = false, turned = false, scaled = false;
        for (const BoundProperty& p : m_Properties)
        {
            if (!(p.animated || p.wasAnimated) || p.transformIndex != int(t))
                continue;
            if (p.channel < 3)
            {
                position[p.channel] = p.value;
                moved = true;
            }
            else if (p.channel < 6)
            {
                euler[p.channel - 3] = p.value;
                turned = true;
            }
            else
            {
                scale[p.channel - 6] = p.value;
                scaled = true;
            }
        }
        if (moved)
            transform->SetLocalPosition(position);
        if (turned)
            transform->SetLocalRotation(QuaternionMath::Euler(euler));
        if (scaled)
            transform->SetLocalScale(scale);
    }
    for (const BoundProperty& p : m_Properties)
        if ((p.animated || p.wasAnimated) && p.channel == kBlendShapeChannel)
            if (SkinnedMeshRenderer* skin = p.skin.Get())
                skin->SetBlendShapeWeight(p.blendShape, p.value);
    // The cast turns a null component into a null result, so one test covers a target that is
    // gone.
    for (const BoundProperty& p : m_Properties)
        if ((p.animated || p.wasAnimated) && p.channel == kComponentChannel)
            if (auto* animated = dynamic_cast<AnimatedProperties*>(p.component.Get()))
                animated->WriteAnimated(p.blendShape, p.value);
}

} // namespace engine
