/*
 * Keeps the state of the face in one place, the blend-shape weights on the skin mesh: the level
 * load writes random weights there, each held frame shifts them by the drag, and progress, tint
 * and completion are computed by reading them back. LoadLevel has to run before the tool is shown,
 * since it sets the row, the shape indices and the model. LateUpdate then handles the pointer,
 * with sequenceIndex saying which feature is due and m_selectedBodyPart which one the drag moves.
 * A release that passes advances sequenceIndex and announces the next feature through
 * OnBodyPartClicked, which returns here as BodyPartClicked while the tool is enabled.
 */
#include "game/tools/facefix/FaceFixCharacterController.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/model/CharacterModel.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/assets/FaceFixLevelData.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/InputManager.h"
#include "game/core/TweenExt.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr const char* kTint = "_TintColor";
const engine::Color kPulseColor{0.7f, 0.7f, 0.7f, 0.1f};
constexpr float kPulseSeconds = 0.5f;
constexpr float kCheckmarkRise = 0.2f;
constexpr float kCheckmarkRiseSeconds = 1.5f;
constexpr float kCheckmarkFadeDelay = 0.5f;
constexpr float kCheckmarkFadeSeconds = 0.5f;
// Longer than the rise (1.5 s) and than the fade (0.5 s delay plus 0.5 s), so both have ended when
// the object is destroyed. Lengthening either one means checking this value too.
constexpr float kCheckmarkLife = 1.6f;
// The reported progress is full at a mean of 99, not 100: a mean of 89.1 reports as 0.9, and
// anything from 99 up is clamped to 1.
constexpr float kProgressScale = 99.f;

// The features that DistortionValue averages. Its divisor is written as 4, so a change to this
// list has to change that number as well.
const CharacterBodyPart kFeatures[] = {CharacterBodyPart::Jaw, CharacterBodyPart::Nose, CharacterBodyPart::Cheek,
                                       CharacterBodyPart::CheekBlow};

// A draw from a to b, both included, then a sign from {0, 1}: two draws, in that order.
int Draw(int a, int b)
{
    return engine::Random::Range(a, b + 1);
}
int Sign()
{
    return engine::Random::Range(0, 2) == 1 ? 1 : -1;
}
int SignedDraw(int a, int b)
{
    // The magnitude goes into a local first because C++ leaves the evaluation order of a product's
    // operands open; in one expression the sign could be drawn first, and the same seed would give
    // another face.
    const int magnitude = Draw(a, b);
    return magnitude * Sign();
}

void SetSpriteAlpha(engine::SpriteRenderer* renderer, float alpha)
{
    if (renderer)
        renderer->SetColor(ExtensionMethods::SetAlpha(renderer->GetColor(), alpha));
}
} // namespace

// Defined here, like the destructor, because the header only forward-declares InputManager and a
// unique_ptr needs the complete type to destroy it.
FaceFixCharacterController::FaceFixCharacterController() = default;

// Copies the template's references and colours only. The level state, the overlay materials, the
// running pulse and the input controller start out fresh, so the copy has no hold on the other
// tool's materials or tween.
FaceFixCharacterController::FaceFixCharacterController(const FaceFixCharacterController& other)
    : AbstractTool(other), m_highlightMaterial(other.m_highlightMaterial), m_checkmarkTemplate(other.m_checkmarkTemplate),
      m_FFTutorial(other.m_FFTutorial), m_FFTutorialText(other.m_FFTutorialText), m_GamePlay(other.m_GamePlay),
      highlightOffColor(other.highlightOffColor), highlightColors(other.highlightColors)
{
}

FaceFixCharacterController::~FaceFixCharacterController()
{
    // The pulse writes into a material this tool made; it must not outlive the tool.
    animateFacePartTween.Kill();
}

void FaceFixCharacterController::Initialize()
{
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_GamePlay = manager->m_Gameplay;
}

