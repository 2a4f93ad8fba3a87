/*
 * Checks that a data folder has one lock holder at a time, inside one process and between two.
 * Acquire returns an owning pointer, or null with the reason filled in, and the lock lasts as long
 * as that pointer or its process.
 */
#include "StorageFixture.h"

#include "engine/storage/DataFolderLock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using engine::DataFolderLock;

TEST_F(StorageTest, OneHolderOfTheDataFolderAtATime)
{
    std::string reason;
    auto first = DataFolderLock::Acquire(Folder(), reason);
    ASSERT_NE(first, nullptr) << reason;
    // Refused even within the same process, so a lock that merely kept other processes out would
    // not pass.
    EXPECT_EQ(DataFolderLock::Acquire(Folder(), reason), nullptr);
    EXPECT_EQ(reason, "another game is running on the data folder " + Folder().string() + " (process " +
                          std::to_string(::getpid()) + ")");
    first.reset();
    EXPECT_NE(DataFolderLock::Acquire(Folder(), reason), nullptr) << "released with its holder";
}

TEST_F(StorageTest, ALockLeftByAKilledGameIsFreeAgain)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A real second process is needed, since a killed one runs no destructors and cannot release
    // the lock itself.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::string reason;
        auto lock = DataFolderLock::Acquire(Folder(), reason);
        const char byte = lock ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        ::pause(); // held until killed
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has tried to take the lock; without this handshake the parent could
    // get there first.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1) << "the child took the lock";
    std::string reason;
    EXPECT_EQ(DataFolderLock::Acquire(Folder(), reason), nullptr);
    EXPECT_NE(reason.find("(process " + std::to_string(child) + ")"), std::string::npos) << reason;

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Waiting for the child above matters: kill can return before the process is gone and its lock
    // with it.
    EXPECT_NE(DataFolderLock::Acquire(Folder(), reason), nullptr) << reason;
}
