/*
 * Dresses a customer for the current level, then serves the tools that work on her: guides,
 * completion effects, colliders, hair swaps and turns. SetUpCharacter has to run first, because it
 * finds the face parts and settles the look that the colour and expression methods act on. The
 * guides share one scroll tween, and the hair methods share the index that HairInUse returns. The
 * spray and the piercing both move characterTransform, the spray through lastRotation and a
 * sequence, the piercing through two offsets that count the steps taken.
 */
#include "game/character/CharacterControls.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/character/RemapList.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/character/outfit/CharacterCloths.h"
#include "game/character/outfit/CharacterHairRefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/Accessory.h"
#include "game/tools/piercing/PiercingPoint.h"

#include <array>
#include <cmath>

namespace
{
// The fixed looks of the first levels: one column per level 1 to 5.
struct FixedLook
{
    // Each number except shirtTexture goes to setArray, SetHairColor or SetEyeColor as a list
    // index; shirtTexture is handed to CharacterCloths::Setup.
    int pants, shirtTexture, shirt, eyeTexture, hairColor, hair;
};
// Row level - 1 holds the look of a level: level 3 reads row 2 and gets pants 3, shirt texture 1,
// shirt 4, eye texture 1, hair colour 0 and hair 2.
constexpr std::array<FixedLook, 5> kFixedLooks{{
    {5, 9, 1, 3, 1, 1},
    {1, 3, 0, 2, 0, 4},
    {3, 1, 4, 1, 0, 2},
    {0, 4, 4, 3, 1, 0},
    {6, 7, 3, 0, 1, 3},
}};
// setArray, SetHairColor and SetEyeColor each take -1 as a request to draw an index themselves.
constexpr FixedLook kRandomLook{-1, -1, -1, -1, -1, -1};

constexpr float kEyebrowShade = 0.65f;
constexpr float kGuideScrollSeconds = 0.5f;
// Sideways distance covered by one call of a piercing turn, not a speed per second.
constexpr float kPiercingShiftStep = 0.05f;
// Also the duration of ResetTurnWithAnimation, so a change here affects the piercing as well as
// the spray.
constexpr float kSprayResetSeconds = 0.5f;
// The index in use that gets PonyHairColliderPosition in HairToolEnabled; reordering the hairs
// means changing this number too.
constexpr int kPonyHairIndex = 5;

// Returns null for an index outside the list, so callers can pass the -1 of GetActiveHairIndex
// straight in and test only the result.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

void SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// A guide with fewer children than expected is left as it is, since an index past the last child
// does nothing.
void SetChildActive(engine::GameObject* parent, int index, bool active)
{
    if (parent && index >= 0 && index < parent->GetTransform()->ChildCount())
        parent->GetTransform()->GetChild(index)->GetGameObject()->SetActive(active);
}

// Null while there is no GameManager or it holds no data; SetUpCharacter then counts the level as
// 0 and takes the random look.
GameDataController* GameData()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    return manager ? manager->m_GameData.Get() : nullptr;
}
} // namespace

// ---- Set-up and appearance ----