void FaceFixCharacterController::Start()
{
    // LateUpdate tests this pointer before dragging, so a press held before Start has run moves
    // nothing.
    m_inputController = std::make_unique<InputManager>();
}

void FaceFixCharacterController::OnEnable()
{
    // The event is shared by all listeners and CheckPartDone raises it too, so the tool hears its
    // own announcements. OnDisable has to undo this, or the event would keep calling a disabled
    // tool.
    EventsManager::OnBodyPartClicked.Add(this, &FaceFixCharacterController::BodyPartClicked);
}

void FaceFixCharacterController::OnDisable()
{
    EventsManager::OnBodyPartClicked.Remove(this, &FaceFixCharacterController::BodyPartClicked);
}

const FaceFixLevel* FaceFixCharacterController::CurrentRow() const
{
    // Null both for a negative index and for one past the table. SequenceLength turns that into 0,
    // which is why code that has checked sequenceIndex < SequenceLength() may dereference the row
    // without a test of its own.
    return m_level >= 0 && m_level < int(m_faceFixLevels.size()) ? &m_faceFixLevels[size_t(m_level)] : nullptr;
}

int FaceFixCharacterController::SequenceLength() const
{
    const FaceFixLevel* row = CurrentRow();
    return row ? int(row->m_FaceFix.size()) : 0;
}

CharacterBodyPart FaceFixCharacterController::ToBodyPart(FaceFixSequence entry)
{
    // By name, not by number.
    switch (entry)
    {
    case FaceFixSequence::Jaw:
        return CharacterBodyPart::Jaw;
    case FaceFixSequence::Nose:
        return CharacterBodyPart::Nose;
    case FaceFixSequence::Cheek:
        return CharacterBodyPart::Cheek;
    case FaceFixSequence::CheekBlow:
        return CharacterBodyPart::CheekBlow;
    }
    // Reached for a value outside the four entries; None makes FixFace and CheckPartDone return at
    // once.
    return CharacterBodyPart::None;
}

// Ends with the face distorted and the sequence at its first entry. The tutorial is hidden before
// the in-use test, so a level without this step does not keep one left over from an earlier level.
void FaceFixCharacterController::LoadLevel(const LevelData& /*level*/)
{
    HideTutorial();
    if (!m_IsToolInUse)
        return;
    GameManager* manager = Singleton<GameManager>::Instance();
    GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    if (!data)
    {
        engine::Debug::LogError("FaceFixCharacterController: no game data to read the face-fix rows from");
        return;
    }

    const std::vector<ToolUnlockData>& unlocks = data->GetToolsUnlockData();
    const auto unlock = std::find_if(unlocks.begin(), unlocks.end(),
                                     [](const ToolUnlockData& row) { return row.toolType == ToolType::Tool7; });
    // The tutorial belongs to the level right after the unlock level: with unlockAtLevel 4 it
    // shows when m_LevelNumber is 5, unless that level is a VIP one.
    if (unlock != unlocks.end() && data->m_LevelNumber == unlock->unlockAtLevel + 1 && !manager->isVIPLevel)
        ShowTutorial();

    sequenceIndex = 0;
    blendShapesForBodyParts.clear();
    // The rows and the index are stored before the model is looked up, so the sequence length is
    // known even when the customer turns out to have no model references.
    m_faceFixLevels = data->GetFaceFixLevelData();
    m_level = data->GetFaceFixLevelIndex();
    checkmarkPlayed.clear();
    for (int part = int(CharacterBodyPart::None); part <= int(CharacterBodyPart::Lips); ++part)
        checkmarkPlayed[CharacterBodyPart(part)] = false;

    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    m_currentCharacterModel = hub ? hub->GetComponentInParent<CharacterModelRefs>(true) : nullptr;
    if (!m_currentCharacterModel)
    {
        engine::Debug::LogError("FaceFixCharacterController: the customer has no model references");
        return;
    }
    // Has to come before Distort: AxisPair finds no shapes in an empty map, and ApplyAxis would
    // then change nothing.
    FillBlendShapeMap();
    const FaceFixLevel* row = CurrentRow();
    if (!row)
    {
        engine::Debug::LogError("FaceFixCharacterController: face-fix row " + std::to_string(m_level) + " is not among the " +
                                std::to_string(m_faceFixLevels.size()) + " rows; nothing is distorted");
        return;
    }
    Distort(*row);
}

