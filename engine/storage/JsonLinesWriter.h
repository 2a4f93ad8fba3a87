#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json_fwd.hpp>

namespace engine
{

// An append-only file of JSON objects, one a line. Each line is flushed as it is written, so a
// process that dies keeps every line it wrote; a line is never rewritten. With a size limit the
// file rotates once it passes the limit: it becomes "<name>.1" (the one old generation kept)
// and a fresh file starts. Appending to a file whose last line was cut short (a crash mid-write)
// first ends that line, so the new lines stay whole.
class JsonLinesWriter
{
public:
    JsonLinesWriter() = default;
    JsonLinesWriter(const JsonLinesWriter&) = delete;
    JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

    // Opens for appending (truncate: start empty). False, with a log line, when it cannot be
    // written. maxBytes 0 means the file never rotates.
    bool Open(const std::filesystem::path& file, bool truncate, std::uintmax_t maxBytes = 0);
    void Close();
    bool IsOpen() const { return m_Out.is_open(); }
    const std::filesystem::path& File() const { return m_File; }

    // False when the line could not be written; the first failure of a run of them is logged.
    bool Append(const nlohmann::json& object);

private:
    void Rotate();

    std::filesystem::path m_File;
    std::ofstream m_Out;
    std::uintmax_t m_MaxBytes = 0;
    std::uintmax_t m_Size = 0;
    bool m_Failing = false;
};

} // namespace engine
