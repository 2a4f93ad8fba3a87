// Resource paths: whatever path is asked for, nothing outside the resources folder is read,
// through ".." or through a link. Every file outside holds "outside".
#include "FuzzSupport.h"

#include "engine/storage/FileUtil.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StoragePaths.h"

#include <filesystem>

namespace
{
void MakeFolders(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    // The files marked "outside" sit beside this folder, within reach of a "..", and the ones
    // marked "inside" sit in it.
    const fs::path resources = root / "resources";
    engine::FileUtil::WriteTextAtomic(root / "secret.txt", "outside");
    engine::FileUtil::WriteTextAtomic(root / "away" / "table.txt", "outside");
    engine::FileUtil::WriteTextAtomic(resources / "Files" / "metaData.txt", "inside");
    engine::FileUtil::WriteTextAtomic(resources / "Data" / "Sounds.json", "inside");
    std::error_code error;
    // Two links lead out, one to a file and one to a folder; the third stays inside. With an error
    // code passed, a link that cannot be made does not throw and the run goes on without it.
    fs::create_symlink(root / "secret.txt", resources / "Files" / "leak.txt", error);
    fs::create_directory_symlink(root / "away", resources / "Away", error);
    fs::create_symlink(resources / "Files" / "metaData.txt", resources / "Files" / "alias.txt", error);
    engine::StoragePaths::SetResourcesFolder(resources);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::TestWorld& world = FuzzWorld();
    // The folders are made once, on the first input, and serve all later ones.
    static const bool made = (MakeFolders(world.DataFolder()), true);
    (void)made;
    const std::string path(AsText(data, size));
    // The content shows where a read ended up, however the path was written. A path that loads
    // nothing passes.
    if (const auto text = engine::Resources::LoadText(path))
        FUZZ_CHECK(*text != "outside");
    return 0;
}