// Looks shapes up by names such as "Jaw-Up", so the order of shapes in the mesh does not matter
// here. Without a skin or mesh each index is -1, which Weight reads as 0 and SetWeight ignores.
void FaceFixCharacterController::FillBlendShapeMap()
{
    const engine::SkinnedMeshRenderer* skin = SkinRenderer();
    const engine::Mesh* mesh = skin && skin->SharedMesh() ? skin->SharedMesh().get() : nullptr;
    auto shape = [mesh](const char* part, const char* direction) {
        return mesh ? mesh->GetBlendShapeIndex(std::string(part) + "-" + direction) : -1;
    };
    // The order Up, Down, Right, Left is what AxisPair relies on when it picks positions 0 to 3
    // for the jaw and the nose.
    idJaw = {shape("Jaw", "Up"), shape("Jaw", "Down"), shape("Jaw", "Right"), shape("Jaw", "Left")};
    idNose = {shape("Nose", "Up"), shape("Nose", "Down"), shape("Nose", "Right"), shape("Nose", "Left")};
    // A cheek has two shapes, each listed twice to fill the four places AxisPair asks for.
    // PartProgress therefore counts each cheek weight double, and SaveCurrentBlendShapeValues has
    // to skip the repeats.
    idCheeckLeft = {shape("Cheek", "Left"), shape("CheekBlow", "Left"), shape("Cheek", "Left"), shape("CheekBlow", "Left")};
    idCheeckRight = {shape("Cheek", "Right"), shape("CheekBlow", "Right"), shape("CheekBlow", "Right"), shape("Cheek", "Right")};
    blendShapesForBodyParts[CharacterBodyPart::Jaw] = idJaw;
    blendShapesForBodyParts[CharacterBodyPart::Nose] = idNose;
    blendShapesForBodyParts[CharacterBodyPart::Cheek] = idCheeckLeft;
    blendShapesForBodyParts[CharacterBodyPart::CheekBlow] = idCheeckRight;
}

// Adds the drawn values to the weights through the same ApplyAxis the drag uses, so a feature ends
// at exactly the drawn magnitude when its weights start at 0. Features whose flag is not 1 use up
// no random numbers, so the flags and the order of the blocks decide which numbers each feature
// gets.
void FaceFixCharacterController::Distort(const FaceFixLevel& row)
{
    auto twoAxes = [this](CharacterBodyPart part) {
        // Both values are drawn before either is applied. With x = 80 and y = -90 the jaw gets
        // Left 80 and Down 90, and its part progress starts at (20 + 10 + 100 + 100) / 4 = 57.5.
        const int x = SignedDraw(75, 100);
        const int y = SignedDraw(75, 100);
        ApplyAxis(part, false, float(x));
        ApplyAxis(part, true, float(y));
    };
    if (row.m_Jaw == 1)
        twoAxes(CharacterBodyPart::Jaw);
    if (row.m_Nose == 1)
        twoAxes(CharacterBodyPart::Nose);
    // A cheek takes one value on one axis: y when the second sign is -1, else x. The right
    // cheek's axes are one pair, so Cheek-Right gets |h| when h > 0; the left cheek's axes are
    // each other's reverse, so Cheek-Left gets |h| when sign1 x sign2 = -1. The middle draw
    // only spends a number.
    auto oneAxis = [this](CharacterBodyPart part) {
        const int h = SignedDraw(70, 95);
        Draw(1, 10);
        const int sign2 = Sign();
        ApplyAxis(part, sign2 == -1, float(h));
    };
    if (row.m_CheekRight == 1)
        oneAxis(CharacterBodyPart::CheekBlow);
    if (row.m_CheekLeft == 1)
        oneAxis(CharacterBodyPart::Cheek);
}

