// The downloaded table's road: read, deciphered, cleaned, parsed, kept or deleted; then the
// game data's choice among the tables. The first byte picks a sealed or a raw file.
#include "FuzzSupport.h"

#include "engine/storage/FileUtil.h"
#include "engine/storage/Resources.h"
#include "game/core/CryptoString.h"
#include "game/core/GameDataController.h"
#include "game/core/MetaLoader.h"

#include <cstdlib>

namespace
{
const CryptoString::Key& FuzzKey()
{
    static const CryptoString::Key key = [] {
        CryptoString::Key fixed{};
        for (std::size_t i = 0; i < fixed.size(); ++i)
            fixed[i] = std::uint8_t(i * 7 + 1);
        ::setenv(CryptoString::KeyVariable, CryptoString::KeyToHex(fixed).c_str(), 1);
        return fixed;
    }();
    return key;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const CryptoString::Key& key = FuzzKey();
    if (size == 0)
        return 0;
    const std::string_view text = AsText(data + 1, size - 1);
    const std::string file = data[0] & 1 ? CryptoString::Encrypt(text, key) : std::string(text);
    const auto path = MetaLoader::GetPathForDownloadMeta();
    if (!engine::FileUtil::WriteTextAtomic(path, file))
        return 0;
    // The packed tables: the named one invalid so the download is read, the fallback by the
    // input's second bit valid or not.
    engine::Resources::RegisterText("Files/ControlMetaData", "[NAMES]\nid,name\n1,x\n[END]\n");
    engine::Resources::RegisterText("Files/metaData", data[0] & 2 ? std::string(text) : std::string());
    GameDataController game;
    game.LoadMetaData();
    engine::FileUtil::Delete(path);
    return 0;
}