void CharacterControls::SetUpCharacter(const CharacterTone& tone, const Accessory* accessory)
{
    // Comes before any colouring, because SetEyebrowColor and SetDefaultExpression reach the face
    // through m_Eyebrows and m_Face and silently skip a reference that is empty.
    UpdatePartRefs();

    GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = GameData();
    const int level = data ? data->m_LevelNumber : 0;
    const bool vipLevel = manager && manager->isVIPLevel;
    // The test against the table's own size keeps the index valid even if InitialDefinedLevels
    // grows beyond the rows given here. Level 0 and VIP levels fall through to the random look.
    const FixedLook look = level >= 1 && level <= GameConst::InitialDefinedLevels && level <= int(kFixedLooks.size()) && !vipLevel
                               ? kFixedLooks[size_t(level - 1)]
                               : kRandomLook;

    characterTone = tone;
    int hairColor = look.hairColor;
    int hair = look.hair;
    // A VIP customer keeps the hair, shirt and pants she already shows; only her hair colour index
    // is replaced here, while shoes, skin and eyes are set below for everyone.
    if (isVIPCharacter)
        hairColor = vipHairColorIndex;
    else
    {
        // Takes off a VIP hair left from an earlier ActivateVipHair, which would otherwise show
        // together with the hair chosen below.
        DeactivateVipHair();
        if (accessory && accessory->type == AccessoryType::Earings)
            hair = Utils::RandomNumberExcept(0, int(Hairs.size()), hairsOverEarsIndexes);
        else if (accessory && accessory->type == AccessoryType::Hats)
            hair = accessory->hairIndex;
        // Checked after the accessory, so on a level with this tool the draw that leaves out
        // hairsOverEarsIndexes replaces even the hair a hat asked for.
        if (data && data->m_LevelData && data->m_LevelData->HasTool(ToolType::Tool11))
            hair = Utils::RandomNumberExcept(0, int(Hairs.size()), hairsOverEarsIndexes);
        // setArray returns the index it really used, so a -1 has become the drawn hair by the time
        // CharacterCloths::Setup receives it.
        hair = setArray(Hairs, hair);
        setArray(Shirts, look.shirt);
        setArray(Pents, look.pants);
    }

    // Drawn here rather than inside setArray so that the same number can be passed on to
    // CharacterCloths::Setup.
    const int shoe = engine::Random::Range(0, int(Shoes.size()));
    setArray(Shoes, shoe);

    SetSkinTexture(tone);
    SetHairColor(hairColor);
    SetEyeColor(look.eyeTexture);
    SetDefaultExpression();

    if (CharacterCloths* cloths = GetComponent<CharacterCloths>())
        cloths->Setup(hair, shoe, look.shirtTexture);
    if (gender != CharacterGender::Male)
        SetHairCollidersState(false);
}

// Searches from the hub's parent, because the face parts sit elsewhere under that object and not
// below the hub. Without a parent the references keep their former values.
void CharacterControls::UpdatePartRefs()
{
    engine::Transform* parent = GetTransform()->Parent();
    if (!parent)
    {
        engine::Debug::LogError("CharacterControls: the hub has no parent to find the customer's parts under");
        return;
    }
    engine::GameObject* root = parent->GetGameObject();
    modelRefs = root->GetComponent<CharacterModelRefs>();
    m_Eyes = root->GetComponentInChildren<CharacterEyesControls>();
    m_Eyebrows = root->GetComponentInChildren<CharacterEyebrow>();
    m_Face = root->GetComponentInChildren<CharacterFaceSkin>();
    m_HeadControls = root->GetComponentInChildren<CharacterHeadControls>();
}

// An empty list returns the index unchanged, so a -1 can come back as -1. Otherwise the result is
// the index asked for or drawn, even when there is no object to show at it.
int CharacterControls::setArray(const std::vector<engine::Ref<engine::GameObject>>& objects, int index)
{
    if (objects.empty())
        return index;
    if (index == -1)
        index = engine::Random::Range(0, int(objects.size()));
    // Everything is hidden before the index is looked up, so an index outside the list leaves no
    // object shown, and the error is logged.
    for (const engine::Ref<engine::GameObject>& object : objects)
        SetActive(object.Get(), false);
    engine::GameObject* shown = At(objects, index);
    if (!shown)
    {
        engine::Debug::LogError("CharacterControls: no object " + std::to_string(index) + " to show");
        return index;
    }
    shown->SetActive(true);
    // Only the first renderer found is reset to white, which removes a tint that an earlier use
    // left on its materials.
    if (engine::Renderer* renderer = shown->GetComponentInChildren<engine::Renderer>(true))
        SetColor(*renderer, engine::Color::white);
    return index;
}

// Tints the skin materials first, which needs no texture. The face materials get a texture with
// the skin colour already multiplied in, and that product is also kept in GameConst for other
// users.
void CharacterControls::SetSkinTexture(const CharacterTone& tone)
{
    for (const auto& material : SkinMaterials)
        if (material)
            material->SetColor(tone.skinColor);
    if (!tone.skinTexture)
    {
        // Returning here leaves GameConst::m_CharacterSkinTexture and the canvas and makeup
        // materials with whatever they held before.
        engine::Debug::LogWarning("CharacterControls: the look has no skin texture; the face keeps its own");
        return;
    }
    GameConst::m_CharacterSkinTexture = ExtensionMethods::Multiply(tone.skinTexture, tone.skinColor);
    if (CanvasSkinMaterial)
        CanvasSkinMaterial->SetMainTexture(GameConst::m_CharacterSkinTexture);
    if (MakeupMaterial)
    {
        MakeupMaterial->SetMainTexture(GameConst::m_CharacterSkinTexture);
        MakeupMaterial->SetColor("_SkinTone", tone.skinColor);
    }
}

