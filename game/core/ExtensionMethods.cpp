/*
 * Helpers over engine types: button clicks with feedback, colour and texture arithmetic, layer
 * changes and method-call logging. A click runs through two callbacks, one that starts the punch
 * and one that ends it, which share a link to the button and the action to run. The LogMethodCall
 * overloads settle on a type name and meet in LogMethodCallOf, which shortens the caller's text
 * through MethodName.
 */
#include "game/core/ExtensionMethods.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundsController.h"

#include <cxxabi.h>

namespace
{
constexpr engine::Vector3 kPunch{0.05f, 0.05f, 0.05f};
constexpr float kPunchSeconds = 0.1f;
} // namespace

engine::Event<>& ExtensionMethods::AddListener(engine::Event<>& clickEvent, engine::Button& button,
                                               std::function<void()> action)
{
    // Both callbacks hold a Ref and ask it for the button anew, since the button may be gone by
    // the time of the click or the end of the punch.
    clickEvent.AddListener(
        [weak = engine::Ref<engine::Button>(&button), action = std::move(action)]
        {
            engine::Button* target = weak.Get();
            if (!target)
                return;
            engine::Transform& transform = *target->GetTransform();
            // Also drops taps on a button that is still fading or sliding in.
            if (engine::Tweens::IsTweening(&transform))
                return;
            // Disabled before the punch starts and enabled only in its completion callback, so the
            // two must stay paired.
            target->SetEnabled(false);
            engine::DOPunchScale(transform, kPunch, kPunchSeconds, 1, 0.f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete(
                    [weak, action]
                    {
                        if (engine::Button* done = weak.Get())
                            done->SetEnabled(true);
                        // Runs last, so whatever the action does to the button is not undone by
                        // the enabling above. It runs even when the button is gone, and an empty
                        // action is skipped.
                        if (action)
                            action();
                    });
            SoundsController::PlaySound(SoundType::ButtonClick);
        });
    return clickEvent;
}

void ExtensionMethods::SetText(const engine::Ref<engine::Text>& text, std::string value)
{
    if (engine::Text* target = text.Get())
        target->SetText(std::move(value));
}

engine::Color ExtensionMethods::SetAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

engine::Image& ExtensionMethods::SetEnabledColor(engine::Image& image)
{
    image.SetColor(engine::Color(1.f, 1.f, 1.f, 1.f));
    return image;
}

engine::Image& ExtensionMethods::SetDisabledColor(engine::Image& image)
{
    image.SetColor(engine::Color(0.8f, 0.8f, 0.8f, 0.5f));
    return image;
}

std::shared_ptr<engine::Texture2D>
ExtensionMethods::Multiply(std::shared_ptr<const engine::Texture2D> texture, const engine::Color& color)
{
    // Size and format are read before the lambda's capture moves the pointer away. Inside the
    // argument list they could be read after the move, as the order of evaluating arguments is
    // unspecified.
    const int width = texture->Width(), height = texture->Height();
    const engine::TextureFormat format = texture->Format();
    auto result = engine::Texture2D::Painted(width, height, format,
                                             [texture = std::move(texture), color](engine::Texture2D& target)
                                             {
                                                 // The products go into a separate list, so the
                                                 // source texture keeps its pixels. A red of 0.8 with
                                                 // a colour of 0.5 gives 0.4.
                                                 std::vector<engine::Color> pixels = texture->GetPixels();
                                                 for (engine::Color& pixel : pixels)
                                                     pixel =
                                                         engine::Color(pixel.r * color.r, pixel.g * color.g,
                                                                       pixel.b * color.b, pixel.a * color.a);
                                                 target.SetPixels(pixels);
                                             });
    result->Apply();
    return result;
}

engine::Color ExtensionMethods::AddHSV(const engine::Color& color, float hue, float saturation,
                                       float vibrance)
{
    float h = 0.f, s = 0.f, v = 0.f;
    engine::Color::RGBToHSV(color, h, s, v);
    engine::Color result = engine::Color::HSVToRGB(h + hue, s + saturation, v + vibrance, true);
    // HSV has no alpha, so the input's alpha does not survive the round trip.
    result.a = 1.f;
    return result;
}

void ExtensionMethods::SetLayerRecursively(engine::GameObject* gameObject, int newLayer)
{
    if (!gameObject)
        return;
    gameObject->SetLayer(newLayer);
    for (const auto& child : gameObject->Children())
        SetLayerRecursively(child.get(), newLayer);
}

void ExtensionMethods::LogMethodCall(const engine::Component& component, const char* caller)
{
    LogMethodCallOf(component.TypeName(), caller);
}

void ExtensionMethods::LogMethodCall(const engine::Object& object, const char* caller)
{
    // Components go to the overload that asks them for their own type name. For other objects
    // typeid gives the runtime class, not Object, because the type is polymorphic.
    if (const auto* component = dynamic_cast<const engine::Component*>(&object))
        LogMethodCall(*component, caller);
    else
        LogMethodCallOf(TypeName(typeid(object)), caller);
}

std::string ExtensionMethods::MethodName(std::string_view signature)
{
    // The parameter list is the last bracketed group; a local class's method has its enclosing
    // function's brackets before it.
    std::string_view head = signature;
    if (const size_t close = signature.rfind(')'); close != std::string_view::npos)
    {
        int depth = 0;
        // Walks back from the last ')' to its matching '(', counting nested brackets. In "void
        // ns::Widget::Foo(int) const" this leaves "void ns::Widget::Foo", and the scope cut below
        // leaves "Foo".
        for (size_t i = close + 1; i-- > 0;)
        {
            depth += signature[i] == ')' ? 1 : signature[i] == '(' ? -1 : 0;
            if (depth == 0)
            {
                head = signature.substr(0, i);
                break;
            }
        }
    }
    // Without a scope the return type is cut at the last space. A bare name, as __builtin_FUNCTION
    // supplies, passes through unchanged.
    if (const size_t scope = head.rfind("::"); scope != std::string_view::npos)
        head = head.substr(scope + 2);
    else if (const size_t space = head.rfind(' '); space != std::string_view::npos)
        head = head.substr(space + 1);
    return std::string(head);
}

// Falls back to the raw type name when demangling fails. Template names stay whole, since the last
// "::" may lie inside the arguments: cutting "Box<ns::Item>" there would leave "Item>".
std::string ExtensionMethods::TypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so free is the match. The text is already copied into
    // the string, and freeing null does nothing.
    std::free(demangled);
    // Only the class itself, as the log line names it.
    if (const size_t scope = name.rfind("::");
        scope != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(scope + 2);
    return name;
}

void ExtensionMethods::LogMethodCallOf(std::string_view typeName, std::string_view caller)
{
    engine::Debug::Log(std::string(typeName) + " : " + MethodName(caller));
}
