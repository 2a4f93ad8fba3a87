#pragma once
#include "engine/object/Ref.h"
#include "game/wordgame/framework/SingletonComponent.h"
#include "game/wordgame/save/ISaveable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class AudioClip;
class AudioSource;
class Button;
} // namespace engine

namespace WrenfieldGames
{

enum class SoundType
{
    SoundEffect = 0,
    Music = 1,
};

struct SoundInfo
{
    std::string id;
    std::shared_ptr<engine::AudioClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1.f;
};

struct PlayingSound
{
    SoundInfo soundInfo;
    engine::Ref<engine::AudioSource> audioSource;
};

// The word-game template's sound registry with one switch for effects and one for music, kept in
// the save file under "sound_manager". The word game's own sounds go to the host through the
// effect hub; this manager plays only what it registers, each on an object of its own.
class LC_SoundManager : public SingletonComponent<LC_SoundManager>, public ISaveable
{
    ENGINE_COMPONENT(LC_SoundManager)
public:
    LC_SoundManager() = default;
    LC_SoundManager(const LC_SoundManager& other);

    std::vector<SoundInfo> soundInfos;
    const std::vector<SoundInfo>& SoundInfoList() const { return soundInfos; }
    bool IsMusicOn = true;
    bool IsSoundEffectsOn = true;

    std::string SaveId() const override { return "sound_manager"; }
    WordGame::SaveValue Save() override;

    void Play(const std::string& id) { Play(id, false, 0.f); }
    void Play(const std::string& id, bool loop, float playDelay);
    // Every playing instance, one-shot and looping.
    void Stop(const std::string& id);
    void Stop(SoundType type);
    // Switching on restarts the kind's play-from-start sounds; switching off stops all its sounds.
    void SetSoundTypeOnOff(SoundType type, bool isOn);
    void PlayAtStart(SoundType type);

    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    template <class Match> void StopWhere(Match match);

    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
};

// Sends its sound to the host through the effect hub whenever the button on its object is clicked.
class ButtonSound : public engine::Behaviour
{
    ENGINE_COMPONENT(ButtonSound)
public:
    std::string soundId;
    void Awake() override;
};

} // namespace WrenfieldGames