// Any index other than -1 must lie within HairColors, as it is used without a further check. The
// brows follow in the same call, so hair and brows cannot drift apart through this method.
void CharacterControls::SetHairColor(int index)
{
    if (HairColors.empty())
        return;
    if (index == -1)
        index = engine::Random::Range(0, int(HairColors.size()));
    const engine::Color color = HairColors[size_t(index)];
    for (const auto& material : HairMaterials)
        if (material)
            material->SetColor(color);
    SetEyebrowColor(color);
}

// The shade applies to EyebrowMaterials alone: a red of 0.8 becomes 0.52 there and alpha stays as
// it is, while the hair particles and CharacterEyebrow receive the unshaded colour.
void CharacterControls::SetEyebrowColor(const engine::Color& color)
{
    const bool full = isVIPCharacter && gender == CharacterGender::Male;
    const engine::Color brow = full ? color
                                    : engine::Color(color.r * kEyebrowShade, color.g * kEyebrowShade,
                                                    color.b * kEyebrowShade, color.a);
    for (const auto& material : EyebrowMaterials)
        if (material)
            material->SetColor(brow);
    if (HairParticleMaterial)
        HairParticleMaterial->SetColor("_TintColor", color);
    if (CharacterEyebrow* eyebrow = m_Eyebrows.Get())
        eyebrow->UpdateEyebrowColor(color);
}

void CharacterControls::SetEyeColor(int index)
{
    if (EyeTextures.empty())
        return;
    if (index == -1)
        index = engine::Random::Range(0, int(EyeTextures.size()));
    if (EyeMaterial)
        EyeMaterial->SetTexture("_MainTex", EyeTextures[size_t(index)]);
}

void CharacterControls::SetDefaultExpression()
{
    if (CharacterFaceSkin* face = m_Face.Get())
        face->SetFaceExpresstions(0.5f);
}

// Writes into the shared materials themselves, so every other renderer that uses one of them
// changes colour too.
void CharacterControls::SetColor(engine::Renderer& renderer, const engine::Color& color)
{
    for (const auto& material : renderer.SharedMaterials())
        if (material)
            material->SetColor(color);
}

// Looks at each object's own active flag, so a hair still counts as shown while a parent is
// switched off.
int CharacterControls::GetActiveHairIndex() const
{
    for (size_t i = 0; i < Hairs.size(); ++i)
        if (Hairs[i] && Hairs[i]->ActiveSelf())
            return int(i);
    return -1;
}

// For a normal customer the result is 0 until ActivateVipHair has chosen a hair, because that is
// the field's starting value.
int CharacterControls::HairInUse() const
{
    return isVIPCharacter ? GetActiveHairIndex() : currentVIPHairIndex;
}

void CharacterControls::DeactivateVipHair()
{
    if (const CharacterHairRefs* refs = m_CharacterHairRefs.Get())
        if (engine::MeshRenderer* renderer = At(refs->m_CharacterHairMeshRenderer, currentVIPHairIndex))
            renderer->GetGameObject()->SetActive(false);
}

std::shared_ptr<engine::Material> CharacterControls::ActivateVipHair()
{
    CharacterHairRefs* refs = m_CharacterHairRefs.Get();
    if (!refs || refs->m_CharacterHairMeshRenderer.empty())
    {
        engine::Debug::LogError("CharacterControls: no VIP hairs to swap in");
        return nullptr;
    }
    // Only a hair that is shown is hidden: a second swap finds no model shown and takes the VIP
    // hair it swapped in before off instead, so one hair is ever shown.
    if (const int shown = GetActiveHairIndex(); shown >= 0)
        Hairs[size_t(shown)]->SetActive(false);
    else
        DeactivateVipHair();

    // The upper bound of Range is exclusive: with six hairs and no offer, Range(0, 5) yields 0 to
    // 4.
    const int count = int(refs->m_CharacterHairMeshRenderer.size());
    GameManager* manager = Singleton<GameManager>::Instance();
    const GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
    const bool accessoryOffered = gameplay && gameplay->canShowAccessoryView;
    // Without an offer the last VIP hair is never chosen.
    const int index = accessoryOffered ? Utils::RandomNumberExcept(0, count, extraHairsOverEars)
                                       : engine::Random::Range(0, count - 1);
    // Remembered because HairInUse, the collider set-up and the next DeactivateVipHair all find
    // the swapped-in hair through this index.
    currentVIPHairIndex = index;
    engine::MeshRenderer* renderer = refs->m_CharacterHairMeshRenderer[size_t(index)].Get();
    if (!renderer)
        return nullptr;
    renderer->GetGameObject()->SetActive(true);
    return renderer->SharedMaterial();
}

