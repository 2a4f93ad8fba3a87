/*
 * Plays the game's sounds through audio sources taken from a pool of idle ones. Static calls reach
 * the scene's controller through Controller() and play nothing without one; clips then come from
 * m_Data, volumes and pitches from the tables below. One-shots give their source back after a
 * timed routine, while tool loops and the mask sound hold theirs until their stop call. Awake has
 * to run before any clip lookup, since the lookups read m_Data unchecked. Table volumes are base
 * values, scaled by k_VolumeMultiplier when a sound starts or a fade is set up.
 */
#include "game/core/SoundsController.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/wordgame/LC_EffectEvents.h"

#include <cmath>

using engine::AudioSource;
using engine::Ref;

namespace
{
constexpr float kPooledSourceVolume = 0.2f;
// Slack before a one-shot's source is reused: the wait is counted from the clip's Length(), which
// knows nothing of the pitch the source plays it at.
constexpr float kReturnDelayAfterClip = 0.5f;
constexpr float kFadeTolerance = 0.001f;

// A key that was never saved reads as 1, so both switches start on; any stored value other than 1
// means off.
bool ReadSwitch(std::string_view key)
{
    return engine::PlayerPrefs::GetInt(key, 1) == 1;
}

// Kept as a service of the current engine and not as a plain static, so the "already reported"
// state belongs to that engine.
struct MissingControllerReported : engine::EngineService
{
    bool reported = false;
};

// Every static operation goes through here, so a scene without a controller plays nothing and
// says so once, instead of crashing or filling the log at every click.
SoundsController* Controller()
{
    SoundsController* controller = SoundsController::i();
    // Without a current engine there is nowhere to keep the flag, so the null is returned without
    // a log line.
    if (!controller && engine::Engine::HasCurrent())
    {
        bool& reported = engine::Engine::Current().Service<MissingControllerReported>().reported;
        if (!reported)
            engine::Debug::LogError("No SoundsController in the loaded scenes: sounds are not played");
        reported = true;
    }
    return controller;
}
} // namespace

SoundsController* SoundsController::i()
{
    // The search through the scenes runs only when the cached reference no longer yields a
    // controller.
    if (SoundsController* live = m_Instance.Get())
        return live;
    m_Instance = engine::FindObjectOfType<SoundsController>(true);
    return m_Instance.Get();
}

// ---- creation and the word game's requests

void SoundsController::Awake()
{
    m_Instance = this;
    m_Data = engine::AssetRegistry<SoundsData>::Load("Data/Sounds");
    // The lookups dereference m_Data without a check, so a missing asset is replaced by an empty
    // table in which each lookup simply finds nothing.
    if (!m_Data)
        m_Data = std::make_shared<SoundsData>();
    // The switches must be read before UpdateBackgroundMusic below, which decides from
    // BackgroundMusic whether the music starts.
    BackgroundMusic = ReadSwitch(Constants::PREFS_BACKGROUND_MUSIC_KEY);
    SoundEffects = ReadSwitch(Constants::PREFS_SOUND_EFFECT_KEY);

    engine::GameObject* music = engine::GameObject::Create("BG Music", GetTransform());
    AudioSource* source = music->AddComponent<AudioSource>();
    source->SetClip(GetSoundClip(SoundType::BackgroundMusic));
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    // The music starts silent and becomes audible when OnGameStart or OnGameplayStart fades it up
    // from here.
    source->SetVolume(0.f);
    m_BackgroundMusic = source;
    UpdateBackgroundMusic();
}

// Subscribes for as long as the component is enabled. Each Add needs its matching Remove in
// OnDisable, or the event would keep calling a disabled controller.
void SoundsController::OnEnable()
{
    Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Add(this, &SoundsController::PlayWordSound);
    Lexicrest::LC_EffectEvents::OnPlayEnumSoundEffect.Add(this, &SoundsController::PlayWordEnumSound);
    Lexicrest::LC_EffectEvents::OnPlayMultiSoundEffect.Add(this, &SoundsController::PlayWordMultiSound);
}

void SoundsController::OnDisable()
{
    Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Remove(this, &SoundsController::PlayWordSound);
    Lexicrest::LC_EffectEvents::OnPlayEnumSoundEffect.Remove(this, &SoundsController::PlayWordEnumSound);
    Lexicrest::LC_EffectEvents::OnPlayMultiSoundEffect.Remove(this, &SoundsController::PlayWordMultiSound);
}

