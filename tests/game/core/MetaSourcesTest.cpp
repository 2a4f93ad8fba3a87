/*
 * Checks which table GameDataController takes when the control table, the downloaded file and the
 * packed table hold good or bad content. They are tried in that order, and a later one counts only
 * if those before it gave no valid table. The valid tables differ in the single name they carry,
 * so the first loaded character tells which source won. Publish encrypts the download with a
 * random key that the fixture also places in the environment, where the loading code looks for it.
 * The tests also check whether a failed download stays on disk.
 */
#include "MetaKey.h"
#include "MetaTables.h"

#include "engine/storage/FileUtil.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/MetaLoader.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// The kinds fall into two groups when they fail. Invalid, Broken and Empty can be opened but give
// no valid table, and such a file is deleted. Tampered and Folder cannot be opened at all, and
// these are left in place.
enum class Download
{
    None,
    Valid,
    Escaped, // line breaks and quotes escaped, as the download service sends them
    Invalid,
    Broken,
    Tampered,
    Empty, // opens, but holds nothing once cleaned
    Folder, // a folder where the file should be
};

struct SourceCase
{
    const char* name;
    std::string control;
    Download download;
    std::string packed;
    const char* expectedName; // "" when no table was taken
    // Checked only if something was published; in the rows with Download::None the value has no
    // effect.
    bool downloadRemains;
};

void PrintTo(const SourceCase& c, std::ostream* out)
{
    *out << c.name;
}

class MetaSourceFixture : public testing::Test
{
protected:
    // The registered texts and the table name are static and would otherwise carry over into the
    // next test.
    ~MetaSourceFixture() override
    {
        engine::Resources::Clear();
        GameConst::MetaFileName = "ControlMetaData";
    }

    // Writes to the very path the loader reads. A failed ASSERT in here only returns from this
    // method; the calling test is marked as failed but runs on.
    void Publish(Download kind)
    {
        std::string sealed;
        switch (kind)
        {
        case Download::None: return;
        case Download::Valid: sealed = CryptoString::Encrypt(MinimalTable("Download"), m_Key); break;
        case Download::Escaped:
        {
            std::string escaped;
            // Each line break turns into the four characters \r\n, and the quotes are put around
            // the whole text afterwards, so cleaning has both to undo.
            for (char c : MinimalTable("Download"))
                escaped += c == '\n' ? std::string("\\r\\n") : std::string(1, c);
            sealed = CryptoString::Encrypt("\"" + escaped + "\"", m_Key);
            break;
        }
        case Download::Invalid: sealed = CryptoString::Encrypt(InvalidTable("Download"), m_Key); break;
        case Download::Broken: sealed = CryptoString::Encrypt(BrokenTable("Download"), m_Key); break;
        case Download::Empty: sealed = CryptoString::Encrypt("\"\"", m_Key); break;
        case Download::Folder:
            ASSERT_TRUE(engine::FileUtil::CreateDirectories(MetaLoader::GetPathForDownloadMeta()));
            return;
        case Download::Tampered:
            sealed = CryptoString::Encrypt(MinimalTable("Download"), m_Key);
            // An A becomes B and anything else becomes A, so the character is sure to change
            // whatever the random key produced.
            sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
            break;
        }
        ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(MetaLoader::GetPathForDownloadMeta(), sealed));
    }

    static std::string TakenName(const GameDataController& data)
    {
        return data.m_CharacterInfoModel.empty() ? "" : data.m_CharacterInfoModel.front().m_characterName;
    }

    engine::TestWorld m_World;
    // Must stay above m_Env: members are initialised in the order they are declared, and m_Env
    // reads the key.
    CryptoString::Key m_Key = CryptoString::GenerateKey();
    ScopedMetaKey m_Env{m_Key};
};

class MetaSources : public MetaSourceFixture, public testing::WithParamInterface<SourceCase>
{
};

TEST_P(MetaSources, TakesTheFirstValidSource)
{
    const SourceCase& c = GetParam();
    engine::Resources::RegisterText("Files/ControlMetaData", c.control);
    engine::Resources::RegisterText("Files/metaData", c.packed);
    Publish(c.download);

    GameDataController data;
    data.LoadMetaData(); // must not throw, whatever the tables hold

    EXPECT_EQ(TakenName(data), c.expectedName);
    if (std::string(c.expectedName).empty())
    {
        // A broken table has a good level row before the bad one, so the parser has already stored
        // a level when it throws. That partial list must not reach the controller.
        EXPECT_TRUE(data.m_LevelsData.empty()) << "lists of a failed parse are not taken";
        EXPECT_TRUE(data.m_toolsUnlockData.empty());
    }
    else
    {
        // Two levels here would mean that the row read from a broken control table was kept and
        // the next source added to it.
        EXPECT_EQ(data.m_LevelsData.size(), 1u) << "only the valid table's rows";
    }
    if (c.download != Download::None)
    {
        EXPECT_EQ(engine::FileUtil::Exists(MetaLoader::GetPathForDownloadMeta()), c.downloadRemains);
    }
}

