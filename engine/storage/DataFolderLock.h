#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine
{

// One game per data folder: the lock on the file "salon.lock" in it, held until this object goes.
// The system drops the lock of a process that dies, however it dies, so a killed game leaves
// nothing behind that blocks the next one.
class DataFolderLock
{
public:
    static constexpr const char* FileName = "salon.lock";

    // The lock, or none with `reason` set: held by another game (its process id named when it
    // wrote one), or the lock file cannot be made.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& reason);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}
    int m_Fd;
};

} // namespace engine
