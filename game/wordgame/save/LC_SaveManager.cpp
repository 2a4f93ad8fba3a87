/*
 * Gathers the registered savers' objects into one JSON text, writes it to disk and hands the
 * objects back by id. Save compares the new text with m_MainText, the last text known to be in the
 * main file, and writes only on a difference. Loading sets m_MainText or m_BackupText, so what was
 * read decides what the next Save copies. RequestSave raises a flag that an end-of-frame hook
 * turns into one Save.
 */
#include "game/wordgame/save/LC_SaveManager.h"

#include "engine/core/EventsRecord.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"
#include "game/wordgame/framework/Utilities.h"

#include <algorithm>
#include <system_error>

namespace WrenfieldGames
{
namespace fs = std::filesystem;

LC_SaveManager::LC_SaveManager(const LC_SaveManager& other) : SingletonComponent(other) {}

fs::path LC_SaveManager::SaveFilePath() { return engine::Application::PersistentDataPath() / "save.json"; }
fs::path LC_SaveManager::BackupFilePath() { return engine::Application::PersistentDataPath() / "save.json.bak"; }
fs::path LC_SaveManager::DamagedFilePath() { return engine::Application::PersistentDataPath() / "save.json.bad"; }

void LC_SaveManager::Awake()
{
    SingletonComponent::Awake();
    engine::Debug::Log("Save file path: " + SaveFilePath().string());
}

void LC_SaveManager::OnApplicationPause(bool paused)
{
    if (paused)
        Save();
}

void LC_SaveManager::OnDestroy() { Save(); }

void LC_SaveManager::Register(ISaveable* saveable)
{
    if (!saveable)
        return;
    // The Ref marks the entry dead once an engine-object saver is destroyed. For other savers the
    // cast gives null and the entry always counts as alive, so they must call Unregister before
    // they go away.
    Entry entry{saveable, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(saveable))};
    saveables.push_back(std::move(entry));
}

void LC_SaveManager::Unregister(ISaveable* saveable)
{
    std::erase_if(saveables, [saveable](const Entry& entry) { return entry.saveable == saveable; });
}

bool LC_SaveManager::Save()
{
    // Cleared before the savers run, so a RequestSave made inside one of them stays pending
    // instead of being lost.
    m_SaveRequested = false;
    WordGame::SaveValue file = WordGame::SaveValue::MakeMap();
    for (const Entry& entry : saveables)
    {
        if (!entry.Alive())
            continue;
        const std::string id = entry.saveable->SaveId();
        if (!file.Add(id, entry.saveable->Save()))
            engine::Debug::LogError("[LC_SaveManager] Two savers use the id \"" + id +
                                    "\"; only the first one is written");
    }
    const std::string text = Utilities::ConvertToJsonString(file, false);
    if (m_MainText == text)
        return true;
    // With A in the main file and B to write, the backup becomes A first, then the main file
    // becomes B. Nothing is copied while m_MainText is empty, so a backup that was just loaded is
    // not replaced.
    if (m_MainText && m_BackupText != m_MainText)
    {
        if (engine::FileUtil::WriteTextAtomic(BackupFilePath(), *m_MainText))
            m_BackupText = m_MainText;
        else
            engine::Debug::LogError("[LC_SaveManager] Could not keep the previous save as " +
                                    BackupFilePath().string());
    }
    // On failure m_MainText keeps the old text, so another Save with this same text tries the
    // write again.
    if (!engine::FileUtil::WriteTextAtomic(SaveFilePath(), text))
    {
        engine::Debug::LogError("[LC_SaveManager] Could not write " + SaveFilePath().string());
        return false;
    }
    m_MainText = text;
    engine::EventsRecord::Write("saved", {{"file", SaveFilePath().filename().string()}, {"bytes", text.size()}});
    return true;
}

void LC_SaveManager::RequestSave()
{
    m_SaveRequested = true;
    // The hook is added once and stays, testing the flag at the end of each frame; its Ref keeps
    // it off a destroyed manager.
    if (m_EndOfFrameHook.IsActive() || !engine::Engine::HasCurrent())
        return;
    engine::Ref<LC_SaveManager> self(this);
    m_EndOfFrameHook = engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::EndOfFrame, [self] {
        if (self && self->m_SaveRequested)
            self->Save();
    });
}

std::optional<std::string> LC_SaveManager::ReadGood(const fs::path& file, engine::Json& json)
{
    std::optional<std::string> text = engine::FileUtil::ReadText(file);
    if (!text)
        return std::nullopt;
    // Parsing runs with exceptions off: broken text gives a discarded value, which fails the
    // object test just as an array or a bare number does.
    engine::Json parsed = engine::Json::parse(*text, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    json = std::move(parsed);
    return text;
}

void LC_SaveManager::RemoveStaleTemporaries()
{
    // A write killed before its rename leaves its temporary file behind; it never holds
    // anything the real files lack.
    const fs::path folder = SaveFilePath().parent_path();
    for (const fs::path& file : engine::FileUtil::ListFiles(folder))
    {
        const std::string name = file.filename().string();
        // The full prefixes matter: a plain "save.json." would also match the backup and the
        // damaged file.
        if (name.starts_with("save.json.tmp-") || name.starts_with("save.json.bak.tmp-"))
        {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    }
}

bool LC_SaveManager::LoadSave(engine::Json& json)
{
    RemoveStaleTemporaries();
    const fs::path main = SaveFilePath(), backup = BackupFilePath();
    if (engine::FileUtil::Exists(main))
    {
        if (auto text = ReadGood(main, json))
        {
            m_MainText = std::move(text);
            return true;
        }
        std::error_code error;
        fs::rename(main, DamagedFilePath(), error);
        engine::Debug::LogError("[LC_SaveManager] " + main.string() +
                                " is damaged (it is not a JSON object); " +
                                (error ? "it could not be moved aside" : "moved to " + DamagedFilePath().string()) +
                                "; reading " + backup.string());
    }
    else
        engine::Debug::Log("[LC_SaveManager] No save file at " + main.string());
    if (!engine::FileUtil::Exists(backup))
        return false;
    if (auto text = ReadGood(backup, json))
    {
        engine::Debug::LogWarning("[LC_SaveManager] Read the previous save from " + backup.string());
        // The main file gave nothing usable, so its text is forgotten and the next Save writes it
        // whatever the savers return.
        m_MainText.reset();
        m_BackupText = std::move(text);
        return true;
    }
    engine::Debug::LogError("[LC_SaveManager] " + backup.string() + " is damaged too; starting from defaults");
    return false;
}

const engine::Json* LC_SaveManager::LoadSave(const std::string& saveId)
{
    // Once filled, this copy is not read again, so callers see the file as first loaded, not what
    // Save wrote since. The returned pointer leads into it.
    if (!loadedSave)
    {
        engine::Json json;
        if (!LoadSave(json))
            return nullptr;
        loadedSave = std::move(json);
    }
    const auto found = loadedSave->find(saveId);
    return found == loadedSave->end() ? nullptr : &*found;
}

} // namespace WrenfieldGames
