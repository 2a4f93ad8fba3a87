/*
 * Checks the save manager against real files on disk: what it writes and when, what it loads, and
 * how it recovers from damaged files or a killed process. Savers register with a manager, which
 * collects their values into one JSON object keyed by saver id. The tests then read the main,
 * backup and damaged files directly, or create a new manager and load through it. A manager also
 * writes when it is destroyed, so the order in which managers are destroyed and created matters
 * here.
 */
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "game/wordgame/save/LC_SaveManager.h"

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using engine::GameObject;
using engine::LogType;
using WordGame::SaveValue;
using WrenfieldGames::LC_SaveManager;
namespace fs = std::filesystem;

class CounterSaver : public engine::Behaviour, public WrenfieldGames::ISaveable
{
    ENGINE_COMPONENT(CounterSaver)
public:
    std::string id = "counter";
    int counter = 0;
    std::string SaveId() const override { return id; }
    SaveValue Save() override
    {
        // Some bulk, as a real save with levels in progress has.
        SaveValue::List padding;
        for (int i = 0; i < 200; ++i)
            padding.emplace_back(counter + i);
        return SaveValue::Map{{"counter", counter}, {"padding", std::move(padding)}};
    }
};

class SaveManagerTest : public ::testing::Test
{
protected:
    // A new manager holds no parsed save yet, so its first load reads the file. Tests use this to
    // see what really reached the disk.
    LC_SaveManager* MakeManager()
    {
        return GameObject::Create("Template")->AddComponent<LC_SaveManager>();
    }
    // The id and counter are set before Register, so the manager never sees the defaults. The
    // saver sits on the manager's object and is destroyed with it.
    CounterSaver* MakeSaver(LC_SaveManager* manager, std::string id, int counter)
    {
        auto* saver = manager->GetGameObject()->AddComponent<CounterSaver>();
        saver->id = std::move(id);
        saver->counter = counter;
        manager->Register(saver);
        return saver;
    }
    static std::string Read(const fs::path& file) { return engine::FileUtil::ReadText(file).value_or("<none>"); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight after. Binary mode keeps the bytes as given.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Gives -1 both for a missing object and for one without a counter. Savers in these tests use
    // counters from 0 up, so the two cannot be confused with a real value.
    static int CounterIn(const engine::Json* object)
    {
        return object ? object->value("counter", -1) : -1;
    }

    engine::TestWorld world;
};

TEST_F(SaveManagerTest, SaversAreWrittenInRegistrationOrderAndReadBack)
{
    LC_SaveManager* manager = MakeManager();
    EXPECT_TRUE(world.Log().Contains("Save file path: " + LC_SaveManager::SaveFilePath().string()));
    MakeSaver(manager, "zeta", 1);
    MakeSaver(manager, "alpha", 2);
    // Repeats an id on purpose: the first saver keeps it, so the file holds 1 and not 3.
    MakeSaver(manager, "zeta", 3);
    EXPECT_TRUE(manager->Save());
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "Two savers use the id \"zeta\""));
    const std::string text = Read(LC_SaveManager::SaveFilePath());
    // Sorting by key would put "alpha" first, so this shows that registration order is kept.
    EXPECT_LT(text.find("\"zeta\""), text.find("\"alpha\""));
    // The second search starts one character after the first hit, so finding nothing means the id
    // was written once.
    EXPECT_EQ(text.find("\"zeta\"", text.find("\"zeta\"") + 1), std::string::npos);

    engine::Object::DestroyImmediate(manager->GetGameObject());
    LC_SaveManager* next = MakeManager();
    EXPECT_EQ(CounterIn(next->LoadSave("zeta")), 1);
    EXPECT_EQ(CounterIn(next->LoadSave("alpha")), 2);
    EXPECT_EQ(next->LoadSave("beta"), nullptr);
}

TEST_F(SaveManagerTest, AMissingFileIsAskedForAgainLater)
{
    LC_SaveManager* manager = MakeManager();
    CounterSaver* saver = MakeSaver(manager, "counter", 7);
    // A miss is not remembered: the same call finds the state once a save has been written.
    EXPECT_EQ(manager->LoadSave(*saver), nullptr);
    EXPECT_TRUE(manager->Save());
    EXPECT_EQ(CounterIn(manager->LoadSave(*saver)), 7);
    // From then on the parse is kept, also after later writes.
    saver->counter = 8;
    EXPECT_TRUE(manager->Save());
    // The file now holds 8, yet the load still answers 7, the state at the first successful read.
    EXPECT_EQ(CounterIn(manager->LoadSave(*saver)), 7);
}

TEST_F(SaveManagerTest, PauseAndDestroyWriteAtOnceAndRequestsOncePerFrame)
{
    LC_SaveManager* manager = MakeManager();
    CounterSaver* saver = MakeSaver(manager, "counter", 1);
    world.Step();
    world.GetEngine().SetPaused(true);
    EXPECT_NE(Read(LC_SaveManager::SaveFilePath()).find("\"counter\":1"), std::string::npos);
    world.GetEngine().SetPaused(false);

    saver->counter = 2;
    // Two requests in one frame lead to one write when the frame ends, and it takes the counter as
    // it is then, 3.
    manager->RequestSave();
    saver->counter = 3;
    manager->RequestSave();
    EXPECT_NE(Read(LC_SaveManager::SaveFilePath()).find("\"counter\":1"), std::string::npos) << "not before the frame ends";
    world.Step();
    EXPECT_NE(Read(LC_SaveManager::SaveFilePath()).find("\"counter\":3"), std::string::npos);
    // Had the first request written on its own, the backup would now hold 2.
    EXPECT_NE(Read(LC_SaveManager::BackupFilePath()).find("\"counter\":1"), std::string::npos)
        << "the text before is kept as the backup";
    EXPECT_FALSE(manager->SaveRequested());

    saver->counter = 4;
    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_NE(Read(LC_SaveManager::SaveFilePath()).find("\"counter\":4"), std::string::npos);
}

