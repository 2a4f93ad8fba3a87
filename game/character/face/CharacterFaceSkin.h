#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"

#include <array>
#include <functional>

class CharacterEyebrow;

// The customer's expressions, through the blend shapes of the head mesh (weights 0..100): the
// smile and the sad face, the short gasp of pain, the lip swelling and the mouth. In this rig an
// eye-blink weight of 100 is an open eye. While hair spray is on the face the smiles wait.
class CharacterFaceSkin : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterFaceSkin)

public:
    // One frame of the gasp, weights 0..100.
    struct MyKeyFrame
    {
        float AngryLeft = 0.f;
        float AngeryRight = 0.f;
        float BlinkLeft = 0.f;
        float BlinkRight = 0.f;
        float JawDown = 0.f;
        float JawLeft = 0.f;

        static MyKeyFrame Create(float angryleft, float angryRight, float blinkleft, float blinkRight, float jawDown,
                                 float jawLeft);
        // Each field start + clamp01(progress) * (next - start).
        void Lerp(const MyKeyFrame& start, const MyKeyFrame& next, float progress);
    };
    // The gasp's frames K0 to K9.
    static const std::array<MyKeyFrame, 10>& GaspFrames();
    // Seconds from frame i to frame i + 1.
    static const std::array<float, 9>& GaspSegmentDurations();

    // Below 0.3 sad, above 0.7 smile, else both 0.
    void SetFaceExpresstions(float value);
    void TempSmile();
    void Happy();
    void LevelEndHappy();
    void Happy(float value);
    void Sad(float value);
    // Ignored while a gasp plays; plays in 70 % of the calls.
    void PlayGaspAnimation(bool isLast);
    // Applies one gasp frame: the six shapes, and the eyebrow rig moved and shrunk with the anger.
    void ApplyGaspFrame(const MyKeyFrame& frame);
    void ApplyLipBotox(std::function<void()> callback);
    void ResetLipBotox();
    void HairSprayApplied(bool onFace);
    void PlayRandomExpressionsAnimation();
    void AnimateMouth();
    void SetMouthCloseState(float state);

    // Answers "TempSmile" (the word game's happy message to the customer's model).
    bool ReceiveMessage(std::string_view method, const std::any& argument) override;

    void OnEnable() override;
    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::SkinnedMeshRenderer> m_FaceRenderer;
    engine::Sequence tempSmileSequence;
    engine::Sequence gaspTween;
    engine::Sequence lipBotoxSeq;
    // Blend-shape indexes of the smile (0) and the sad face (1).
    std::array<int, 2> m_Expression{-1, -1};
    // The shapes the gasp drives, in the order of the frame's fields.
    std::array<int, 6> gaspTweenBlendShapes{-1, -1, -1, -1, -1, -1};
    engine::Ref<CharacterEyebrow> m_Eyebrow;
    engine::Vector3 m_InitialEyebrowPosition{0.f};
    engine::Vector3 m_GaspAnimationOffset{0.0035f, 0.01f, 0.f};
    bool m_IsHairSprayAppliedOnFace = false;
    int lipBotoxId = -1;

    // The mouth-close shape sits at a fixed index of the face mesh.
    static constexpr int kMouthCloseShape = 11;

private:
    void SetWeight(int index, float weight);
    void FindBlendShapes();
    void PlayRandomExpressionsLoop();
    void PlayMouthLoop();
};
