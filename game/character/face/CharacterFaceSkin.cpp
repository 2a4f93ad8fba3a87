/*
 * Plays the face's expressions by writing blend-shape weights from 0 to 100, directly or through
 * tween sequences. OnEnable looks up the shape indices that the other methods use, and Start picks
 * the eyebrow rig and records its rest position, from which the gasp moves it. While
 * m_IsHairSprayAppliedOnFace is set, the ordinary smile and sad calls are ignored and the sad face
 * stays. The gasp combines several face shapes with a shift and shrink of the eyebrow rig.
 */
#include "game/character/face/CharacterFaceSkin.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/core/GameConst.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"

#include <string_view>

namespace
{
constexpr float kSmileFadeSeconds = 0.1f;
constexpr float kTempSmileHoldSeconds = 1.5f;
constexpr float kGaspChance = 0.7f;
constexpr float kLipBotoxDelay = 0.5f;
constexpr float kLipBotoxSeconds = 2.f;
constexpr float kFullWeight = 100.f;

// Tries the fallback name when the first lookup gives -1, since some shapes are known under two
// spellings. Returns -1 if neither is found or no fallback was given.
int FindShape(const engine::Mesh& mesh, std::string_view name, std::string_view fallback = {})
{
    const int index = mesh.GetBlendShapeIndex(name);
    return index != -1 || fallback.empty() ? index : mesh.GetBlendShapeIndex(fallback);
}
} // namespace

CharacterFaceSkin::MyKeyFrame CharacterFaceSkin::MyKeyFrame::Create(float angryleft, float angryRight, float blinkleft,
                                                                    float blinkRight, float jawDown, float jawLeft)
{
    return MyKeyFrame{angryleft, angryRight, blinkleft, blinkRight, jawDown, jawLeft};
}

// Overwrites this frame with the blend of the two given ones. From 25 to 74 at a progress of 0.5 a
// field becomes 49.5; progress outside 0 to 1 is clamped.
void CharacterFaceSkin::MyKeyFrame::Lerp(const MyKeyFrame& start, const MyKeyFrame& next, float progress)
{
    const float t = engine::Mathf::Clamp01(progress);
    auto mix = [t](float a, float b) { return a + t * (b - a); };
    AngryLeft = mix(start.AngryLeft, next.AngryLeft);
    AngeryRight = mix(start.AngeryRight, next.AngeryRight);
    BlinkLeft = mix(start.BlinkLeft, next.BlinkLeft);
    BlinkRight = mix(start.BlinkRight, next.BlinkRight);
    JawDown = mix(start.JawDown, next.JawDown);
    JawLeft = mix(start.JawLeft, next.JawLeft);
}

const std::array<CharacterFaceSkin::MyKeyFrame, 10>& CharacterFaceSkin::GaspFrames()
{
    // The columns are the two angry shapes, the two blinks, then jaw down and jaw left. The blink
    // columns start at 100, which is open in this rig, and reach 0 as the angry columns peak. The
    // first and last rows are equal, the resting face.
    static const std::array<MyKeyFrame, 10> frames{
        MyKeyFrame::Create(0, 0, 100, 100, 0, 0),      MyKeyFrame::Create(25, 25, 74, 74, 8, 5),
        MyKeyFrame::Create(74, 74, 25, 25, 24, 14),    MyKeyFrame::Create(100, 100, 0, 0, 33, 20),
        MyKeyFrame::Create(100, 100, 0, 0, 31, 19),    MyKeyFrame::Create(100, 100, 0, 0, 16, 10),
        MyKeyFrame::Create(100, 100, 0, 0, 10, 6),     MyKeyFrame::Create(74, 74, 25, 25, 5, 3),
        MyKeyFrame::Create(25, 25, 74, 74, 1.4f, 0.8f), MyKeyFrame::Create(0, 0, 100, 100, 0, 0),
    };
    return frames;
}

