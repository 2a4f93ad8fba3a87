#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/character/CharacterType.h"
#include "game/core/CharactersData.h"

#include <memory>
#include <vector>

struct Accessory;
class CharacterEyebrow;
class CharacterEyesControls;
class CharacterFaceSkin;
class CharacterHairRefs;
class CharacterHeadControls;
class CharacterModelRefs;
class PiercingPoint;

// The customer's hub, on the "Controls" object of every customer template: it dresses the
// customer for her level (SetUpCharacter), holds the references through which tools and the day
// loop reach her face, switches the face guides and completion effects, and poses her for the
// hair spray and the piercing.
//
// The hair in use: a normal customer wears one of Hairs, but the hair colour works on a VIP hair
// swapped in from m_CharacterHairRefs (currentVIPHairIndex); on a VIP customer the hair refs run
// parallel to Hairs. So every operation that needs the hair in use takes GetActiveHairIndex() on
// a VIP customer and currentVIPHairIndex otherwise.
class CharacterControls : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterControls)

public:
    // Set-up and appearance. `accessory` may be null.
    virtual void SetUpCharacter(const CharacterTone& tone, const Accessory* accessory);
    void UpdatePartRefs();
    // Index -1 picks one at random; shows only objects[index], whose materials turn white.
    int setArray(const std::vector<engine::Ref<engine::GameObject>>& objects, int index);
    void SetSkinTexture(const CharacterTone& tone);
    void SetHairColor(int index);
    // 65 % of red, green and blue on the brows, except on a male VIP, who gets the full colour.
    void SetEyebrowColor(const engine::Color& color);
    void SetEyeColor(int index);
    void SetDefaultExpression();
    static void SetColor(engine::Renderer& renderer, const engine::Color& color);
    const CharacterTone& GetSkinTone() const { return characterTone; }
    // The first shown object of Hairs; -1 when none is shown.
    int GetActiveHairIndex() const;
    int GetActiveHairIndexOfNormalCharacter() const { return currentVIPHairIndex; }
    void DeactivateVipHair();
    // Swaps a VIP hair in for the hair colour on a normal level; returns its material.
    std::shared_ptr<engine::Material> ActivateVipHair();
    std::shared_ptr<engine::Material> GetVipHairMaterial() const;
    void SetShirtTexture(int /*index*/) {}

    // Guides (check true = show) and completion effects.
    void SetEyemakeupGuide(bool check, int guideIndex);
    void SetEyelinerGuide(bool check);
    void SetBlackheadStripGuide(bool check);
    void SetWaxStripGuide(bool check);
    void SetLipBotoxGuide(bool check);
    void SelectedEye(int index, bool check);
    void OffBothEyesGuides();
    void SelectedEyeForEyeMakeUp(int /*index*/, bool /*check*/) {}
    // Scrolls the material's "_MainTex" upwards endlessly; the tween becomes GuideTween.
    void AnimateMaterial(const std::shared_ptr<engine::Material>& mat);
    void PlayFaceMaskCompletionEffect();
    void PlayWaxStripCompletionEffect();
    void PlayLipBotoxCompletionEffect();
    void PlayTickParticle();
    void SetFaceMaskState(bool state);
    // Only a VIP customer carries the phone.
    void ShowPhone();
    void HidePhone();

    // Colliders, the hair spray's material swap and the turns.
    void SetHairCollidersState(bool state);
    void SetLipsCollider(bool status);
    void HairToolEnabled();
    void HairToolDisabled();
    void SwitchHairMaterialToNormal();
    void SwitchHairMaterialToDepth();
    void RotateForHairSpray(engine::Vector2 toolPosition, engine::Vector2 drag);
    void ResetRotation();
    void ForceResetPosition();
    void TurnPlayerLeft();
    void TurnPlayerRight();
    void ResetTurnWithAnimation();
    void ResetPlayerTurn();
    // The spray's side shift for a local yaw in degrees: piecewise linear through (0, 0),
    // (90, 0.5), (180, -0.3), (270, -0.75) and (360, 0).
    static float HairSprayShift(float yaw);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    CharacterType type = CharacterType::Caucasian;
    CharacterGender gender = CharacterGender::Female;
    engine::Ref<CharacterEyesControls> m_Eyes;
    engine::Ref<CharacterEyebrow> m_Eyebrows;
    engine::Ref<CharacterFaceSkin> m_Face;
    engine::Ref<CharacterHeadControls> m_HeadControls;
    engine::Ref<CharacterModelRefs> modelRefs;
    bool isVIPCharacter = false;
    bool isSmallHeightCharacter = false;
    std::vector<engine::Ref<engine::GameObject>> Shirts;
    std::vector<engine::Ref<engine::GameObject>> Pents;
    std::vector<engine::Ref<engine::GameObject>> Shoes;
    std::vector<engine::Ref<engine::GameObject>> Hairs;
    std::vector<std::shared_ptr<engine::Material>> SkinMaterials;
    std::vector<std::shared_ptr<engine::Material>> HairMaterials;
    std::vector<std::shared_ptr<engine::Material>> EyebrowMaterials;
    std::vector<std::shared_ptr<engine::Texture2D>> EyeTextures;
    std::vector<engine::Color> HairColors;
    std::shared_ptr<engine::Material> HairParticleMaterial;
    std::shared_ptr<engine::Material> EyeMaterial;
    std::shared_ptr<engine::Material> CanvasSkinMaterial;
    std::shared_ptr<engine::Material> MakeupMaterial;

    // Guides: each eye guide's first two children are the eyes; an eye-shadow eye has one child per shape.
    engine::Ref<engine::GameObject> EyemakeupGuide;
    std::shared_ptr<engine::Material> EyemakeUpGuideMaterial;
    engine::Ref<engine::GameObject> EyelinerGuide;
    std::shared_ptr<engine::Material> EyelinerGuideMaterial;
    engine::Ref<engine::GameObject> WaxStripGuide;
    engine::Ref<engine::GameObject> maskStripGuide;
    engine::Ref<engine::GameObject> lipBotoxGuide;
    std::shared_ptr<engine::Material> WaxStripGuideMaterial;
    // The one scroll the hub keeps; showing a second guide forgets the first one's.
    engine::Tween GuideTween;
    engine::Ref<engine::GameObject> faceMask;
    engine::Ref<engine::ParticleSystem> faceMaskCompletionParticle;
    engine::Ref<engine::ParticleSystem> waxStripCompletionParticle;
    engine::Ref<engine::ParticleSystem> lipBotoxCompletionParticle;
    engine::Ref<engine::ParticleSystem> tickParticle;
    // Read by the tools only.
    std::shared_ptr<engine::Material> faceMaskMaterial;
    std::shared_ptr<engine::Mesh> faceMaskMesh;
    engine::Ref<engine::Transform> waxStripContainer;
    engine::Ref<engine::GameObject> waxStrip;
    engine::Ref<engine::Transform> blackheadMaskStripContainer;
    engine::Ref<engine::Transform> lipBotoxContainer;
    engine::Ref<engine::GameObject> lipBotoxStrip;
    engine::Ref<engine::SkinnedMeshRenderer> HeadOverlay;

    int vipHairColorIndex = 0;
    CharacterTone characterTone;
    // The scale of the customer's photo copies.
    engine::Vector3 pictureScale{10.f, 10.f, 10.f};

    engine::Ref<engine::GameObject> lipsCollider;
    engine::Ref<engine::GameObject> faceCollider;
    engine::Ref<engine::GameObject> hairCollider;
    engine::Ref<engine::GameObject> HairSprayFaceCollider;
    engine::Ref<engine::MeshCollider> hairMeshCollider;
    // Per hair index: the collider mesh and its x rotation in degrees.
    std::vector<std::shared_ptr<engine::Mesh>> m_HairColliderMesh;
    std::vector<float> VipHairColliderRotation;
    engine::Ref<CharacterEyebrow> eyebrowsContainer;
    engine::Vector3 EyebrowsDefaultPosition{0.f};
    engine::Vector3 EyebrowsRotatingPosition{0.f};
    engine::Vector3 PonyHairColliderPosition{0.f};
    engine::Vector3 DefaultHairColliderPosition{0.f};
    // The front hair's own material while it borrows the hair material.
    std::shared_ptr<engine::Material> m_DepthMaterial;
    // What the spray and the piercing turn and shift.
    engine::Ref<engine::Transform> characterTransform;
    float lastRotation = 0.f;
    float rotationSpeed = 8.f;
    float autoRotationSpeed = 15.f;
    engine::Sequence hairSpraySeq;
    float rotationOffset = 0.f;
    float xPositionOffset = 0.f;
    float turnSpeed = 5.f;
    float rightTurnXOffsetForPiercing = 0.35f;
    float leftTurnXOffsetForPiercing = -0.7f;

    engine::Ref<CharacterHairRefs> m_CharacterHairRefs;
    // VIP hair indexes whose hair covers the ears.
    std::vector<int> extraHairsOverEars;
    engine::Ref<engine::GameObject> PhoneObject;
    // Indexes of Hairs whose hair covers the ears.
    std::vector<int> hairsOverEarsIndexes;
    std::vector<engine::Ref<PiercingPoint>> leftEarPoints;
    std::vector<engine::Ref<PiercingPoint>> rightEarPoints;
    int currentVIPHairIndex = 0;

private:
    int HairInUse() const;
    void SetStripGuide(engine::GameObject* guide, bool check);
    static void PlayEffect(engine::ParticleSystem* particle);
};