// Passes on each source reference the controller holds: idle, tool, music and mask. A new member
// that refers to a source has to be added here as well.
void SoundsController::RemapReferences(const engine::ReferenceRemap& remap)
{
    for (auto& source : m_AudioSources)
        remap(source);
    for (auto& [tool, source] : m_ToolAudioSources)
        remap(source);
    remap(m_BackgroundMusic);
    remap(m_MaskPeelOff);
}

// The pulse follows every request, also when the effects are switched off: it has its own switch.
void SoundsController::PlayWordSound(const std::string& soundId)
{
    // The volume is passed as it is, without k_VolumeMultiplier. An unknown id gives a null clip,
    // which PlaySoundEffect drops, so only the pulse remains.
    PlaySoundEffect(GetSoundClip(soundId), k_WordGameVolume, 1.f);
    HapticsController::LowHapticImpact();
}

// Unlike PlayWordSound, this takes volume and pitch from the SoundType tables, so the multiplier
// applies.
void SoundsController::PlayWordEnumSound(const std::string& soundId)
{
    if (const auto sound = ParseSoundType(soundId))
        PlaySoundEffect(*sound, GetSoundClip(*sound));
    HapticsController::LowHapticImpact();
}

void SoundsController::PlayWordMultiSound(const std::string& soundId)
{
    if (const auto sound = ParseSoundType(soundId))
        PlaySoundEffect(*sound, GetMultiSoundClip(*sound));
    HapticsController::LowHapticImpact();
}

std::optional<SoundType> SoundsController::ParseSoundType(std::string_view enumName)
{
    const std::optional<SoundType> sound = SoundTypeFromName(enumName);
    if (!sound)
    {
        std::string message(1, '"');
        message.append(enumName).append("\" is no sound type; nothing played");
        engine::Debug::LogWarning(message);
    }
    return sound;
}

// ---- tables

float SoundsController::GetSoundEffectVolume(SoundType sound)
{
    // Base values: ButtonClick's 0.01 plays at 0.05 with the multiplier at 5. A type without a
    // case gets 0.025, which becomes 0.125.
    switch (sound)
    {
    case SoundType::GameLaunch:
    case SoundType::ButtonClick:
    case SoundType::FemaleOw:
    case SoundType::FemaleMmmm:
    case SoundType::FemaleWoohoo:
    case SoundType::FemaleWow:
    case SoundType::MaskPeelOff:
    case SoundType::FemaleOwLite:
        return 0.01f;
    case SoundType::SceneTransition:
        return 0.0025f;
    case SoundType::ToolChange:
        return 0.3f;
    case SoundType::ToolComplete:
        return 0.05f;
    case SoundType::Confetti:
        return 0.005f;
    default:
        return 0.025f;
    }
}

// Draws a new pitch between 0.9 and 1.1 at each call for the two varied sounds, so ask once per
// playback and keep the result.
float SoundsController::GetSoundEffectPitch(SoundType sound)
{
    if (sound == SoundType::UpgradeButtonIn || sound == SoundType::FemaleOwLite)
        return 1.f + engine::Random::Range(-0.1f, 0.1f);
    return 1.f;
}

// The level a tool's loop rests at between actions. For tools other than Tool1 it is 0: the loop
// runs on unheard until PlayToolActionSound raises it.
float SoundsController::GetToolSoundEffectMinVolume(ToolType tool)
{
    return tool == ToolType::Tool1 ? 0.01f : 0.f;
}

float SoundsController::GetToolSoundEffectVolume(ToolType tool)
{
    switch (tool)
    {
    case ToolType::Tool1:
        return 0.02f;
    case ToolType::Tool2:
        return 0.05f;
    default:
        return 0.025f;
    }
}

// The first entry of the type wins, and later duplicates are ignored. The error is logged only
// when no entry exists; an entry whose clip slot is empty returns null quietly.
AudioClipPtr SoundsController::GetSoundClip(SoundType sound) const
{
    for (const SoundEffect& effect : m_Data->m_SoundEffectArray)
        if (effect.type == sound)
            return effect.clip;
    engine::Debug::LogError(std::string(SoundTypeName(sound)) + " Sound not found in m_SoundEffectArray");
    return nullptr;
}

// An id that is not in the table returns null without a log line, unlike the lookups by SoundType.
AudioClipPtr SoundsController::GetSoundClip(const std::string& soundId) const
{
    for (const WordSoundEffect& effect : m_Data->m_WordGameSounds)
        if (effect.type == soundId)
            return effect.clip;
    return nullptr;
}

