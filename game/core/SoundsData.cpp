/*
 * Builds the sound tables from JSON, reading four named lists into the matching arrays of a new
 * SoundsData. Entries of the first three lists must name a known sound or tool type, and one that
 * does not is logged and skipped while the rest still load. FromJson returns an object in every
 * case, so callers get empty tables instead of null.
 */
#include "game/core/SoundsData.h"

#include "engine/log/Debug.h"
#include "engine/storage/AssetRegistry.h"

#include <optional>

namespace
{
// A field that is absent or not a string reads as empty, which Clip treats as an empty slot.
std::string Text(const engine::Json& entry, const char* field)
{
    const auto found = entry.find(field);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Null for an empty path (the slot is left empty on purpose); a missing asset is logged.
AudioClipPtr Clip(const engine::Json& entry, const char* field)
{
    const std::string path = Text(entry, field);
    return path.empty() ? nullptr : engine::AssetRegistry<engine::AudioClip>::Load(path);
}

std::optional<SoundType> Sound(const engine::Json& entry)
{
    const std::string name = Text(entry, "type");
    const std::optional<SoundType> type = SoundTypeFromName(name);
    if (!type)
        engine::Debug::LogError("Sound table: \"" + name + "\" is no sound type");
    return type;
}

// Finds the tool by comparing the text with each ToolTypeName in turn, so the spelling must match
// exactly.
std::optional<ToolType> Tool(const engine::Json& entry)
{
    const std::string name = Text(entry, "type");
    for (int value = 0; value < ToolTypeCount; ++value)
        if (ToolTypeName(static_cast<ToolType>(value)) == name)
            return static_cast<ToolType>(value);
    engine::Debug::LogError("Sound table: \"" + name + "\" is no tool type");
    return std::nullopt;
}

const engine::Json& Table(const engine::Json& json, const char* name)
{
    // Static because a reference to it is returned. An absent list thus reads as one without
    // entries.
    static const engine::Json empty = engine::Json::array();
    const auto found = json.find(name);
    return found != json.end() && found->is_array() ? *found : empty;
}
} // namespace

std::shared_ptr<SoundsData> SoundsData::FromJson(const engine::Json& json)
{
    auto data = std::make_shared<SoundsData>();
    if (!json.is_object())
    {
        engine::Debug::LogError("Sound table: expected an object of four tables");
        return data;
    }
    for (const engine::Json& entry : Table(json, "m_SoundEffectArray"))
        if (const auto type = Sound(entry))
            data->m_SoundEffectArray.push_back({*type, Clip(entry, "clip")});
    for (const engine::Json& entry : Table(json, "m_MultiSoundEffectArray"))
        if (const auto type = Sound(entry))
        {
            // Clips that fail to load are left out, so a random pick among the rest does not hit a
            // null. The entry is kept even with no clips.
            MultiSoundEffect effect{*type, {}};
            if (const auto clips = entry.find("clip"); clips != entry.end() && clips->is_array())
                for (const engine::Json& path : *clips)
                    if (path.is_string())
                        if (AudioClipPtr clip =
                                engine::AssetRegistry<engine::AudioClip>::Load(path.get<std::string>()))
                            effect.clip.push_back(std::move(clip));
            data->m_MultiSoundEffectArray.push_back(std::move(effect));
        }
    // Tool entries keep a null for a clip that is missing, as the three slots have fixed meanings.
    for (const engine::Json& entry : Table(json, "m_ToolSoundEffects"))
        if (const auto type = Tool(entry))
            data->m_ToolSoundEffects.push_back(
                {*type, Clip(entry, "toolStart"), Clip(entry, "toolStop"), Clip(entry, "inActionClip")});
    // Word game ids are free text, so they are not checked against the sound types.
    for (const engine::Json& entry : Table(json, "m_WordGameSounds"))
        data->m_WordGameSounds.push_back({Text(entry, "type"), Clip(entry, "clip")});
    return data;
}