const std::array<float, 9>& CharacterFaceSkin::GaspSegmentDurations()
{
    // One duration for each pair of neighbouring frames, so nine for ten frames; together they
    // last 0.22 seconds. A frame added to the table needs a duration here as well.
    static const std::array<float, 9> durations{0.02f, 0.02f, 0.02f, 0.02f, 0.06f, 0.02f, 0.02f, 0.02f, 0.02f};
    return durations;
}

void CharacterFaceSkin::SetWeight(int index, float weight)
{
    if (engine::SkinnedMeshRenderer* face = m_FaceRenderer.Get())
        face->SetBlendShapeWeight(index, weight);
}

void CharacterFaceSkin::SetFaceExpresstions(float value)
{
    // Low values show the sad shape and high ones the smile; from 0.3 to 0.7 both are zeroed,
    // which HairSprayApplied uses to return to a neutral face.
    if (value < 0.3f)
        SetWeight(m_Expression[1], kFullWeight);
    else if (value > 0.7f)
        SetWeight(m_Expression[0], kFullWeight);
    else
    {
        SetWeight(m_Expression[0], 0.f);
        SetWeight(m_Expression[1], 0.f);
    }
}

// Lets a caller trigger the smile by method name; the return value tells whether the name was
// recognised.
bool CharacterFaceSkin::ReceiveMessage(std::string_view method, const std::any& /*argument*/)
{
    if (method != "TempSmile")
        return false;
    TempSmile();
    return true;
}

void CharacterFaceSkin::TempSmile()
{
    if (m_IsHairSprayAppliedOnFace)
        return;
    auto smile = [this](float weight) { SetWeight(m_Expression[0], weight); };
    tempSmileSequence =
        engine::Tweens::Sequence()
            .Append(TweenExt::DOFloat(this, 0.f, kFullWeight, kSmileFadeSeconds, smile).SetEase(engine::Ease::Linear))
            .AppendInterval(kTempSmileHoldSeconds)
            .Append(TweenExt::DOFloat(this, kFullWeight, 0.f, kSmileFadeSeconds, smile).SetEase(engine::Ease::Linear))
            .SetTarget(this);
}

void CharacterFaceSkin::Happy()
{
    if (m_IsHairSprayAppliedOnFace)
        return;
    // A temporary smile still running would fade the weight back to 0 after this call, so it is
    // stopped first.
    tempSmileSequence.Kill();
    SetWeight(m_Expression[0], kFullWeight);
}

// Unlike Happy, this has no hair-spray check, so the smile shows at the end of the level even with
// spray on the face.
void CharacterFaceSkin::LevelEndHappy()
{
    tempSmileSequence.Kill();
    SetWeight(m_Expression[0], kFullWeight);
}

void CharacterFaceSkin::Happy(float value)
{
    if (!m_IsHairSprayAppliedOnFace)
        SetWeight(m_Expression[0], value * kFullWeight);
}

void CharacterFaceSkin::Sad(float value)
{
    if (!m_IsHairSprayAppliedOnFace)
        SetWeight(m_Expression[1], value * kFullWeight);
}

void CharacterFaceSkin::PlayGaspAnimation(bool isLast)
{
    // A gasp in progress is left to finish; a second one would write the same shapes and the same
    // rig transform.
    if (gaspTween.IsActive() && gaspTween.IsPlaying())
        return;
    // Lets about 70 percent of the requests through. The sound comes after this test, so a skipped
    // gasp is silent too.
    if (engine::Random::Value() > kGaspChance)
        return;
    const CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (!isLast && customer && customer->gender == CharacterGender::Female)
        SoundsController::PlayOwSound();
    // Between 0.5 and 1, drawn once per gasp so that its segments share the same strength.
    const float intensity = 1.f - engine::Random::Range(0.f, 0.5f);

    const auto& frames = GaspFrames();
    const auto& durations = GaspSegmentDurations();
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Segment i blends from frame i toward frame i + 1, with intensity scaling how far it goes: at
    // 0.8 the first segment takes the angry weight from 0 to 20 of the 25 in the table. Capturing
    // `frames` by reference is fine because the table is static and outlives the tween.
    for (size_t i = 0; i < durations.size(); ++i)
        sequence.Append(TweenExt::DOFloat(this, 0.f, 1.f, durations[i], [this, i, intensity, &frames](float p) {
            MyKeyFrame frame;
            frame.Lerp(frames[i], frames[i + 1], intensity * p);
            ApplyGaspFrame(frame);
        }));
    gaspTween = sequence.SetTarget(this);
}