AudioClipPtr SoundsController::GetMultiSoundClip(SoundType sound) const
{
    for (const MultiSoundEffect& effect : m_Data->m_MultiSoundEffectArray)
        if (effect.type == sound)
        {
            // An entry may have no clips at all, and the random index below needs at least one.
            if (effect.clip.empty())
                return nullptr;
            // Relies on the integer Range leaving out its upper bound: three clips give index 0, 1
            // or 2.
            return effect.clip[size_t(engine::Random::Range(0, int(effect.clip.size())))];
        }
    engine::Debug::LogError(std::string(SoundTypeName(sound)) +
                            " Sound not found in m_MultiSoundEffectArray");
    return nullptr;
}

// The result refers into m_Data or to the static fallback, so callers need no null check but must
// expect null clips inside it.
const ToolSoundEffect& SoundsController::GetToolSoundClip(ToolType tool) const
{
    for (const ToolSoundEffect& effect : m_Data->m_ToolSoundEffects)
        if (effect.type == tool)
            return effect;
    engine::Debug::LogError(std::string(ToolTypeName(tool)) + " Sound not found in m_ToolSoundEffects");
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller reads it.
    static const ToolSoundEffect silent;
    return silent;
}

// ---- one-shots and the pool

AudioSource* SoundsController::GetAudioSource()
{
    AudioSource* source = nullptr;
    // References whose source no longer exists yield null and are dropped on the way, until a live
    // one turns up or the pool is empty.
    while (!source && !m_AudioSources.empty())
    {
        source = m_AudioSources.back().Get();
        m_AudioSources.pop_back();
    }
    if (!source)
        source = engine::GameObject::Create("OneShotAudio", GetTransform())->AddComponent<AudioSource>();
    // Whatever the last user left is reset here. A loop flag left on by a tool would otherwise
    // make the next one-shot repeat.
    source->SetVolume(kPooledSourceVolume);
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    // A voice reaction leaves its random pitch behind; a tool loop taking the source must not inherit it.
    source->SetPitch(1.f);
    return source;
}

// Neither stops the source nor looks for it in the pool, so a caller must stop a loop first and
// return each source once. Returned twice, it would be handed to two sounds at the same time.
void SoundsController::ReturnToPool(AudioSource* source)
{
    source->SetClip(nullptr);
    m_AudioSources.emplace_back(source);
}

void SoundsController::PlaySoundEffect(SoundType sound, const AudioClipPtr& clip)
{
    // The multiplier is applied here; the overload below takes its volume as final.
    const float volume = GetSoundEffectVolume(sound) * k_VolumeMultiplier;
    PlaySoundEffect(clip, volume, GetSoundEffectPitch(sound));
}

void SoundsController::PlaySoundEffect(const AudioClipPtr& clip, float volume, float pitch)
{
    // All one-shots pass this check, so callers need not look at the switch. A delayed sound meets
    // it after its delay, and is dropped if effects were turned off meanwhile.
    if (!SoundEffects || !clip)
        return;
    AudioSource* source = GetAudioSource();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    StartRoutine(ReturnAfter(source, clip->Length() + kReturnDelayAfterClip));
}

// Takes a Ref and not a pointer because the source may be destroyed during the wait; it is tested
// again before it goes back to the pool.
engine::Routine SoundsController::ReturnAfter(Ref<AudioSource> source, float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (source)
        ReturnToPool(source.Get());
}

engine::Routine SoundsController::DelayedSound(SoundType sound, float delay)
{
    co_await engine::WaitSeconds(delay);
    PlaySoundEffect(sound, GetSoundClip(sound));
}

engine::Routine SoundsController::HappySound()
{
    co_await engine::WaitSeconds(0.2f);
    // 6..30 tenths rounded half to even: 1, 2 or 3 with chances 0.9, 1.0 and 0.5 in 2.4.
    switch (engine::Mathf::RoundToInt(engine::Random::Range(6.f, 30.f) / 10.f))
    {
    case 1:
        PlaySoundEffect(SoundType::FemaleMmmm, GetMultiSoundClip(SoundType::FemaleMmmm));
        break;
    case 2:
        PlaySoundEffect(SoundType::FemaleWoohoo, GetMultiSoundClip(SoundType::FemaleWoohoo));
        break;
    // Reached for 3, as when a draw of 28 gives 2.8; exactly 2.5 rounds to 2.
    default:
        PlaySoundEffect(SoundType::FemaleWow, GetMultiSoundClip(SoundType::FemaleWow));
        break;
    }
}

void SoundsController::PlaySound(SoundType sound)
{
    if (SoundsController* controller = Controller())
        controller->PlaySoundEffect(sound, controller->GetSoundClip(sound));
}

void SoundsController::PlayDelayedSound(SoundType sound, float delay)
{
    if (SoundsController* controller = Controller())
        controller->StartRoutine(controller->DelayedSound(sound, delay));
}

