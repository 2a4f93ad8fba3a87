#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "engine/tween/Tween.h"
#include "game/core/CharacterBodyPart.h"
#include "game/core/FaceFixLevel.h"
#include "game/tools/framework/AbstractTool.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class CharacterModelRefs;
class GameplayController;
class InputManager;

namespace engine
{
class SkinnedMeshRenderer;
}

// The face-shape fix: the level pulls the customer's jaw, nose and cheeks out of shape with
// blend shapes, and the player drags each feature back in the order the level's face-fix row
// gives. It moves no tool model and reads the pointer itself every frame: the drag's pixels go
// straight into the due feature's weights, and a tinted overlay on the face shows how close the
// feature is (red, orange, yellow, green). A release with the feature at 95 % or better shows a
// checkmark over it and makes the next feature due; after the last one the tool completes.
class FaceFixCharacterController : public AbstractTool
{
    ENGINE_COMPONENT(FaceFixCharacterController)

public:
    FaceFixCharacterController();
    FaceFixCharacterController(const FaceFixCharacterController& other);
    ~FaceFixCharacterController() override;

    void Initialize() override;
    // Prepares and distorts the face when the level has the step.
    void LoadLevel(const LevelData& level) override;
    // The step has no reset.
    void ResetTool() override {}
    // Shows or hides the feature colliders and the overlay face.
    void OnToolStatusChanged(bool status) override;

    void Start() override;
    // The pointer's press, held frames and release, after the frame's tweens: the colour the
    // drag earns is the one on screen, not the due feature's idle pulse.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame's drag (screen pixels) into the selected feature's two axis pairs, then the
    // progress report.
    void FixFace(const engine::Vector3& dragVector);
    // The reported progress as a percentage.
    float GetProgress() const { return ProgressValue * 100.f; }
    float ProgressValue = 0.f;
    // Where the body part sits among the overlay materials; -1 when the model lists it nowhere.
    int GetMaterialIndexForBodyPart(CharacterBodyPart bodypart) const;
    // Authoring: the current weight of each distinct shape of the features in the model's
    // face-fix level data's first entry, handed to that asset.
    void SaveCurrentBlendShapeValues();
    void StartGame(bool isCharacterTeen);
    void GameOver();
    bool IsTeenCharacter() const { return true; }
    bool IsMaleCharacter() const { return false; }
    void UpdateBlendShapeValue(int /*index*/) {}
    void BodyPartClicked(CharacterBodyPart part);
    // The selected feature's overlay tinted by its restoration, the others off; the one haptic
    // pulse on entering green.
    void UpdateOverlayColors();

    // The mean over the four listed weights of (100 - weight): 100 when all are 0.
    float PartProgress(CharacterBodyPart part) const;
    // The mean of the four features' part progress.
    float DistortionValue() const;

    // Applies a non-negative value to the pair (a, b): off a while a carries weight (what goes
    // past 0 is lost), else onto b up to 100. A signed value goes to (a, b) when >= 0, else to (b, a).
    static void ApplyPairValue(float& a, float& b, float value);
    static void ApplySignedValue(float& a, float& b, float value);
    static CharacterBodyPart ToBodyPart(FaceFixSequence entry);
    // The tint of the selected feature's overlay at part progress p.
    engine::Color ColorForProgress(float p) const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    std::shared_ptr<engine::Material> m_highlightMaterial;
    // A sprite renderer with one child sprite renderer: the tick rising over a fixed feature.
    engine::Ref<engine::GameObject> m_checkmarkTemplate;
    // The face-fix tutorial of the in-level screen and its animated text.
    engine::Ref<engine::GameObject> m_FFTutorial;
    engine::Ref<engine::Transform> m_FFTutorialText;

    engine::Ref<GameplayController> m_GamePlay;
    engine::Ref<CharacterModelRefs> m_currentCharacterModel;
    std::map<CharacterBodyPart, std::vector<int>> blendShapesForBodyParts;
    std::vector<int> idJaw, idNose, idCheeckRight, idCheeckLeft;
    std::array<std::shared_ptr<engine::Material>, 5> faceHighlightMaterials;
    engine::Color highlightOffColor{0.f, 0.f, 0.f, 0.f};
    std::array<engine::Color, 4> highlightColors{engine::Color(1.f, 0.f, 0.f, 0.08f), engine::Color(1.f, 0.3f, 0.f, 0.04f),
                                                 engine::Color(1.f, 1.f, 0.f, 0.025f), engine::Color(0.f, 1.f, 0.f, 0.12f)};
    std::map<CharacterBodyPart, bool> checkmarkPlayed;
    CharacterBodyPart m_selectedBodyPart = CharacterBodyPart::None;
    std::vector<FaceFixLevel> m_faceFixLevels;
    int m_level = 0;
    int sequenceIndex = 0;
    engine::Tween animateFacePartTween;
    bool canSendHapticsForCorrectPosition = false;

    // Part progress at which a feature counts as restored.
    static constexpr float DoneProgress = 95.f;

private:
    // The row of this level; none when the index is outside the table.
    const FaceFixLevel* CurrentRow() const;
    int SequenceLength() const;
    void FillBlendShapeMap();
    engine::SkinnedMeshRenderer* SkinRenderer() const;
    float Weight(int index) const;
    void SetWeight(int index, float weight);
    // The axis pairs of a feature: x, then y.
    std::pair<int, int> AxisPair(CharacterBodyPart part, bool yAxis) const;
    void ApplyAxis(CharacterBodyPart part, bool yAxis, float value);
    void Distort(const FaceFixLevel& row);
    void CheckPartDone();
    void AnimateFacePart();
    void ShowCheckmark(CharacterBodyPart part);
    void ShowTutorial();
    void HideTutorial();
    void SetTint(int materialIndex, const engine::Color& color);

    std::unique_ptr<InputManager> m_inputController;
};