TEST_F(SaveManagerTest, ADamagedFileIsSetAsideAndTheBackupRead)
{
    struct Case
    {
        const char* name;
        const char* main; // null: no file
        const char* backup;
        // The counter the load must give, or -1 when neither file is usable.
        int expected;
        // True where a main file exists but cannot be used. A missing one leaves nothing to set
        // aside.
        bool movedAside;
    };
    const std::string good = R"({"counter":{"counter":5}})";
    const Case cases[] = {
        {"torn main", R"({"counter":{"coun)", good.c_str(), 5, true},
        {"main not an object", "[1,2,3]", good.c_str(), 5, true},
        {"main empty", "", good.c_str(), 5, true},
        {"main missing", nullptr, good.c_str(), 5, false},
        {"both bad", "{{", "nul", -1, true},
        {"neither there", nullptr, nullptr, -1, false},
    };
    for (const Case& c : cases)
    {
        // Every case needs storage of its own: "main missing" expects no damaged file, although
        // the case before it leaves one.
        engine::TestWorld caseWorld;
        if (c.main)
            Write(LC_SaveManager::SaveFilePath(), c.main);
        if (c.backup)
            Write(LC_SaveManager::BackupFilePath(), c.backup);
        // A write killed before its rename leaves a torn temporary behind; it is never read.
        Write(LC_SaveManager::SaveFilePath().string() + ".tmp-1-0", R"({"counter":{"counter":99)");
        LC_SaveManager* manager = MakeManager();
        EXPECT_EQ(CounterIn(manager->LoadSave("counter")), c.expected) << c.name;
        EXPECT_EQ(engine::FileUtil::Exists(LC_SaveManager::DamagedFilePath()), c.movedAside) << c.name;
        if (c.movedAside)
        {
            // The damaged text is kept unchanged, even when empty. All cases that set movedAside
            // have a main file, so c.main is not null here.
            EXPECT_EQ(Read(LC_SaveManager::DamagedFilePath()), c.main) << c.name;
        }
        EXPECT_FALSE(engine::FileUtil::Exists(LC_SaveManager::SaveFilePath().string() + ".tmp-1-0")) << c.name;
        if (c.main && c.expected < 0)
        {
            EXPECT_TRUE(caseWorld.Log().Contains(LogType::Error, "damaged too")) << c.name;
        }

        // The next write keeps the good state in both files.
        MakeSaver(manager, "counter", 6);
        EXPECT_TRUE(manager->Save()) << c.name;
        EXPECT_NE(Read(LC_SaveManager::SaveFilePath()).find("\"counter\":6"), std::string::npos) << c.name;
        // The backup must hold the text that was loaded, not the damaged main file, or one more
        // failure would lose the good state.
        if (c.expected > 0)
        {
            EXPECT_EQ(Read(LC_SaveManager::BackupFilePath()), good) << c.name;
        }
    }
}

// A child writes numbered saves while the parent kills it at random moments; whatever the
// moment, the next load gives the last save the child finished, or the one after it, or the
// one before it.
TEST_F(SaveManagerTest, SavesSurviveAKillAtAnyMoment)
{
    // The fixed seed repeats the same waits, though where each kill lands still depends on
    // scheduling.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> wait(0, 15000);
    int expected = 0, minimum = 0, midRun = 0;
    for (int round = 0; round < 50; ++round)
    {
        LC_SaveManager* manager = MakeManager();
        engine::Json json;
        const bool loaded = manager->LoadSave(json);
        // With no save yet the count starts at 0. A loaded save without a counter gives -1 and
        // fails the lower bound.
        const int state = loaded ? json["counter"].value("counter", -1) : 0;
        // If the child last reported 41, the load may give 40 from the backup, 41, or 42 when the
        // kill fell between a finished save and its report.
        ASSERT_GE(state, minimum) << "round " << round;
        ASSERT_LE(state, expected + 1) << "round " << round;
        CounterSaver* saver = MakeSaver(manager, "counter", state);

        // Reports already in the pipe survive the child's death. At most 500 ints are sent, few
        // enough for an ordinary pipe buffer to hold until the parent reads them after the kill.
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(channel[0]);
            for (int i = 1; i <= 500; ++i)
            {
                saver->counter = state + i;
                if (!manager->Save())
                    _exit(2);
                const int done = saver->counter;
                if (write(channel[1], &done, sizeof done) != sizeof done)
                    _exit(3);
            }
            // _exit skips destructors and exit handlers, so the child's copy of the test world
            // neither writes nor cleans up anything the parent still uses.
            _exit(0);
        }
        // While the parent held this end open, the read loop below would never see the end of the
        // data.
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // False when the child finished its 500 saves before the kill, in which case the round
        // says nothing about interruption.
        if (WIFSIGNALED(status))
            ++midRun;
        int last = state, done = 0;
        while (read(channel[0], &done, sizeof done) == sizeof done)
            last = done;
        close(channel[0]);
        expected = last;
        // When nothing was reported, last equals state, and the maximum keeps the bound from
        // dropping below what was already loaded.
        minimum = std::max(state, last - 1);
        // The parent's manager is left as it is: destroying it would write its stale state.
    }
    std::cout << "kills that landed while the child was writing: " << midRun << " of 50\n";
    EXPECT_GT(midRun, 25) << "most kills should land while the child is still writing";
}

} // namespace