// The columns are control table, download, packed table, expected name and whether the download
// remains. In InvalidDownloadDeleted the control table lacks a section, the download opens but
// lacks one too and is deleted, and the packed table supplies the name.
const SourceCase kSourceCases[] = {
    {"ControlFirst", MinimalTable("Control"), Download::Valid, MinimalTable("Packed"), "Control", true},
    {"DownloadWhenControlInvalid", InvalidTable(), Download::Valid, MinimalTable("Packed"), "Download", true},
    {"EscapedDownloadIsCleaned", InvalidTable(), Download::Escaped, MinimalTable("Packed"), "Download", true},
    {"PackedWithoutDownload", InvalidTable(), Download::None, MinimalTable("Packed"), "Packed", true},
    {"BrokenControlIsCaught", BrokenTable(), Download::Valid, MinimalTable("Packed"), "Download", true},
    {"InvalidDownloadDeleted", InvalidTable(), Download::Invalid, MinimalTable("Packed"), "Packed", false},
    {"BrokenDownloadDeleted", InvalidTable(), Download::Broken, MinimalTable("Packed"), "Packed", false},
    {"TamperedDownloadKeptButUnused", InvalidTable(), Download::Tampered, MinimalTable("Packed"), "Packed", true},
    {"NothingValid", BrokenTable(), Download::None, BrokenTable(), "", true},
    {"NothingValidAfterDownload", InvalidTable(), Download::Invalid, InvalidTable(), "", false},
    {"EmptyDownloadDeleted", InvalidTable(), Download::Empty, MinimalTable("Packed"), "Packed", false},
    // A download that does not open is kept, even when the packed table read instead fails.
    {"TamperedDownloadKeptWhenPackedInvalid", InvalidTable(), Download::Tampered, InvalidTable(), "", true},
    {"TamperedDownloadKeptWhenPackedBroken", InvalidTable(), Download::Tampered, BrokenTable(), "", true},
    {"FolderInPlaceOfDownload", InvalidTable(), Download::Folder, MinimalTable("Packed"), "Packed", true},
};

INSTANTIATE_TEST_SUITE_P(Order, MetaSources, testing::ValuesIn(kSourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MetaSourcesLog = MetaSourceFixture;

TEST_F(MetaSourcesLog, DiagnosticsNameWhatWasRead)
{
    engine::Resources::RegisterText("Files/ControlMetaData", MinimalTable("Control"));
    engine::Resources::RegisterText("Files/metaData", MinimalTable("Packed"));
    GameConst::MetaFileName = "NoSuchTable";
    GameDataController data;
    data.LoadMetaData();
    EXPECT_EQ(TakenName(data), "Control") << "a missing named table falls back to ControlMetaData";
    EXPECT_TRUE(m_World.Log().Contains("Loading from NoSuchTable"));
    EXPECT_TRUE(m_World.Log().Contains("File NoSuchTable Not Found!"));

    // Without clearing, messages of the first load could satisfy the checks on the second.
    m_World.Log().Clear();
    engine::Resources::RegisterText("Files/ControlMetaData", BrokenTable());
    Publish(Download::Tampered);
    GameConst::MetaFileName = "ControlMetaData";
    data.LoadMetaData();
    EXPECT_TRUE(m_World.Log().Contains(engine::LogType::Error, "line 4 ([LEVELS])"));
    EXPECT_TRUE(m_World.Log().Contains("Reading meta from downloaded file"));
    EXPECT_TRUE(m_World.Log().Contains("Loading data from resources meta file\n"));
    EXPECT_EQ(TakenName(data), "Packed");
}

TEST_F(MetaSourcesLog, UnreadableDownloadNamesTheCause)
{
    engine::Resources::RegisterText("Files/ControlMetaData", InvalidTable());
    engine::Resources::RegisterText("Files/metaData", MinimalTable("Packed"));
    Publish(Download::Folder);
    GameDataController data;
    data.LoadMetaData();
    EXPECT_TRUE(m_World.Log().Contains(engine::LogType::Warning, "metaData.txt is not a file"));
    // The folder must be reported as what it is, not as file content of the wrong length.
    EXPECT_FALSE(m_World.Log().Contains("too short"));
}

TEST_F(MetaSourcesLog, UnitTestingKeepsAFailedDownload)
{
    engine::Resources::RegisterText("Files/metaData", MinimalTable("Packed"));
    Publish(Download::Invalid);
    MetaLoader loader;
    // Returns false although a valid packed table is registered, and keeps the file that a normal
    // load would delete.
    EXPECT_FALSE(loader.LoadData(true));
    EXPECT_TRUE(engine::FileUtil::Exists(MetaLoader::GetPathForDownloadMeta()));
    // The flag is static, so it is put back by hand; left set, it would change how later tests
    // treat a failed download.
    MetaLoader::unitTesting = false;
}
} // namespace