void CharacterFaceSkin::ApplyGaspFrame(const MyKeyFrame& frame)
{
    // The left angry weight also drives the eyebrow rig. A weight of 74 gives t = 0.74, so the rig
    // moves by 74 percent of the offset and its scale becomes 1 - 0.05 * 0.74 = 0.963.
    const float t = engine::Mathf::Clamp01(frame.AngryLeft * 0.01f);
    if (CharacterEyebrow* eyebrow = m_Eyebrow.Get())
    {
        engine::Transform* rig = eyebrow->GetTransform();
        rig->SetLocalPosition(m_InitialEyebrowPosition + m_GaspAnimationOffset * t);
        rig->SetLocalScale(engine::Vec3::one + (engine::Vector3(0.95f) - engine::Vec3::one) * t);
    }
    // The order must match gaspTweenBlendShapes as FindBlendShapes fills it, because weights and
    // shapes are paired by position.
    const std::array<float, 6> values{frame.AngryLeft, frame.AngeryRight, frame.BlinkLeft,
                                      frame.BlinkRight, frame.JawDown,     frame.JawLeft};
    for (size_t k = 0; k < values.size(); ++k)
        SetWeight(gaspTweenBlendShapes[k], values[k]);
}

void CharacterFaceSkin::ApplyLipBotox(std::function<void()> callback)
{
    // A repeated call drops the earlier run, so two tweens never drive the lip shape together. The
    // new run takes 2.5 seconds including the delay.
    lipBotoxSeq.Kill();
    lipBotoxSeq = engine::Tweens::Sequence()
                      .AppendInterval(kLipBotoxDelay)
                      .Append(TweenExt::DOFloat(this, 0.f, kFullWeight, kLipBotoxSeconds,
                                                [this](float weight) { SetWeight(lipBotoxId, weight); })
                                  .SetEase(engine::Ease::InOutSine))
                      .OnComplete([callback = std::move(callback)] {
                          // An empty std::function throws when called, so callers may pass none.
                          if (callback)
                              callback();
                      })
                      .SetTarget(this);
}

void CharacterFaceSkin::ResetLipBotox()
{
    // Killed before the weight is cleared, or the running tween would raise it again at its next
    // step.
    lipBotoxSeq.Kill();
    if (lipBotoxId != -1)
        SetWeight(lipBotoxId, 0.f);
}

void CharacterFaceSkin::HairSprayApplied(bool onFace)
{
    if (onFace && !m_IsHairSprayAppliedOnFace)
    {
        // Sad does nothing once the flag is set, so it has to be called before the flag changes.
        // Repeated calls with the same `onFace` value match neither branch and leave the face
        // alone.
        Sad(1.f);
        m_IsHairSprayAppliedOnFace = true;
    }
    else if (!onFace && m_IsHairSprayAppliedOnFace)
    {
        m_IsHairSprayAppliedOnFace = false;
        SetFaceExpresstions(0.5f);
    }
}

void CharacterFaceSkin::PlayRandomExpressionsAnimation()
{
    PlayRandomExpressionsLoop();
}

