/*
 * Takes an exclusive flock on a file in the data folder without waiting, and ties it to an object
 * whose destructor closes the descriptor. The process id in the file only feeds the message shown
 * to a second process; the lock alone decides who has the folder.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/log/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace engine
{

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& reason)
{
    const std::filesystem::path file = folder / FileName;
    std::error_code error;
    // The error is not looked at: without the folder the open below fails and gives the reason.
    std::filesystem::create_directories(folder, error);
    // No O_TRUNC here, since the file may still carry the id of a running holder. O_CLOEXEC keeps
    // a program started from this one from inheriting the descriptor, and the lock with it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        reason = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EINTR)
            continue;
        const int cause = errno;
        if (cause == EWOULDBLOCK)
        {
            // The holder wrote its process id; a read that races its write just names none.
            char holder[32] = {};
            const ssize_t length = ::pread(fd, holder, sizeof holder - 1, 0);
            std::string_view pid(holder, length > 0 ? size_t(length) : 0);
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
                pid.remove_suffix(1);
            reason = "another game is running on the data folder " + folder.string() +
                     (pid.empty() ? std::string() : " (process " + std::string(pid) + ")");
        }
        else
            reason = "cannot lock " + file.string() + ": " + std::strerror(cause);
        ::close(fd);
        return nullptr;
    }
    // The file is emptied before the write: "99\n" over an old "12345\n" would otherwise leave
    // "99\n45\n".
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The id only names the holder to a second game; the lock holds without it.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        Debug::LogWarning("DataFolderLock: cannot write the process id into " + file.string());
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock()
{
    ::close(m_Fd); // drops the lock
}

} // namespace engine