// On show, gives the overlay face its own materials, starts the pulse on the due feature and
// completes at once if there is nothing to fix. On hide, it switches off the colliders, the
// overlay and the tutorial.
void FaceFixCharacterController::OnToolStatusChanged(bool status)
{
    CharacterModelRefs* model = m_currentCharacterModel.Get();
    if (model)
    {
        if (engine::GameObject* colliders = model->m_blendShapeColliders.Get())
            colliders->SetActive(status);
        if (engine::SkinnedMeshRenderer* highlight = model->m_highlightFace.Get())
            highlight->GetGameObject()->SetActive(status);
    }
    if (!status)
    {
        HideTutorial();
        return;
    }
    engine::SkinnedMeshRenderer* highlight = model ? model->m_highlightFace.Get() : nullptr;
    if (highlight && m_highlightMaterial)
    {
        // The pulse holds on to one of the materials replaced below, so it is stopped before they
        // are let go.
        animateFacePartTween.Kill();
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (std::shared_ptr<engine::Material>& material : faceHighlightMaterials)
        {
            // Each slot gets its own copy of the template; with a shared material, tinting one
            // feature would tint the whole face.
            material = std::make_shared<engine::Material>(*m_highlightMaterial);
            materials.push_back(material);
        }
        highlight->SetSharedMaterials(materials);
    }
    else if (highlight)
        engine::Debug::LogError("FaceFixCharacterController: no overlay material template; the face gets no tint");
    AnimateFacePart();
    // A row without features has nothing to fix: the step is done as soon as it is shown.
    if (SequenceLength() == 0)
    {
        engine::Debug::Log("FaceFixCharacterController: the face-fix row lists no feature; the step completes");
        m_OnToolCompleted.Invoke();
    }
}

// The press picks the due feature, held frames move it, and the release judges it, in that order
// within a frame. A press after the last feature leaves the selection at None, so the drag and the
// release do nothing.
void FaceFixCharacterController::LateUpdate()
{
    if (engine::Input::GetMouseButtonDown(0))
    {
        // Armed on each press, so a drag on a feature that is already at 95 or better still gives
        // one pulse.
        canSendHapticsForCorrectPosition = true;
        if (sequenceIndex < SequenceLength())
            m_selectedBodyPart = ToBodyPart(CurrentRow()->m_FaceFix[size_t(sequenceIndex)]);
    }
    if (engine::Input::GetMouseButton(0) && m_inputController)
    {
        // Drives the input controller for this frame before its movement is read on the next line.
        m_inputController->DragControls();
        FixFace(m_inputController->MovementDirection());
        UpdateOverlayColors();
    }
    if (engine::Input::GetMouseButtonUp(0))
        CheckPartDone();
}

void FaceFixCharacterController::FixFace(const engine::Vector3& dragVector)
{
    if (m_selectedBodyPart == CharacterBodyPart::None)
        return;
    ApplyAxis(m_selectedBodyPart, false, dragVector.x);
    ApplyAxis(m_selectedBodyPart, true, dragVector.y);
    // Averages all four features, not just those in the row. With the jaw at 57.5 and the rest at
    // 100 the mean is 89.375, reported as about 0.90.
    ProgressValue = std::clamp(DistortionValue() / kProgressScale, 0.f, 1.f);
    if (GameplayController* gameplay = m_GamePlay.Get())
        gameplay->UpdateCurrentToolProgress(ProgressValue, false);
}

// Expects a value of 0 or more; ApplySignedValue sees to the sign. With a = 5, b = 0 and value 12,
// a stops at 0 and b stays 0, and a second call with 12 then raises b to 12. So a single step
// can't throw a feature past its rest shape to the other side.
void FaceFixCharacterController::ApplyPairValue(float& a, float& b, float value)
{
    // A weight within a hair of zero counts as zero.
    if (std::fabs(a) <= 8.f * std::numeric_limits<float>::denorm_min())
    {
        a = 0.f;
        b = std::min(100.f, b + value);
    }
    else
        a = std::max(0.f, a - value);
}

