/*
 * Plays registered sounds by id, each on a child object with its own audio source, and keeps the
 * two on/off switches in the save. Awake restores the switches before Start plays the start-up
 * loops, because Play checks them. Playing sounds sit in two lists: Update clears finished
 * one-shots, while loops stay until a Stop call removes them.
 */
#include "game/wordgame/sound/LC_SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/wordgame/LC_EffectEvents.h"
#include "game/wordgame/data/JsonFields.h"
#include "game/wordgame/save/LC_SaveManager.h"

#include <algorithm>

namespace WrenfieldGames
{

// A copy takes the registry and the switches but starts with no playing sounds, as those belong to
// the source manager.
LC_SoundManager::LC_SoundManager(const LC_SoundManager& other)
    : SingletonComponent(other), soundInfos(other.soundInfos), IsMusicOn(other.IsMusicOn),
      IsSoundEffectsOn(other.IsSoundEffectsOn)
{
}

void LC_SoundManager::Awake()
{
    SingletonComponent::Awake();
    LC_SaveManager* saveManager = LC_SaveManager::Instance();
    if (saveManager)
        saveManager->Register(this);
    playingAudioSources.clear();
    loopingAudioSources.clear();
    const engine::Json* saved = saveManager ? saveManager->LoadSave(*this) : nullptr;
    // Without a saved record, as on a first run, both kinds start on.
    if (!saved)
    {
        IsMusicOn = IsSoundEffectsOn = true;
        return;
    }
    // A key missing from the record reads as off.
    IsMusicOn = Lexicrest::JsonFields::BoolOr(*saved, "is_music_on");
    IsSoundEffectsOn = Lexicrest::JsonFields::BoolOr(*saved, "is_sound_effects_on");
}

void LC_SoundManager::Start()
{
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart)
            Play(info.id, true, 0.f);
}

WordGame::SaveValue LC_SoundManager::Save()
{
    // These keys must match the ones Awake reads, or a switch would come back as off.
    return WordGame::SaveValue::Map{{"is_music_on", IsMusicOn}, {"is_sound_effects_on", IsSoundEffectsOn}};
}

void LC_SoundManager::Play(const std::string& id, bool loop, float playDelay)
{
    const auto info = std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
    if (info == soundInfos.end())
    {
        engine::Debug::LogError("[LC_SoundManager] There is no Sound Info with the given id: " + id);
        return;
    }
    // A sound whose kind is switched off is dropped, not queued, so switching on later does not
    // bring it back unless it is a start-up sound.
    if ((info->type == SoundType::SoundEffect && !IsSoundEffectsOn) || (info->type == SoundType::Music && !IsMusicOn))
        return;
    engine::GameObject* object = engine::GameObject::Create("sound_" + id, GetTransform());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(info->audioClip);
    source->SetLoop(loop);
    source->SetTime(0.f);
    source->SetVolume(info->clipVolume);
    if (playDelay > 0.f)
        source->PlayDelayed(playDelay);
    else
        source->Play();
    (loop ? loopingAudioSources : playingAudioSources).push_back({*info, source});
}

void LC_SoundManager::Update()
{
    // Also drops entries whose source was destroyed elsewhere, where the Ref no longer holds.
    std::erase_if(playingAudioSources, [](const PlayingSound& sound) {
        if (sound.audioSource && sound.audioSource->IsPlaying())
            return false;
        if (sound.audioSource)
            engine::Object::Destroy(sound.audioSource->GetGameObject());
        return true;
    });
}

// Both Stop overloads come through here. Matching uses the SoundInfo copied when the sound began,
// so later edits to soundInfos do not change what is stopped.
template <class Match> void LC_SoundManager::StopWhere(Match match)
{
    for (std::vector<PlayingSound>* list : {&playingAudioSources, &loopingAudioSources})
        std::erase_if(*list, [&](const PlayingSound& sound) {
            if (!match(sound.soundInfo))
                return false;
            if (sound.audioSource)
            {
                sound.audioSource->Stop();
                engine::Object::Destroy(sound.audioSource->GetGameObject());
            }
            return true;
        });
}

void LC_SoundManager::Stop(const std::string& id)
{
    StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void LC_SoundManager::Stop(SoundType type)
{
    StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void LC_SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn)
{
    bool& flag = type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
    if (flag == isOn)
        return;
    // Set before PlayAtStart, since Play would refuse the kind while its flag is still off.
    flag = isOn;
    if (isOn)
        PlayAtStart(type);
    else
        Stop(type);
}

void LC_SoundManager::PlayAtStart(SoundType type)
{
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart)
            Play(info.id, true, 0.f);
}

void ButtonSound::Awake()
{
    engine::Button* button = GetComponent<engine::Button>();
    if (!button)
    {
        engine::Debug::LogError("[ButtonSound] " + GetGameObject()->Name() + " has no Button component");
        return;
    }
    // The button holds the listener and may outlive this component, so the Ref is tested on each
    // click. The id is read then too, so a changed soundId applies from the next click.
    engine::Ref<ButtonSound> self(this);
    button->onClick.AddListener([self] {
        if (self)
            Lexicrest::LC_EffectEvents::OnPlaySoundEffect.Invoke(self->soundId);
    });
}

} // namespace WrenfieldGames