void SoundsController::PlayMultiSound(SoundType sound)
{
    if (SoundsController* controller = Controller())
        controller->PlaySoundEffect(sound, controller->GetMultiSoundClip(sound));
}

void SoundsController::PlayOwSound()
{
    // Both types are looked up in the multi-clip table, so each needs an entry there. Only
    // FemaleOwLite also varies in pitch.
    PlayMultiSound(engine::Random::Value() > 0.95f ? SoundType::FemaleOw : SoundType::FemaleOwLite);
}

void SoundsController::PlayHappySound()
{
    // The draw comes first, so a call that is not going to play anything does not even look for a
    // controller.
    if (engine::Random::Value() >= 0.4f)
        return;
    if (SoundsController* controller = Controller())
        controller->StartRoutine(controller->HappySound());
}

// ---- tool loops

AudioSource* SoundsController::ToolSource(ToolType tool) const
{
    // Null means either that the tool has no loop running or that its source no longer exists.
    const auto found = m_ToolAudioSources.find(tool);
    return found == m_ToolAudioSources.end() ? nullptr : found->second.Get();
}

void SoundsController::StartToolSound(ToolType tool)
{
    SoundsController* controller = Controller();
    if (!controller || !controller->SoundEffects)
        return;
    // A tool that already has a source keeps it, so starting twice restarts the loop instead of
    // laying a second one over it.
    AudioSource* source = controller->ToolSource(tool);
    if (!source)
    {
        source = controller->GetAudioSource();
        controller->m_ToolAudioSources[tool] = source;
    }
    // A fade still running from an earlier action would overwrite the resting volume set below.
    controller->StopRoutine(controller->m_ToolFades[tool]);
    source->SetClip(controller->GetToolSoundClip(tool).toolStart);
    source->SetVolume(GetToolSoundEffectMinVolume(tool) * k_VolumeMultiplier);
    source->SetLoop(true);
    source->Stop();
    source->Play();
}

void SoundsController::PlayToolActionSound(ToolType tool)
{
    SoundsController* controller = Controller();
    AudioSource* source = controller ? controller->ToolSource(tool) : nullptr;
    if (!source)
        return;
    engine::RoutineHandle& fade = controller->m_ToolFades[tool];
    controller->StopRoutine(fade);
    // Must come before the fade starts, because FadeVolume takes the source's current volume as
    // its starting point.
    source->SetVolume(GetToolSoundEffectVolume(tool) * k_VolumeMultiplier);
    fade = controller->StartRoutine(controller->FadeVolume(
        source, GetToolSoundEffectMinVolume(tool) * k_VolumeMultiplier, k_ToolFadeSeconds));
}

void SoundsController::StopToolSound(ToolType tool)
{
    SoundsController* controller = Controller();
    AudioSource* source = controller ? controller->ToolSource(tool) : nullptr;
    if (!source)
        return;
    // The fade has to end before the source returns to the pool, or it would go on changing the
    // volume of whichever sound takes the source next.
    controller->StopRoutine(controller->m_ToolFades[tool]);
    controller->m_ToolFades.erase(tool);
    source->Stop();
    controller->ReturnToPool(source);
    controller->m_ToolAudioSources.erase(tool);
}

// Moves the volume in a straight line: from 0.1 to 0.05 over one second, it stands at 0.075 after
// half a second. The source must exist at the start; after that it is checked again each frame.
engine::Routine SoundsController::FadeVolume(Ref<AudioSource> source, float target, float seconds)
{
    const float start = source->Volume();
    float t = 0.f;
    // Ends at the target, or once the whole time has passed (a target above the source's
    // maximum volume is never reached).
    while (source && std::fabs(source->Volume() - target) >= kFadeTolerance && t < seconds)
    {
        t += engine::Time::DeltaTime();
        // The clamp makes a long last frame land on the target instead of running past it.
        source->SetVolume(start + engine::Mathf::Clamp01(t / seconds) * (target - start));
        co_await engine::NextFrame();
    }
}

// ---- face-mask peel-off

void SoundsController::Play(AudioSource& source, bool& paused)
{
    // A paused source is resumed where it stopped, while Play would begin the clip again. The
    // music and the mask sound each pass their own flag, which is cleared once the source runs.
    if (paused)
        source.UnPause();
    else
        source.Play();
    paused = false;
}