// The sign chooses which shape is relieved first: with a = 0 and b = 80, a value of -30 swaps the
// pair and brings b down to 50, while +30 pushes b up to the limit of 100.
void FaceFixCharacterController::ApplySignedValue(float& a, float& b, float value)
{
    if (value >= 0.f)
        ApplyPairValue(a, b, value);
    else
        ApplyPairValue(b, a, -value);
}

// Returns the shape a positive value relieves first, then the one it builds up. {-1, -1} stands
// for a part without shapes, and ApplyAxis takes it as nothing to do.
std::pair<int, int> FaceFixCharacterController::AxisPair(CharacterBodyPart part, bool yAxis) const
{
    const auto found = blendShapesForBodyParts.find(part);
    if (found == blendShapesForBodyParts.end() || found->second.size() < 4)
        return {-1, -1};
    const std::vector<int>& ids = found->second;
    switch (part)
    {
    case CharacterBodyPart::Jaw:
    case CharacterBodyPart::Nose:
        // x: (Right, Left); y: (Down, Up).
        return yAxis ? std::pair{ids[1], ids[0]} : std::pair{ids[2], ids[3]};
    case CharacterBodyPart::Cheek:
        // x: (Cheek-Left, CheekBlow-Left); y the reverse.
        return yAxis ? std::pair{ids[1], ids[0]} : std::pair{ids[0], ids[1]};
    case CharacterBodyPart::CheekBlow:
        // Both axes: (CheekBlow-Right, Cheek-Right).
        return {ids[1], ids[0]};
    default:
        return {-1, -1};
    }
}

// Reads both weights, shifts them and writes both back. A cheek's x and y axes share the same two
// shapes, so the second call of a frame has to read what the first one stored rather than a value
// kept from before.
void FaceFixCharacterController::ApplyAxis(CharacterBodyPart part, bool yAxis, float value)
{
    const auto [a, b] = AxisPair(part, yAxis);
    // If either shape is missing, the whole axis is left alone.
    if (a < 0 || b < 0)
        return;
    float weightA = Weight(a);
    float weightB = Weight(b);
    ApplySignedValue(weightA, weightB, value);
    SetWeight(a, weightA);
    SetWeight(b, weightB);
}

engine::SkinnedMeshRenderer* FaceFixCharacterController::SkinRenderer() const
{
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    return model ? model->m_characterSkinRenderer.Get() : nullptr;
}

// A missing skin or a negative index reads as 0, that is, as not distorted.
float FaceFixCharacterController::Weight(int index) const
{
    const engine::SkinnedMeshRenderer* skin = SkinRenderer();
    return skin && index >= 0 ? skin->GetBlendShapeWeight(index) : 0.f;
}

// Writes the same index to the skin and to the overlay face, so the tint stays fitted to the shape
// under it. Both meshes must list their shapes in the same order. Weight reads back from the skin
// alone.
void FaceFixCharacterController::SetWeight(int index, float weight)
{
    if (index < 0)
        return;
    if (engine::SkinnedMeshRenderer* skin = SkinRenderer())
        skin->SetBlendShapeWeight(index, weight);
    if (const CharacterModelRefs* model = m_currentCharacterModel.Get())
        if (engine::SkinnedMeshRenderer* highlight = model->m_highlightFace.Get())
            highlight->SetBlendShapeWeight(index, weight);
}

// A feature with no shapes reads as 100, so a release passes it instead of blocking the sequence.
// For the jaw or nose, 95 means the four weights add up to 20 at most; for a cheek, whose shapes
// count double, the two add up to 10 at most.
float FaceFixCharacterController::PartProgress(CharacterBodyPart part) const
{
    const auto found = blendShapesForBodyParts.find(part);
    if (found == blendShapesForBodyParts.end() || found->second.empty())
        return 100.f;
    float sum = 0.f;
    for (int index : found->second)
        sum += 100.f - Weight(index);
    return sum / float(found->second.size());
}

