/*
 * Reads whole files into memory and replaces files in one step. The public text and byte functions
 * are thin fronts over ReadWhole() and WriteAtomic(), which do the work and log their own
 * failures. The filesystem calls take an error code, so that a failure becomes a log line and a
 * return value. The only shared state is the atomic counter that keeps names of temporary files
 * apart.
 */
#include "engine/storage/FileUtil.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine
{
namespace fs = std::filesystem;

namespace
{
void LogFailure(const char* what, const fs::path& file, const std::string& reason)
{
    Debug::LogError(std::string("FileUtil: cannot ") + what + " " + file.string() + ": " + reason);
}

template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& file)
{
    std::error_code error;
    // Folders and devices are turned away before the open, because the size is found by seeking to
    // the end.
    if (!fs::is_regular_file(file, error))
    {
        const bool present = !error && fs::exists(file, error);
        LogFailure("read", file, error ? error.message() : present ? "not a regular file" : "no such file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        LogFailure("read", file, std::strerror(errno));
        return std::nullopt;
    }
    Buffer buffer;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // An empty file skips the read and gives an empty buffer, not nullopt. A failed seek makes the
    // size -1, which skips it too, and the stream check below then reports the failure.
    if (size > 0)
    {
        buffer.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(buffer.data()), size);
    }
    if (!in)
    {
        LogFailure("read", file, "read error");
        return std::nullopt;
    }
    return buffer;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0)
    {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next turn starts 4 bytes
        // further with 6 left.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

bool WriteAtomic(const fs::path& file, const char* data, std::size_t size)
{
    static std::atomic<unsigned> counter{0};
    // A bare file name has an empty parent path, which could be neither created nor opened for the
    // sync.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
    {
        LogFailure("write", file, error.message());
        return false;
    }
    fs::path temp = file;
    // The process id separates processes and the counter separates calls within one, so "a.json"
    // may become "a.json.tmp-321-0". O_EXCL refuses a name that is already taken.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        LogFailure("write", file, std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on incomplete content.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Closing may change errno, so the cause of a failed write is kept first. Closing can also be
    // the call that reports a write error, hence its own check.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed)
    {
        LogFailure("write", file, std::strerror(written ? errno : savedErrno));
        fs::remove(temp, error);
        return false;
    }
    // The rename replaces an existing target in one step; if it fails, the target is untouched and
    // the temporary file is removed.
    if (::rename(temp.c_str(), file.c_str()) != 0)
    {
        LogFailure("write", file, std::strerror(errno));
        fs::remove(temp, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}
} // namespace

std::optional<std::string> FileUtil::ReadText(const fs::path& file)
{
    return ReadWhole<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> FileUtil::ReadBytes(const fs::path& file)
{
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

bool FileUtil::WriteTextAtomic(const fs::path& file, std::string_view text)
{
    return WriteAtomic(file, text.data(), text.size());
}

bool FileUtil::WriteBytesAtomic(const fs::path& file, std::span<const std::uint8_t> bytes)
{
    return WriteAtomic(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool FileUtil::Exists(const fs::path& file)
{
    std::error_code error;
    // A path that cannot be examined counts as absent, without a log line.
    return fs::exists(file, error);
}

bool FileUtil::Delete(const fs::path& file)
{
    std::error_code error;
    // A missing file gives false with no error set, so it is not logged.
    const bool removed = fs::remove(file, error);
    if (error)
        LogFailure("delete", file, error.message());
    return removed;
}

bool FileUtil::CreateDirectories(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        LogFailure("create folder", folder, error.message());
    // The error decides, not the call's own result, which is false for a folder that already
    // exists.
    return !error;
}

std::vector<fs::path> FileUtil::ListFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // Stepping with an error code avoids the exception that ++ may throw. Files found before a
    // failure are still returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    if (error)
        LogFailure("list", folder, error.message());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace engine
