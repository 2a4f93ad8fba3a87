/*
 * Implements the helpers shared by both Utilities classes, as static functions that keep no state
 * between calls. JSON writing appends to one string as it recurses through the value, with keys
 * and texts passing through the same escaping. Both file searches use one sorted folder listing,
 * but FindFile goes depth first and stops at a hit, while GetFilesRecursively collects matches
 * level by level. The measuring and lookup helpers return 0 or null when there is no camera or
 * canvas to read.
 */
#include "game/wordgame/framework/Utilities.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf8.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <system_error>

namespace WordGame
{
namespace fs = std::filesystem;

namespace
{
// Only the quotes around a key or text take the extra backslash. A quote inside the text is
// escaped by AppendEscaped in the same way in both modes.
void AppendQuote(std::string& out, bool escaped)
{
    if (escaped)
        out += '\\';
    out += '"';
}

void AppendEscaped(std::string& out, const std::string& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (size_t i = 0; i < text.size();)
    {
        // Read as unsigned, so bytes from 0x80 up reach the UTF-8 branch instead of comparing as
        // negative numbers.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80)
        {
            // Broken UTF-8 becomes U+FFFD, so the file always reads back.
            engine::Utf8::Append(out, engine::Utf8::Next(text, i));
            continue;
        }
        ++i;
        switch (c)
        {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
            {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            else
                out += char(c);
        }
    }
}

void AppendText(std::string& out, const std::string& text, bool addQuoteEscapes)
{
    AppendQuote(out, addQuoteEscapes);
    AppendEscaped(out, text);
    AppendQuote(out, addQuoteEscapes);
}

// Appends `value` and everything nested in it to `out`, without spaces or line breaks. The quote
// setting is passed down unchanged, so every level is written in the same mode.
void AppendJson(std::string& out, const SaveValue& value, bool addQuoteEscapes)
{
    switch (value.GetKind())
    {
    case SaveValue::Kind::Map: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.AsMap())
        {
            // The comma goes before each member but the first, so an empty map stays {} and no
            // comma trails.
            if (!first)
                out += ',';
            first = false;
            AppendText(out, key, addQuoteEscapes);
            out += ':';
            AppendJson(out, member, addQuoteEscapes);
        }
        out += '}';
        break;
    }
    case SaveValue::Kind::List: {
        out += '[';
        bool first = true;
        for (const SaveValue& element : value.AsList())
        {
            if (!first)
                out += ',';
            first = false;
            AppendJson(out, element, addQuoteEscapes);
        }
        out += ']';
        break;
    }
    case SaveValue::Kind::Text: AppendText(out, value.AsText(), addQuoteEscapes); break;
    case SaveValue::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case SaveValue::Kind::Int: out += std::to_string(value.AsInt()); break;
    case SaveValue::Kind::None: out += "null"; break;
    }
}

// '*' any run, '?' one character.
bool Matches(std::string_view name, std::string_view pattern)
{
    // `starP` is the last '*' seen and `starN` the name position where the text after it is being
    // tried. On a mismatch the star swallows one more character and matching resumes behind it.
    // For "aab" against "*ab", the try at 0 fails on the second 'a', and the try at 1 succeeds.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            ++n;
            ++p;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::string_view::npos)
        {
            p = starP + 1;
            n = ++starN;
        }
        else
            return false;
    }
    // The name is used up; stars left in the pattern can still match an empty run, anything else
    // cannot.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The folder's direct subfolders or regular files, sorted by path because directory iteration has
// no fixed order. Errors go to `error` instead of being thrown, so a missing or unreadable folder
// yields an empty list, and a failure on the way ends the listing with what was found.
std::vector<fs::path> Entries(const fs::path& folder, bool directories)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (directories ? it->is_directory(error) : it->is_regular_file(error))
            found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

double UtilitiesCommon::SystemTimeInMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

float UtilitiesCommon::WorldWidth()
{
    const engine::Camera* camera = engine::Camera::Main();
    // The orthographic size is half the view's height, hence the 2. A size of 5 with an aspect of
    // 0.5 gives a view 10 high and 5 wide.
    return camera ? 2.f * camera->OrthographicSize() * camera->Aspect() : 0.f;
}

float UtilitiesCommon::WorldHeight()
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? 2.f * camera->OrthographicSize() : 0.f;
}

// Ratios of the screen to a 1080 by 1920 layout: a screen 540 wide gives an XScale of 0.5.
float UtilitiesCommon::XScale() { return float(engine::Screen::Width()) / 1080.f; }
float UtilitiesCommon::YScale() { return float(engine::Screen::Height()) / 1920.f; }

engine::Vector2 UtilitiesCommon::MousePosition()
{
    return engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2(0.f);
}