void SoundsController::OnMaskPeelOffStart()
{
    SoundsController* controller = Controller();
    if (!controller || !controller->SoundEffects)
        return;
    AudioSource* source = controller->m_MaskPeelOff.Get();
    // The first start takes a source from the pool and keeps it across pauses. The paused flag is
    // reset with it, since it describes this source alone.
    if (!source)
    {
        source = controller->GetAudioSource();
        source->SetClip(controller->GetSoundClip(SoundType::MaskPeelOff));
        source->SetVolume(GetSoundEffectVolume(SoundType::MaskPeelOff) * k_VolumeMultiplier);
        controller->m_MaskPeelOff = source;
        controller->m_MaskPeelOffPaused = false;
        source->Play();
        return;
    }
    // The clip does not loop, so a source that is not playing was either paused, and resumes, or
    // reached its end, and starts over. Repeated calls during playback change nothing.
    if (!source->IsPlaying())
        Play(*source, controller->m_MaskPeelOffPaused);
}

void SoundsController::OnMaskPeelOffPause()
{
    SoundsController* controller = Controller();
    if (AudioSource* source = controller ? controller->m_MaskPeelOff.Get() : nullptr)
    {
        source->Pause();
        controller->m_MaskPeelOffPaused = true;
    }
}

// Ends the sound and gives the source back. Clearing the reference makes the next
// OnMaskPeelOffStart take a new source, and makes a second call here harmless.
void SoundsController::MaskPeelOffCompleted()
{
    SoundsController* controller = Controller();
    if (AudioSource* source = controller ? controller->m_MaskPeelOff.Get() : nullptr)
    {
        source->Stop();
        controller->ReturnToPool(source);
        controller->m_MaskPeelOff = nullptr;
        controller->m_MaskPeelOffPaused = false;
    }
}

// ---- music and switches

void SoundsController::SetBackgroundVoume(float volume)
{
    AudioSource* music = m_BackgroundMusic.Get();
    if (!music)
        return;
    StopRoutine(m_MusicFade);
    // Takes a base level: 0.02 becomes a target of 0.1 at multiplier 5. The fade starts from the
    // current volume, so replacing one halfway causes no jump.
    m_MusicFade = StartRoutine(FadeVolume(music, volume * k_VolumeMultiplier, k_MusicFadeSeconds));
}

void SoundsController::OnGameStart()
{
    if (SoundsController* controller = Controller())
        controller->SetBackgroundVoume(k_BackgroundVolume);
}

void SoundsController::OnGameplayStart()
{
    if (SoundsController* controller = Controller())
        controller->SetBackgroundVoume(k_GameplayVolume);
}

void SoundsController::SetSoundMutiplier(float mult)
{
    // Stored before the controller is looked up, so the new scale holds even when there is none;
    // sounds started later pick it up.
    k_VolumeMultiplier = mult;
    if (SoundsController* controller = Controller())
        if (AudioSource* music = controller->m_BackgroundMusic.Get())
            music->SetVolume(mult * k_BackgroundVolume);
}

// Brings playback in line with the switch, and does nothing when they already agree. Turning the
// music off pauses it, so turning it on again continues the same passage.
void SoundsController::UpdateBackgroundMusic()
{
    AudioSource* music = m_BackgroundMusic.Get();
    if (!music)
        return;
    if (BackgroundMusic && !music->IsPlaying())
        Play(*music, m_MusicPaused);
    else if (!BackgroundMusic && music->IsPlaying())
    {
        music->Pause();
        m_MusicPaused = true;
    }
}

// Writes both switches as 1 or 0, the form ReadSwitch expects at the next Awake.
void SoundsController::SavePrefsData() const
{
    engine::PlayerPrefs::SetInt(Constants::PREFS_BACKGROUND_MUSIC_KEY, BackgroundMusic ? 1 : 0);
    engine::PlayerPrefs::SetInt(Constants::PREFS_SOUND_EFFECT_KEY, SoundEffects ? 1 : 0);
}

// Without a controller the answer is off, whatever the saved preference says.
bool SoundsController::BackgroundMusicState()
{
    const SoundsController* controller = Controller();
    return controller && controller->BackgroundMusic;
}

bool SoundsController::SoundEffectsState()
{
    const SoundsController* controller = Controller();
    return controller && controller->SoundEffects;
}

// Returns the requested state even when no controller exists, in which case nothing is changed or
// saved.
bool SoundsController::SetBackgroundMusicState(bool state)
{
    SoundsController* controller = Controller();
    if (!controller)
        return state;
    controller->BackgroundMusic = state;
    controller->SavePrefsData();
    controller->UpdateBackgroundMusic();
    return state;
}

bool SoundsController::SetSoundEffectsState(bool state)
{
    SoundsController* controller = Controller();
    if (!controller)
        return state;
    // Only the flag changes here; it is read when a sound is about to start.
    controller->SoundEffects = state;
    controller->SavePrefsData();
    return state;
}