float FaceFixCharacterController::DistortionValue() const
{
    float sum = 0.f;
    for (CharacterBodyPart part : kFeatures)
        sum += PartProgress(part);
    return sum / 4.f;
}

// The position in the model's list is the material slot. It may lie beyond the overlay's five
// materials, so callers check the range.
int FaceFixCharacterController::GetMaterialIndexForBodyPart(CharacterBodyPart bodypart) const
{
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    if (!model)
        return -1;
    const auto& list = model->highlightMaterialIndexForBodyPart;
    const auto found = std::find(list.begin(), list.end(), bodypart);
    return found == list.end() ? -1 : int(found - list.begin());
}

// Both blends measure p from 0, not from the start of their band: p = 60 is already 0.75 of the
// way to the second colour, and p = 80 is about 0.84 of the way from the second to the third.
engine::Color FaceFixCharacterController::ColorForProgress(float p) const
{
    if (p < 60.f)
        return highlightColors[0];
    if (p < 80.f)
        return engine::Color::Lerp(highlightColors[0], highlightColors[1], std::clamp(p / 80.f, 0.f, 1.f));
    if (p < DoneProgress)
        return engine::Color::Lerp(highlightColors[1], highlightColors[2], std::clamp(p / DoneProgress, 0.f, 1.f));
    return highlightColors[3];
}

// Ignores an index out of range and a slot without a material, as before the tool is first shown,
// so callers can pass -1.
void FaceFixCharacterController::SetTint(int materialIndex, const engine::Color& color)
{
    if (materialIndex >= 0 && materialIndex < int(faceHighlightMaterials.size()))
        if (const std::shared_ptr<engine::Material>& material = faceHighlightMaterials[size_t(materialIndex)])
            material->SetColor(kTint, color);
}

void FaceFixCharacterController::UpdateOverlayColors()
{
    if (m_selectedBodyPart == CharacterBodyPart::None)
        return;
    const float p = PartProgress(m_selectedBodyPart);
    const int selected = GetMaterialIndexForBodyPart(m_selectedBodyPart);
    for (int i = 0; i < int(faceHighlightMaterials.size()); ++i)
        SetTint(i, i == selected ? ColorForProgress(p) : highlightOffColor);
    // Falling below 95 arms the pulse again, so the player feels each crossing into green once,
    // not each frame spent there.
    if (p < DoneProgress)
        canSendHapticsForCorrectPosition = true;
    else if (canSendHapticsForCorrectPosition)
    {
        canSendHapticsForCorrectPosition = false;
        HapticsController::MediumHapticImpact();
    }
}

// Judges the selected feature on release and hands over to the next. The index moves on before the
// event is raised, because BodyPartClicked and AnimateFacePart read it to find the due feature.
void FaceFixCharacterController::CheckPartDone()
{
    if (m_selectedBodyPart == CharacterBodyPart::None)
        return;
    // A feature whose checkmark has already played passes whatever its weights are now.
    if (PartProgress(m_selectedBodyPart) < DoneProgress && !checkmarkPlayed[m_selectedBodyPart])
        return;
    checkmarkPlayed[m_selectedBodyPart] = true;
    // Comes before the completion event: the checkmark looks for an active collider, and hiding
    // the tool switches the colliders off.
    ShowCheckmark(m_selectedBodyPart);
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->PlayConfetti();
    ++sequenceIndex;
    const int length = SequenceLength();
    if (sequenceIndex >= length)
    {
        EventsManager::OnBodyPartClicked.Invoke(CharacterBodyPart::None);
        m_OnToolCompleted.Invoke();
    }
    else
        EventsManager::OnBodyPartClicked.Invoke(ToBodyPart(CurrentRow()->m_FaceFix[size_t(sequenceIndex)]));
    // Clears the selection directly as well, so it ends at None even if the tool is no longer
    // listening to the event.
    if (sequenceIndex >= length)
        m_selectedBodyPart = CharacterBodyPart::None;
    HapticsController::MediumHapticImpact();
    // By now the next feature is selected, so this clears the finished one's green tint.
    // AnimateFacePart has to follow, since it replaces the colour set here for the due feature
    // with the pulse.
    UpdateOverlayColors();
    AnimateFacePart();
}