bool UtilitiesCommon::MouseDown()
{
    return engine::Input::GetMouseButtonDown(0) ||
           (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

bool UtilitiesCommon::MouseUp()
{
    return engine::Input::GetMouseButtonUp(0) ||
           (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
}

bool UtilitiesCommon::MouseNone() { return !engine::Input::GetMouseButton(0) && engine::Input::TouchCount() == 0; }

int UtilitiesCommon::GCD(int a, int b)
{
    // With a zero the other argument is the answer, so GCD(0, 0) is 0; a negative one gives 1.
    if (a == 0 || b == 0)
    {
        const int other = a == 0 ? b : a;
        return other >= 0 ? other : 1;
    }
    if (a < 2 || b < 2)
        return 1;
    // Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, giving 6. The
    // remainder is computed before `b` is handed to `a`.
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

engine::Canvas* UtilitiesCommon::GetCanvas(engine::Transform* transform)
{
    return transform ? transform->GetComponentInParent<engine::Canvas>(true) : nullptr;
}

std::string UtilitiesCommon::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes)
{
    std::string out;
    out.reserve(256);
    AppendJson(out, data, addQuoteEscapes);
    return out;
}

void UtilitiesCommon::SetLayer(engine::GameObject* object, int layer, bool applyToChildren)
{
    if (!object)
        return;
    object->SetLayer(layer);
    if (applyToChildren)
        for (const auto& child : object->Children())
            SetLayer(child.get(), layer, true);
}

// A plain split in which quotes have no meaning, so a delimiter inside quotes still separates
// fields. "a,b\n" split at ',' gives {"a", "b"} and {""}, and empty contents give one line with
// one empty field.
std::vector<std::vector<std::string>> UtilitiesCommon::ParseCSVFile(const std::string& contents, char delimiter)
{
    std::vector<std::vector<std::string>> lines;
    size_t lineStart = 0;
    while (true)
    {
        const size_t lineEnd = contents.find('\n', lineStart);
        const std::string_view line =
            std::string_view(contents).substr(lineStart, lineEnd == std::string::npos ? std::string::npos
                                                                                      : lineEnd - lineStart);
        std::vector<std::string> fields;
        size_t fieldStart = 0;
        while (true)
        {
            const size_t fieldEnd = line.find(delimiter, fieldStart);
            fields.emplace_back(line.substr(fieldStart, fieldEnd == std::string_view::npos ? std::string_view::npos
                                                                                            : fieldEnd - fieldStart));
            if (fieldEnd == std::string_view::npos)
                break;
            fieldStart = fieldEnd + 1;
        }
        lines.push_back(std::move(fields));
        if (lineEnd == std::string::npos)
            break;
        lineStart = lineEnd + 1;
    }
    return lines;
}

void UtilitiesCommon::DestroyAllChildren(engine::Transform* parent)
{
    if (!parent)
        return;
    // Counting down keeps the indices still to visit valid even if a child leaves the list.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
}

// The stem drops only the last extension, so "words.en.txt" is found as "words.en". Each subfolder
// is searched to its full depth before the next one, so a deep file in an earlier folder wins over
// a shallow one in a later folder.
std::optional<fs::path> UtilitiesCommon::FindFile(const std::string& fileName, const fs::path& directory)
{
    for (const fs::path& file : Entries(directory, false))
        if (file.stem().string() == fileName)
            return file;
    for (const fs::path& folder : Entries(directory, true))
        if (auto found = FindFile(fileName, folder))
            return found;
    return std::nullopt;
}

engine::Vector2 UtilitiesCommon::Rotate(const engine::Vector2& vector, float degrees)
{
    // Degrees to radians, the factor being pi / 180. Turning (1, 0) by 90 degrees gives about (0,
    // 1).
    const float radians = degrees * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

std::shared_ptr<engine::Texture2D> UtilitiesCommon::CreateTexture(int width, int height, const engine::Color& colour)
{
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    texture->SetFilterMode(engine::FilterMode::Point);
    // Both sides are widened before multiplying, so the pixel count is not computed in int.
    const std::vector<engine::Color> pixels(size_t(width) * size_t(height), colour);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::vector<fs::path> UtilitiesCommon::GetFilesRecursively(const fs::path& path, const std::string& pattern)
{
    std::vector<fs::path> files;
    std::error_code error;
    // A path that is missing or is not a folder gives an empty result.
    if (!fs::is_directory(path, error))
        return files;
    std::deque<fs::path> queue{path};
    while (!queue.empty())
    {
        // Taken from the front while subfolders join at the back, so a whole level is handled
        // before the next. The path is copied because pop_front destroys the queue's element.
        const fs::path folder = queue.front();
        queue.pop_front();
        for (const fs::path& file : Entries(folder, false))
            if (Matches(file.filename().string(), pattern))
                files.push_back(file);
        for (const fs::path& sub : Entries(folder, true))
            queue.push_back(sub);
    }
    return files;
}

engine::Vector2 UtilitiesCommon::SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to)
{
    // The pivot's place in the coordinates the rect's x and y use: width 100, pivot 0.5 and x -50
    // give 0.
    const auto offset = [](const engine::RectTransform& r) {
        const engine::Rect& rect = r.GetRect();
        return engine::Vector2(rect.width * r.Pivot().x + rect.x, rect.height * r.Pivot().y + rect.y);
    };
    // The pivot offset of `from` is added while the point is in screen space, and that of `to` is
    // taken off after the conversion to its local space. Both conversions get the same null
    // camera, so they must stay in step.
    engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, from.Position());
    screen += offset(from);
    engine::Vector2 local(0.f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local);
    return local - offset(to);
}

} // namespace WordGame

namespace WrenfieldGames
{

engine::Camera* Utilities::GetCanvasCamera(engine::Transform* transform)
{
    engine::Canvas* canvas = GetCanvas(transform);
    // Null means either no canvas above or an overlay canvas, and callers cannot tell the two
    // apart from the result.
    if (!canvas || canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    return canvas->WorldCamera();
}

void Utilities::SetAlpha(engine::Graphic* graphic, float alpha)
{
    if (!graphic)
        return;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace WrenfieldGames
