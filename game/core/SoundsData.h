#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/storage/Json.h"
#include "game/core/SoundType.h"
#include "game/core/ToolType.h"

#include <memory>
#include <string>
#include <vector>

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

struct SoundEffect
{
    SoundType type = SoundType::BackgroundMusic;
    AudioClipPtr clip;
};

// A sound with variants, one picked at random per play.
struct MultiSoundEffect
{
    SoundType type = SoundType::BackgroundMusic;
    std::vector<AudioClipPtr> clip;
};

// A tool's looping sound; only toolStart is played.
struct ToolSoundEffect
{
    ToolType type = ToolType::Tool1;
    AudioClipPtr toolStart;
    AudioClipPtr toolStop;
    AudioClipPtr inActionClip;
};

struct WordSoundEffect
{
    std::string type; // the word game's sound id
    AudioClipPtr clip;
};

// The sound tables, registered as the asset "Data/Sounds". Lookups take the first matching entry.
class SoundsData
{
public:
    std::vector<SoundEffect> m_SoundEffectArray;
    std::vector<MultiSoundEffect> m_MultiSoundEffectArray;
    std::vector<ToolSoundEffect> m_ToolSoundEffects;
    std::vector<WordSoundEffect> m_WordGameSounds;

    // Reads the table file: each entry names its type and its clips by the path of an
    // AssetRegistry<AudioClip> asset. Unknown types and missing clips are logged and skipped.
    static std::shared_ptr<SoundsData> FromJson(const engine::Json& json);
};