void FaceFixCharacterController::ShowCheckmark(CharacterBodyPart part)
{
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    const engine::GameObject* templateObject = m_checkmarkTemplate.Get();
    engine::GameObject* colliders = model ? model->m_blendShapeColliders.Get() : nullptr;
    if (!templateObject || !colliders)
        return;
    const CharacterModel* spot = nullptr;
    engine::Transform* parent = colliders->GetTransform();
    // Only direct children that are active count, and the first one for the part wins. Without a
    // match no checkmark is made, but the sequence still moves on.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::Transform* child = parent->GetChild(i); child->GetGameObject()->ActiveInHierarchy())
            if (const CharacterModel* candidate = child->GetGameObject()->GetComponent<CharacterModel>();
                candidate && candidate->m_characterBodyPart == part)
            {
                spot = candidate;
                break;
            }
    if (!spot)
        return;
    // Parented beside the tool rather than under it, so switching the tool's object off does not
    // hide a checkmark still rising.
    engine::GameObject* checkmark = engine::Instantiate(*templateObject, GetTransform()->Parent());
    checkmark->SetActive(true);
    engine::Transform* transform = checkmark->GetTransform();
    transform->SetPosition(spot->GetTransform()->Position());
    engine::DOMoveY(*transform, transform->Position().y + kCheckmarkRise, kCheckmarkRiseSeconds).SetEase(engine::Ease::OutCubic);
    engine::SpriteRenderer* tick = checkmark->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* outline = transform->ChildCount() > 0
                                          ? transform->GetChild(0)->GetGameObject()->GetComponent<engine::SpriteRenderer>()
                                          : nullptr;
    // The fade runs on after this function returns, so it holds Refs and looks the sprites up at
    // each step instead of keeping raw pointers.
    engine::Ref<engine::SpriteRenderer> tickRef(tick), outlineRef(outline);
    TweenExt::DOFloat(checkmark, 1.f, 0.f, kCheckmarkFadeSeconds,
                      [tickRef, outlineRef](float alpha) {
                          SetSpriteAlpha(tickRef.Get(), alpha);
                          SetSpriteAlpha(outlineRef.Get(), alpha);
                      })
        .SetDelay(kCheckmarkFadeDelay)
        .SetEase(engine::Ease::OutCubic);
    engine::Object::Destroy(checkmark, kCheckmarkLife);
}

