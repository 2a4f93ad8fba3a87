#pragma once
#include "engine/storage/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Packed data by path without extension: "Files/metaData" is resources/Files/metaData.txt,
// .bytes, .json or the bare name, in that order. Text registered by code wins over files. A path
// never reaches outside the resources folder: "..", absolute paths and links that lead out of
// it are refused with an error line.
// Typed assets live in AssetRegistry<T>. Main thread only.
class Resources
{
public:
    using TextCallback = std::function<void(std::optional<std::string>)>;

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    static std::optional<Json> LoadJson(std::string_view path);

    static void RegisterText(std::string_view path, std::string text);

    // The load and the callback happen on a later PumpAsync(), never inside this call.
    static void LoadTextAsync(std::string_view path, TextCallback callback);
    // Finishes the asynchronous loads asked for before this call; the frame loop calls it once a
    // frame in the Update phase.
    static void PumpAsync();

    // Forgets registered texts, every typed registry and the loads still pending.
    static void Clear();

    // Releases the copies and caches kept for assets that no live object uses any more (the GPU
    // copies of the renderer, the physics' cooked meshes); registered assets and templates stay.
    static void UnloadUnusedAssets();
    // A cache's own release step, run by UnloadUnusedAssets until it is removed by its token.
    static int AddUnusedAssetsRelease(std::function<void()> release);
    static void RemoveUnusedAssetsRelease(int token);
};

} // namespace engine
