#pragma once
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "game/wordgame/save/SaveValue.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Texture2D;
class Transform;
} // namespace engine

namespace WordGame
{

template <class TOut, class TIn> using MapFunc = std::function<TOut(const TIn&)>;
template <class T> using FilterFunc = std::function<bool(const T&)>;

// The word-game template's small helpers: time, screen and camera measures, the tween's easing
// curves, touch-or-mouse tests, text and number helpers, canvas lookup, the save file's JSON
// writer, layer and child management, a CSV splitter, file search, 2D rotation, textures, rect
// conversion and list helpers. Named in both namespaces as Utilities.
class UtilitiesCommon
{
public:
    // Milliseconds since 1970-01-01 00:00 UTC, fractions kept.
    static double SystemTimeInMilliseconds();
    // Of the main camera's orthographic view; 0 without a main camera.
    static float WorldWidth();
    static float WorldHeight();
    static float XScale();
    static float YScale();
    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) { return 1.f - (1.f - t) * (1.f - t) * (1.f - t); }

    // The first touch counts as the mouse; without touches the mouse position is not read.
    static engine::Vector2 MousePosition();
    static bool MouseDown();
    static bool MouseUp();
    static bool MouseNone();

    // 'A'..'Z' to 'a'..'z'; anything else unchanged.
    static char32_t CharToLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }
    // The greatest common divisor; 1 when the only common divisor is 1 or an argument is below
    // 2, except that GCD(0, n) is n.
    static int GCD(int a, int b);

    static engine::Canvas* GetCanvas(engine::Transform* transform);

    // Maps, lists, texts, booleans and integers as compact JSON; with `addQuoteEscapes` the
    // quotes the writer adds are written as \" for embedding in a quoted text.
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);

    static void SetLayer(engine::GameObject* object, int layer, bool applyToChildren);
    // Lines split at line feeds (a last empty line when the text ends with one), fields at the
    // delimiter, empty fields kept; carriage returns stay.
    static std::vector<std::vector<std::string>> ParseCSVFile(const std::string& contents, char delimiter);
    // Removes every child of `parent` at the end of the frame, the last child first.
    static void DestroyAllChildren(engine::Transform* parent);
    // A file whose name without extension is `fileName`: directly in `directory` first, then in
    // each subfolder in turn (by name), recursively.
    static std::optional<std::filesystem::path> FindFile(const std::string& fileName,
                                                         const std::filesystem::path& directory);
    // Counter-clockwise.
    static engine::Vector2 Rotate(const engine::Vector2& vector, float degrees);
    // RGBA32, no mip maps, point-filtered, every pixel `colour`, applied.
    static std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height, const engine::Color& colour);
    // Files matching `pattern` (* and ?) in `path` and all its subfolders, breadth first.
    static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                  const std::string& pattern);
    // The position of `from` in the local space of `to`, usable as the anchored position of an
    // object under `to`.
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to);

    // Same elements with the same counts in any order; both lists are consumed.
    template <class T> static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2)
    {
        if (list1.size() != list2.size())
            return false;
        while (!list1.empty())
        {
            const auto match = std::find(list2.begin(), list2.end(), list1.back());
            if (match == list2.end())
                return false;
            list2.erase(match);
            list1.pop_back();
        }
        return true;
    }
    // Removes in place every element `func` accepts, from the last to the first.
    template <class T> static void Filter(std::vector<T>& list, const FilterFunc<T>& func)
    {
        for (size_t i = list.size(); i-- > 0;)
            if (func(list[i]))
                list.erase(list.begin() + std::ptrdiff_t(i));
    }
    template <class TIn, class TOut> static std::vector<TOut> Map(const std::vector<TIn>& list,
                                                                 const MapFunc<TOut, TIn>& func)
    {
        std::vector<TOut> mapped;
        mapped.reserve(list.size());
        for (const TIn& item : list)
            mapped.push_back(func(item));
        return mapped;
    }
    template <class T> static void PrintList(const std::vector<T>& list)
    {
        std::ostringstream line;
        for (size_t i = 0; i < list.size(); ++i)
            line << (i ? ", " : "") << list[i];
        engine::Debug::Log(line.str());
    }
    template <class T> static void SwapValue(T& a, T& b) { std::swap(a, b); }
};

} // namespace WordGame

namespace Lexicrest
{
class Utilities : public WordGame::UtilitiesCommon
{
};
} // namespace Lexicrest

namespace WrenfieldGames
{
class Utilities : public WordGame::UtilitiesCommon
{
public:
    // The camera of the canvas above `transform`, unless it is an overlay canvas.
    static engine::Camera* GetCanvasCamera(engine::Transform* transform);
    // The graphic's colour with its alpha replaced.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};
} // namespace WrenfieldGames
