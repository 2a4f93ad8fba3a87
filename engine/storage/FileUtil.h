#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Whole-file reads and writes. Failures come back as an empty result or false, with a log line
// naming the file; nothing throws.
class FileUtil
{
public:
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a reader sees the old content or the new, never a part. Creates missing folders.
    static bool WriteTextAtomic(const std::filesystem::path& file, std::string_view text);
    static bool WriteBytesAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

    static bool Exists(const std::filesystem::path& file);
    // True when the file was there and is gone.
    static bool Delete(const std::filesystem::path& file);
    static bool CreateDirectories(const std::filesystem::path& folder);
    // Regular files directly in the folder, sorted by name.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
};

} // namespace engine