void CharacterFaceSkin::PlayRandomExpressionsLoop()
{
    // Going through Happy and Sad means the hair-spray check applies at each step: the loop keeps
    // running during the spray but leaves the sad face untouched.
    auto happy = [this](float value) { Happy(value); };
    auto sad = [this](float value) { Sad(value); };
    // One round takes 6.4 seconds plus a random 1 to 2. The closing callback builds the next
    // round, so that pause is drawn anew each time.
    engine::Tweens::Sequence()
        .Append(TweenExt::DOFloat(this, 0.f, 1.f, 0.1f, happy))
        .AppendInterval(1.f)
        .Append(TweenExt::DOFloat(this, 1.f, 0.f, 0.1f, happy))
        .AppendInterval(2.f)
        .Append(TweenExt::DOFloat(this, 0.f, 1.f, 0.1f, sad))
        .AppendInterval(1.f)
        .Append(TweenExt::DOFloat(this, 1.f, 0.f, 0.1f, sad))
        .AppendInterval(2.f)
        .AppendInterval(engine::Random::Range(1.f, 2.f))
        .AppendCallback([this] { PlayRandomExpressionsLoop(); })
        .SetTarget(this);
}

void CharacterFaceSkin::AnimateMouth()
{
    PlayMouthLoop();
}

void CharacterFaceSkin::PlayMouthLoop()
{
    auto mouth = [this](float state) { SetMouthCloseState(state); };
    // Closes the mouth in 0.1 seconds, holds it nearly closed for a second, and opens it again;
    // the next round follows after 10 to 20 seconds.
    engine::Tweens::Sequence()
        .Append(TweenExt::DOFloat(this, 0.f, 1.f, 0.1f, mouth))
        .Append(TweenExt::DOFloat(this, 1.f, 0.99f, 1.f, mouth))
        .Append(TweenExt::DOFloat(this, 1.f, 0.f, 0.1f, mouth))
        .AppendInterval(engine::Random::Range(10.f, 20.f))
        .AppendCallback([this] { PlayMouthLoop(); })
        .SetTarget(this);
}

void CharacterFaceSkin::SetMouthCloseState(float state)
{
    SetWeight(kMouthCloseShape, state * kFullWeight);
}

void CharacterFaceSkin::FindBlendShapes()
{
    const engine::SkinnedMeshRenderer* face = m_FaceRenderer.Get();
    if (!face || !face->SharedMesh())
        return;
    const engine::Mesh& mesh = *face->SharedMesh();
    // Entry 0 is the smile and entry 1 the sad shape; the expression methods rely on these
    // positions.
    m_Expression = {FindShape(mesh, "Head_SmileShape", "Head_HappyShape"), FindShape(mesh, "Head_SadShape", "Head_Sadshape")};
    gaspTweenBlendShapes = {FindShape(mesh, "Head_Eye_Angry_LShape", "Head_Eye_Angry_Lshape"),
                            FindShape(mesh, "Head_Eye_Angry_RShape"),
                            FindShape(mesh, "Head_EyeBlink_L"),
                            FindShape(mesh, "Head_EyeBlink_R"),
                            FindShape(mesh, "Jaw-Down"),
                            FindShape(mesh, "Jaw-Left")};
    lipBotoxId = FindShape(mesh, "Lips-Botox");
}

void CharacterFaceSkin::OnEnable()
{
    // The indices belong to the current face mesh, so they are looked up again each time the
    // component is enabled.
    FindBlendShapes();
}

void CharacterFaceSkin::Start()
{
    // The current customer's rig; a face that is not hers (a photo copy, a review sheet) keeps its own.
    if (const CharacterControls* customer = GameConst::CurrentCharacter.Get(); customer && customer->m_Face.Is(this))
        m_Eyebrow = customer->m_Eyebrows;
    // Read after m_Eyebrow may have been replaced above, so the rest position belongs to the rig
    // that the gasp will move.
    if (const CharacterEyebrow* eyebrow = m_Eyebrow.Get())
        m_InitialEyebrowPosition = eyebrow->GetTransform()->LocalPosition();
    m_IsHairSprayAppliedOnFace = false;
}

void CharacterFaceSkin::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_FaceRenderer);
    remap(m_Eyebrow);
}