// Looks the material up by the index of the hair shown in Hairs, which fits the hair refs only on
// a VIP customer. Null when no hair is shown.
std::shared_ptr<engine::Material> CharacterControls::GetVipHairMaterial() const
{
    const CharacterHairRefs* refs = m_CharacterHairRefs.Get();
    engine::MeshRenderer* renderer = refs ? At(refs->m_CharacterHairMeshRenderer, GetActiveHairIndex()) : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

// ---- Guides and completion effects ----

void CharacterControls::SetEyemakeupGuide(bool check, int guideIndex)
{
    engine::GameObject* guide = EyemakeupGuide.Get();
    SetActive(guide, check);
    if (!check)
    {
        GuideTween.Kill();
        return;
    }
    if (guide)
        for (int eye = 0; eye < 2 && eye < guide->GetTransform()->ChildCount(); ++eye)
        {
            engine::Transform* eyeGuide = guide->GetTransform()->GetChild(eye);
            eyeGuide->GetGameObject()->SetActive(true);
            for (int shape = 0; shape < eyeGuide->ChildCount(); ++shape)
                eyeGuide->GetChild(shape)->GetGameObject()->SetActive(shape == guideIndex);
        }
    AnimateMaterial(EyemakeUpGuideMaterial);
}

// Hiding a guide kills GuideTween whichever guide started it, so when changing guides hide the old
// one first and then show the new one; the other order stops the new scroll.
void CharacterControls::SetEyelinerGuide(bool check)
{
    SetActive(EyelinerGuide.Get(), check);
    if (check)
        AnimateMaterial(EyelinerGuideMaterial);
    else
        GuideTween.Kill();
}

// The blackhead, wax and lip guides all scroll the same WaxStripGuideMaterial, so their arrows
// move together if more than one is visible.
void CharacterControls::SetStripGuide(engine::GameObject* guide, bool check)
{
    SetActive(guide, check);
    if (check)
        AnimateMaterial(WaxStripGuideMaterial);
    else
        GuideTween.Kill();
}

void CharacterControls::SetBlackheadStripGuide(bool check)
{
    SetStripGuide(maskStripGuide.Get(), check);
}

void CharacterControls::SetWaxStripGuide(bool check)
{
    SetStripGuide(WaxStripGuide.Get(), check);
}

void CharacterControls::SetLipBotoxGuide(bool check)
{
    SetStripGuide(lipBotoxGuide.Get(), check);
}

// Gives the two eyes opposite states in both guides: index 0 with check true shows eye 0 and hides
// eye 1, and check false swaps them. The guide objects themselves are not switched on.
void CharacterControls::SelectedEye(int index, bool check)
{
    for (engine::GameObject* guide : {EyelinerGuide.Get(), EyemakeupGuide.Get()})
    {
        SetChildActive(guide, index, check);
        SetChildActive(guide, (index + 1) % 2, !check);
    }
}

void CharacterControls::OffBothEyesGuides()
{
    for (engine::GameObject* guide : {EyelinerGuide.Get(), EyemakeupGuide.Get()})
    {
        SetChildActive(guide, 0, false);
        SetChildActive(guide, 1, false);
    }
}

// Linear easing keeps the speed even across loops. The offset runs from 0 to 1, a whole texture
// height, so on a repeating texture the jump back to 0 is not visible.
void CharacterControls::AnimateMaterial(const std::shared_ptr<engine::Material>& mat)
{
    // The tween holds the material, so the scroll never writes to a freed one.
    GuideTween = TweenExt::DOFloat(this, 0.f, 1.f, kGuideScrollSeconds,
                                   [mat](float value) {
                                       if (mat)
                                           mat->SetMainTextureOffset(engine::Vector2(0.f, value));
                                   })
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Restart);
}

// The haptic is given even when the customer has no such particle.
void CharacterControls::PlayEffect(engine::ParticleSystem* particle)
{
    if (particle)
        particle->Play(true);
    HapticsController::HeavyHapticImpact();
}

