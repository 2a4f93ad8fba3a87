#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/SoundType.h"
#include "game/core/SoundsData.h"
#include "game/core/ToolType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's audio: one-shot effects from a pool of sources, one looping sound per tool that
// swells while the tool acts, the face mask's peel-off sound, the customer's voice reactions, the
// background music with its fades, the word game's sound requests, and the player's music and
// effects switches. One lives in the game scene; callers use the static operations.
class SoundsController : public engine::Behaviour
{
    ENGINE_COMPONENT(SoundsController)
public:
    static constexpr float k_BackgroundVolume = 0.02f;
    static constexpr float k_GameplayVolume = 0.01f;
    static constexpr float k_WordGameVolume = 0.5f;
    static constexpr float k_MusicFadeSeconds = 0.85f;
    static constexpr float k_ToolFadeSeconds = 1.f;
    // Global scale of every volume but the word game's; the developer panel changes it.
    static inline float k_VolumeMultiplier = 5.f;

    // The scene's controller: the one that started last, or the first found in the loaded scenes.
    static SoundsController* i();

    static void PlaySound(SoundType sound);
    static void PlayDelayedSound(SoundType sound, float delay);
    static void PlayMultiSound(SoundType sound);
    // Pain: FemaleOwLite, and FemaleOw once in twenty.
    static void PlayOwSound();
    // Delight, two times in five: Mmmm, Woohoo or Wow after 0.2 seconds.
    static void PlayHappySound();

    static void StartToolSound(ToolType tool);
    static void StopToolSound(ToolType tool);
    // Raises the tool's loop to its action volume and fades it back to rest over a second.
    static void PlayToolActionSound(ToolType tool);

    static void OnMaskPeelOffStart();
    static void OnMaskPeelOffPause();
    static void MaskPeelOffCompleted();

    // Music fades: to the salon level, and to the quieter level of play.
    static void OnGameStart();
    static void OnGameplayStart();
    static void SetSoundMutiplier(float mult);

    static bool BackgroundMusicState();
    static bool SoundEffectsState();
    static bool SetBackgroundMusicState(bool state);
    static bool SetSoundEffectsState(bool state);

    // Base volumes and pitches of the table, before the multiplier.
    static float GetSoundEffectVolume(SoundType sound);
    static float GetSoundEffectPitch(SoundType sound);
    static float GetToolSoundEffectMinVolume(ToolType tool);
    static float GetToolSoundEffectVolume(ToolType tool);

    void PlaySoundEffect(SoundType sound, const AudioClipPtr& clip);
    void PlaySoundEffect(const AudioClipPtr& clip, float volume, float pitch);
    AudioClipPtr GetSoundClip(SoundType sound) const;
    AudioClipPtr GetSoundClip(const std::string& soundId) const;
    AudioClipPtr GetMultiSoundClip(SoundType sound) const;
    const ToolSoundEffect& GetToolSoundClip(ToolType tool) const;
    engine::AudioSource* GetAudioSource();
    void SetBackgroundVoume(float volume);
    // A name that is no member gives nothing (and a log line) rather than the music's value.
    static std::optional<SoundType> ParseSoundType(std::string_view enumName);

    // What is playing, for the developer panel and tests.
    engine::AudioSource* MusicSource() const { return m_BackgroundMusic.Get(); }
    engine::AudioSource* ToolSource(ToolType tool) const;
    engine::AudioSource* MaskPeelOffSource() const { return m_MaskPeelOff.Get(); }
    int PooledSourceCount() const { return int(m_AudioSources.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void PlayWordSound(const std::string& soundId);
    void PlayWordEnumSound(const std::string& soundId);
    void PlayWordMultiSound(const std::string& soundId);

    void UpdateBackgroundMusic();
    void SavePrefsData() const;
    void ReturnToPool(engine::AudioSource* source);
    static void Play(engine::AudioSource& source, bool& paused);

    engine::Routine ReturnAfter(engine::Ref<engine::AudioSource> source, float seconds);
    engine::Routine DelayedSound(SoundType sound, float delay);
    engine::Routine HappySound();
    engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float target, float seconds);

    bool BackgroundMusic = true;
    bool SoundEffects = true;
    std::shared_ptr<const SoundsData> m_Data;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioSources; // idle, last returned on top
    std::map<ToolType, engine::Ref<engine::AudioSource>> m_ToolAudioSources;
    // Each tool loop keeps its own fade, so stopping one tool never strands another one loud.
    std::map<ToolType, engine::RoutineHandle> m_ToolFades;
    engine::Ref<engine::AudioSource> m_BackgroundMusic;
    bool m_MusicPaused = false;
    // A new music fade replaces the running one: two fades toward different levels would fight.
    engine::RoutineHandle m_MusicFade;
    engine::Ref<engine::AudioSource> m_MaskPeelOff;
    bool m_MaskPeelOffPaused = false;

    static inline engine::Ref<SoundsController> m_Instance;
};
