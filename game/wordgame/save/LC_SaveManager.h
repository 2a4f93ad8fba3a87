#pragma once
#include "engine/core/PhaseHook.h"
#include "engine/object/Ref.h"
#include "engine/storage/Json.h"
#include "game/wordgame/framework/SingletonComponent.h"
#include "game/wordgame/save/ISaveable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace WrenfieldGames
{

// Writes every registered saver's object into "save.json" in the persistent data folder and
// hands each saver its object back. Each write is atomic, and the text the file held before is
// first kept, atomically too, as "save.json.bak", so a kill at any moment leaves one good file.
// A damaged file is logged and moved to "save.json.bad", and the backup is read instead.
class LC_SaveManager : public SingletonComponent<LC_SaveManager>
{
    ENGINE_COMPONENT(LC_SaveManager)
public:
    LC_SaveManager() = default;
    LC_SaveManager(const LC_SaveManager& other);

    static std::filesystem::path SaveFilePath();
    static std::filesystem::path BackupFilePath();
    static std::filesystem::path DamagedFilePath();

    // Savers are written in registration order; a second saver with a used id is refused.
    void Register(ISaveable* saveable);
    void Unregister(ISaveable* saveable);

    // Writes the file now; false when it could not be written (the previous file stays).
    bool Save();
    // Writes once at the end of this frame, however often it is asked in the frame.
    void RequestSave();
    bool SaveRequested() const { return m_SaveRequested; }

    // The saver's object from the file, or none. The file is read once; until a read gives
    // something, every request tries again.
    const engine::Json* LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
    const engine::Json* LoadSave(const std::string& saveId);
    // Reads the file (or its backup) into `json`; false when neither holds a JSON object.
    bool LoadSave(engine::Json& json);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Entry
    {
        ISaveable* saveable = nullptr;
        engine::Ref<engine::Object> owner; // set when the saver is an engine object
        bool Alive() const { return saveable && (!owner.RawTarget() || owner); }
    };
    std::optional<std::string> ReadGood(const std::filesystem::path& file, engine::Json& json);
    void RemoveStaleTemporaries();

    std::vector<Entry> saveables;
    std::optional<engine::Json> loadedSave;
    // What each file is known to hold, so unchanged text is not written again.
    std::optional<std::string> m_MainText;
    std::optional<std::string> m_BackupText;
    bool m_SaveRequested = false;
    engine::PhaseHook m_EndOfFrameHook;
};

} // namespace WrenfieldGames