void CharacterControls::PlayFaceMaskCompletionEffect()
{
    PlayEffect(faceMaskCompletionParticle.Get());
}

void CharacterControls::PlayWaxStripCompletionEffect()
{
    PlayEffect(waxStripCompletionParticle.Get());
}

void CharacterControls::PlayLipBotoxCompletionEffect()
{
    PlayEffect(lipBotoxCompletionParticle.Get());
}

void CharacterControls::PlayTickParticle()
{
    PlayEffect(tickParticle.Get());
}

void CharacterControls::SetFaceMaskState(bool state)
{
    SetActive(faceMask.Get(), state);
}

void CharacterControls::ShowPhone()
{
    if (isVIPCharacter)
        SetActive(PhoneObject.Get(), true);
}

void CharacterControls::HidePhone()
{
    if (isVIPCharacter)
        SetActive(PhoneObject.Get(), false);
}

// ---- Colliders, hair spray and turns ----

void CharacterControls::SetHairCollidersState(bool state)
{
    SetActive(hairCollider.Get(), state);
    SetActive(HairSprayFaceCollider.Get(), state);
    SetActive(faceCollider.Get(), !state);
}

// Writes faceCollider just as SetHairCollidersState does, so whichever of the two was called last
// decides whether the face can be hit.
void CharacterControls::SetLipsCollider(bool status)
{
    SetActive(lipsCollider.Get(), status);
    SetActive(faceCollider.Get(), !status);
}

// Fits the collider to the hair in use. A hair index with no entry in a list leaves the collider's
// previous mesh or rotation in place, so both lists should cover every hair.
void CharacterControls::HairToolEnabled()
{
    SetHairCollidersState(true);
    const int hair = HairInUse();
    engine::MeshCollider* collider = hairMeshCollider.Get();
    if (collider && hair >= 0 && hair < int(m_HairColliderMesh.size()))
        collider->SetSharedMesh(m_HairColliderMesh[size_t(hair)]);
    if (CharacterEyebrow* eyebrows = eyebrowsContainer.Get())
        eyebrows->GetTransform()->SetLocalPosition(EyebrowsRotatingPosition);
    if (collider && hair >= 0 && hair < int(VipHairColliderRotation.size()))
        collider->GetTransform()->SetLocalEulerAngles(engine::Vector3(VipHairColliderRotation[size_t(hair)], 0.f, 0.f));
    if (engine::GameObject* hairObject = hairCollider.Get())
        hairObject->GetTransform()->SetLocalPosition(hair == kPonyHairIndex ? PonyHairColliderPosition
                                                                            : DefaultHairColliderPosition);
}

void CharacterControls::HairToolDisabled()
{
    SetHairCollidersState(false);
    if (CharacterEyebrow* eyebrows = eyebrowsContainer.Get())
        eyebrows->GetTransform()->SetLocalPosition(EyebrowsDefaultPosition);
    // Gives the front hair its own material back in case the tool is put away while it is still
    // borrowed; without a swap the call does nothing.
    SwitchHairMaterialToDepth();
}

void CharacterControls::SwitchHairMaterialToNormal()
{
    const CharacterHairRefs* refs = m_CharacterHairRefs.Get();
    const int hair = HairInUse();
    engine::MeshRenderer* front = refs ? At(refs->m_CharacterHairFrontMeshRenderer, hair) : nullptr;
    engine::MeshRenderer* main = refs ? At(refs->m_CharacterHairMeshRenderer, hair) : nullptr;
    if (!front || !main)
        return;
    // Must be stored before the next line overwrites it. Switch back to depth before calling this
    // again, or the borrowed material would be stored as the front hair's own.
    m_DepthMaterial = front->SharedMaterial();
    front->SetSharedMaterial(main->SharedMaterial());
}

void CharacterControls::SwitchHairMaterialToDepth()
{
    // Nothing was borrowed (no swap to normal came first): the front hair keeps its material.
    if (!m_DepthMaterial)
        return;
    // The hair is looked up afresh, so the hair in use must not change between the two switches if
    // the material is to return to the renderer it came from.
    const CharacterHairRefs* refs = m_CharacterHairRefs.Get();
    if (engine::MeshRenderer* front = refs ? At(refs->m_CharacterHairFrontMeshRenderer, HairInUse()) : nullptr)
        front->SetSharedMaterial(m_DepthMaterial);
    // An empty m_DepthMaterial marks that nothing is borrowed, which makes a repeated call
    // harmless.
    m_DepthMaterial.reset();
}