// Pulses the overlay of the due feature, found by sequenceIndex and not by the selection, until
// BodyPartClicked or the end of the sequence stops it.
void FaceFixCharacterController::AnimateFacePart()
{
    if (sequenceIndex >= SequenceLength())
    {
        animateFacePartTween.Kill();
        return;
    }
    const CharacterBodyPart due = ToBodyPart(CurrentRow()->m_FaceFix[size_t(sequenceIndex)]);
    const int index = GetMaterialIndexForBodyPart(due);
    if (index < 0 || index >= int(faceHighlightMaterials.size()) || !faceHighlightMaterials[size_t(index)])
    {
        engine::Debug::LogWarning("FaceFixCharacterController: no overlay material covers body part " +
                                  std::to_string(int(due)) + "; it gets no tint");
        return;
    }
    engine::Material& material = *faceHighlightMaterials[size_t(index)];
    // The tween starts from the material's current colour, so it is set to off first. One way
    // takes 0.5 s, a full pulse 1 s.
    material.SetColor(kTint, highlightOffColor);
    animateFacePartTween = engine::DOColor(material, kPulseColor, kTint, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

// Selecting a real feature stops the pulse so that the progress tint can show; None clears all
// tints and pulses the due feature again. Repeating the current selection changes nothing.
void FaceFixCharacterController::BodyPartClicked(CharacterBodyPart part)
{
    if (part != m_selectedBodyPart)
    {
        if (part != CharacterBodyPart::None)
            animateFacePartTween.Kill();
        else
        {
            for (int i = 0; i < int(faceHighlightMaterials.size()); ++i)
                SetTint(i, highlightOffColor);
            AnimateFacePart();
        }
    }
    m_selectedBodyPart = part;
}

void FaceFixCharacterController::ShowTutorial()
{
    engine::GameObject* tutorial = m_FFTutorial.Get();
    if (!tutorial)
        return;
    tutorial->SetActive(true);
    if (engine::Transform* text = m_FFTutorialText.Get())
    {
        engine::Sequence sequence = engine::Tweens::Sequence();
        sequence.Append(engine::DOPunchScale(*text, engine::Vector3(0.05f), 0.7f, 0, 0.f).SetEase(engine::Ease::Linear));
        sequence.AppendInterval(2.f);
        // Each backward pass starts with the interval, so the text rests 4 s and then gets two
        // punches in a row, one played backwards and one forwards.
        sequence.SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void FaceFixCharacterController::HideTutorial()
{
    if (engine::GameObject* tutorial = m_FFTutorial.Get())
        tutorial->SetActive(false);
}

void FaceFixCharacterController::SaveCurrentBlendShapeValues()
{
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    FaceFixLevelData* asset = model ? model->levelData.get() : nullptr;
    if (!asset || asset->bodyPartsToFix.empty())
    {
        engine::Debug::LogError("FaceFixCharacterController: no face-fix level data to save the weights into");
        return;
    }
    DictionaryCharacterBodyPartIntFloat values;
    for (CharacterBodyPart part : asset->bodyPartsToFix.front().bodyPartsToFix)
    {
        DictionaryIntFloat weights;
        if (const auto found = blendShapesForBodyParts.find(part); found != blendShapesForBodyParts.end())
            for (int index : found->second)
                if (index >= 0 && !weights.ContainsKey(index))
                    weights.Add(index, Weight(index));
        values.Add(part, weights);
    }
    asset->UpdateUserDefinedBlendshapeValues(values);
}

void FaceFixCharacterController::StartGame(bool /*isCharacterTeen*/)
{
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    engine::Animator* animator = model ? model->m_characterAnimator.Get() : nullptr;
    if (!animator)
        return;
    animator->SetLayerWeight(2, 1.f);
    animator->SetInteger("PoseID", 1);
    animator->Play("F_sitstill", 1, 0.f);
    animator->Play("Still", 2, 0.f);
}

void FaceFixCharacterController::GameOver()
{
    // Nothing sets the happy flag, so the sad branch is the one taken.
    constexpr bool IsHappy = false;
    const CharacterModelRefs* model = m_currentCharacterModel.Get();
    if (!model)
        return;
    // A fixed index, unlike the lookups by name in FillBlendShapeMap, so reordering the mesh's
    // shapes changes which expression is shown. It goes to the skin and the overlay alike to keep
    // the two faces matching.
    const int shape = IsHappy ? 8 : 9;
    for (engine::SkinnedMeshRenderer* renderer : {model->m_characterSkinRenderer.Get(), model->m_highlightFace.Get()})
        if (renderer)
            renderer->SetBlendShapeWeight(shape, 100.f);
    if (engine::Animator* animator = model->m_characterAnimator.Get())
        animator->SetInteger("PoseID", IsHappy ? 3 : 2);
}

// Each Ref member has to be listed here to be remapped; a new one needs its own line.
void FaceFixCharacterController::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_checkmarkTemplate);
    remap(m_FFTutorial);
    remap(m_FFTutorialText);
    remap(m_GamePlay);
    remap(m_currentCharacterModel);
}
