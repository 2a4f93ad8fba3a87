/*
 * Writes JSON objects to a stream, one flushed line each, and counts the bytes to know when to
 * rotate. Open() sets the state that Append() relies on; Append() calls Rotate() before a write
 * once the limit is reached.
 */
#include "engine/storage/JsonLinesWriter.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace engine
{
namespace
{
bool EndsWithNewline(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // An empty or unreadable file counts as properly ended, so Open() adds no newline to it.
    if (!in || in.tellg() <= 0)
        return true;
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}
} // namespace

bool JsonLinesWriter::Open(const std::filesystem::path& file, bool truncate, std::uintmax_t maxBytes)
{
    Close();
    m_File = file;
    m_MaxBytes = maxBytes;
    m_Failing = false;
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    m_Out.open(file, std::ios::out | std::ios::binary | (truncate ? std::ios::trunc : std::ios::app));
    if (!m_Out)
    {
        Debug::LogError("JsonLinesWriter: cannot write " + file.string());
        return false;
    }
    // Measured after the open, so a truncated file counts as 0 and an appended one starts with its
    // existing length.
    const auto size = std::filesystem::file_size(file, error);
    m_Size = error ? 0 : size;
    if (!truncate && m_Size > 0 && !EndsWithNewline(file))
    {
        // A line cut short by a crash is closed off, so it cannot swallow the next one.
        m_Out << '\n' << std::flush;
        ++m_Size;
    }
    return true;
}

void JsonLinesWriter::Close()
{
    if (m_Out.is_open())
        m_Out.close();
    m_Out.clear();
}

bool JsonLinesWriter::Append(const nlohmann::json& object)
{
    if (!m_Out.is_open())
        return false;
    // The check comes before the write, so a file can pass the limit by part of a line: with a
    // limit of 100, a 20-byte line at size 95 makes 115, and the next call rotates.
    if (m_MaxBytes > 0 && m_Size >= m_MaxBytes)
        Rotate();
    // The compact form escapes newlines inside strings, so an object never spans two lines.
    const std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    m_Out << line << std::flush;
    if (!m_Out)
    {
        if (!m_Failing)
            Debug::LogError("JsonLinesWriter: cannot append to " + m_File.string() + "; the line is dropped");
        m_Failing = true;
        // A stream in a failed state refuses further output; clearing it lets the next call try
        // again.
        m_Out.clear();
        return false;
    }
    if (m_Failing)
        Debug::Log("JsonLinesWriter: writing to " + m_File.string() + " again");
    m_Failing = false;
    m_Size += line.size();
    return true;
}

void JsonLinesWriter::Rotate()
{
    m_Out.close();
    std::error_code error;
    std::filesystem::path old = m_File;
    old += ".1";
    // The rename replaces an earlier ".1" file.
    std::filesystem::rename(m_File, old, error);
    if (error)
        Debug::LogWarning("JsonLinesWriter: cannot rotate " + m_File.string() + ": " + error.message());
    m_Out.clear();
    m_Out.open(m_File, std::ios::out | std::ios::binary | std::ios::trunc);
    m_Size = 0;
}

} // namespace engine