float CharacterControls::HairSprayShift(float yaw)
{
    static constexpr std::array<float, 5> kShift{0.f, 0.5f, -0.3f, -0.75f, 0.f};
    if (yaw <= 0.f || yaw >= 360.f)
        return 0.f;
    // For a yaw of 135, piece is 1 and t is 0.5, halfway from 0.5 to -0.3, which gives 0.1. The
    // cap at 3 keeps piece + 1 inside the five entries should the division round up to 4.
    const int piece = std::min(int(yaw / 90.f), 3);
    const float t = (yaw - 90.f * float(piece)) / 90.f;
    return engine::Mathf::LerpUnclamped(kShift[size_t(piece)], kShift[size_t(piece + 1)], t);
}

void CharacterControls::RotateForHairSpray(engine::Vector2 /*toolPosition*/, engine::Vector2 drag)
{
    engine::Transform* character = characterTransform.Get();
    if (!character)
        return;
    // A reset still running would write the same rotation and position and pull against the drag.
    hairSpraySeq.Kill();
    float d = drag.x;
    const bool small = d >= -1.f && d <= 1.f;
    // A finger that is nearly still repeats the last real drag, so the customer keeps turning
    // until ResetRotation clears lastRotation.
    if (small)
        d = lastRotation;
    lastRotation = d;

    const float dt = engine::Time::DeltaTime();
    // Moves the drag towards zero by the frame time without crossing it: at 0.02 s, 10 becomes
    // 9.98 and -10 becomes -9.98, while anything within 0.02 of zero gives no turn.
    const float step = std::abs(d) <= dt ? 0.f : d - std::copysign(dt, d);
    const engine::Quaternion target =
        engine::QuaternionMath::Euler(character->EulerAngles() + engine::Vector3(0.f, step, 0.f));
    // Only the fraction rate * dt of the step is turned in a frame. At 0.02 s a step of 9.98
    // degrees gives about 1.6 degrees with rotationSpeed 8, and about 3 with autoRotationSpeed 15.
    const float rate = small ? autoRotationSpeed : rotationSpeed;
    character->SetRotation(engine::QuaternionMath::Lerp(character->Rotation(), target, rate * dt));
    // Read after the rotation is set, so the side shift belongs to the new yaw; y and z are put to
    // 0 as well.
    character->SetLocalPosition(engine::Vector3(HairSprayShift(character->LocalEulerAngles().y), 0.f, 0.f));
}

void CharacterControls::ResetRotation()
{
    hairSpraySeq.Kill();
    // Cleared so that the next small drag does not pick up the old turn again.
    lastRotation = 0.f;
    engine::Transform* character = characterTransform.Get();
    if (!character)
        return;
    hairSpraySeq = engine::Tweens::Sequence()
                       .Append(engine::DOLocalRotateQuaternion(*character, engine::QuaternionIdentity, kSprayResetSeconds)
                                   .SetEase(engine::Ease::InOutQuad))
                       .Join(engine::DOLocalMove(*character, engine::Vec3::zero, kSprayResetSeconds)
                                 .SetEase(engine::Ease::InOutQuad));
}

// Snaps within the frame, where ResetRotation glides; lastRotation and the piercing offsets are
// not touched.
void CharacterControls::ForceResetPosition()
{
    if (engine::Transform* character = characterTransform.Get())
    {
        character->SetLocalRotation(engine::QuaternionIdentity);
        character->SetLocalPosition(engine::Vec3::zero);
    }
}

// Takes one step per call, so it has to be called repeatedly. With turnSpeed 5 the full 90 degrees
// need 18 calls, while the shift to -0.7 needs about 14 and ends earlier.
void CharacterControls::TurnPlayerLeft()
{
    engine::Transform* character = characterTransform.Get();
    if (!character)
        return;
    // The limit is tested before the step, so a turnSpeed that does not divide 90 goes past it:
    // steps of 20 end at -100.
    if (rotationOffset > -90.f)
    {
        character->Rotate(engine::Vector3(0.f, -turnSpeed, 0.f));
        rotationOffset -= turnSpeed;
    }
    if (xPositionOffset > leftTurnXOffsetForPiercing)
    {
        engine::Vector3 position = character->LocalPosition();
        position.x -= kPiercingShiftStep;
        character->SetLocalPosition(position);
        xPositionOffset -= kPiercingShiftStep;
    }
}

// Mirrors TurnPlayerLeft with its own, shorter shift: 0.35 is reached after about 7 calls, while
// the turn takes 18.
void CharacterControls::TurnPlayerRight()
{
    engine::Transform* character = characterTransform.Get();
    if (!character)
        return;
    if (rotationOffset < 90.f)
    {
        character->Rotate(engine::Vector3(0.f, turnSpeed, 0.f));
        rotationOffset += turnSpeed;
    }
    if (xPositionOffset < rightTurnXOffsetForPiercing)
    {
        engine::Vector3 position = character->LocalPosition();
        position.x += kPiercingShiftStep;
        character->SetLocalPosition(position);
        xPositionOffset += kPiercingShiftStep;
    }
}

void CharacterControls::ResetTurnWithAnimation()
{
    if (engine::Transform* character = characterTransform.Get())
    {
        engine::DOLocalRotate(*character, engine::Vec3::zero, kSprayResetSeconds);
        engine::DOLocalMoveX(*character, 0.f, kSprayResetSeconds);
    }
}

// Undoes the piercing turn one step per call, so callers repeat it until the customer faces front.
void CharacterControls::ResetPlayerTurn()
{
    engine::Transform* character = characterTransform.Get();
    if (!character)
        return;
    // The exact comparison works because the offset is made of whole turnSpeed steps, such as 10,
    // 5, 0. Changing turnSpeed during a turn can make it swing around zero without ever meeting
    // it.
    if (rotationOffset != 0.f)
    {
        const float step = rotationOffset > 0.f ? -turnSpeed : turnSpeed;
        character->Rotate(engine::Vector3(0.f, step, 0.f));
        rotationOffset += step;
    }
    engine::Vector3 position = character->LocalPosition();
    // Steps of 0.05 do not add up exactly in floating point, so within one step of the middle the
    // position is set to 0 instead of being stepped there.
    if (std::abs(xPositionOffset) > kPiercingShiftStep)
    {
        const float step = xPositionOffset > 0.f ? -kPiercingShiftStep : kPiercingShiftStep;
        position.x += step;
        xPositionOffset += step;
    }
    else
        position.x = 0.f;
    character->SetLocalPosition(position);
}

// ---- Lifecycle ----

void CharacterControls::OnEnable()
{
    EventsManager::OnCharacterMovedOutStart.Add(this, &CharacterControls::HidePhone);
}

// Must match the Add in OnEnable, so the event does not go on calling a hub that has been
// disabled.
void CharacterControls::OnDisable()
{
    EventsManager::OnCharacterMovedOutStart.Remove(this, &CharacterControls::HidePhone);
}

// Covers every engine::Ref member of the class, the lists through RemapList. A new Ref member
// needs its own line here, or remap never sees it; materials, meshes and textures are held by
// shared pointers and are not passed.
void CharacterControls::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Eyes);
    remap(m_Eyebrows);
    remap(m_Face);
    remap(m_HeadControls);
    remap(modelRefs);
    RemapList(remap, Shirts);
    RemapList(remap, Pents);
    RemapList(remap, Shoes);
    RemapList(remap, Hairs);
    remap(EyemakeupGuide);
    remap(EyelinerGuide);
    remap(WaxStripGuide);
    remap(maskStripGuide);
    remap(lipBotoxGuide);
    remap(faceMask);
    remap(faceMaskCompletionParticle);
    remap(waxStripCompletionParticle);
    remap(lipBotoxCompletionParticle);
    remap(tickParticle);
    remap(waxStripContainer);
    remap(waxStrip);
    remap(blackheadMaskStripContainer);
    remap(lipBotoxContainer);
    remap(lipBotoxStrip);
    remap(HeadOverlay);
    remap(lipsCollider);
    remap(faceCollider);
    remap(hairCollider);
    remap(HairSprayFaceCollider);
    remap(hairMeshCollider);
    remap(eyebrowsContainer);
    remap(characterTransform);
    remap(m_CharacterHairRefs);
    remap(PhoneObject);
    RemapList(remap, leftEarPoints);
    RemapList(remap, rightEarPoints);
}
