#pragma once
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine
{
class Button;
class Component;
class GameObject;
class Image;
class Object;
class Text;
class Texture2D;
} // namespace engine

// Small operations the game calls as if they were members of engine types.
class ExtensionMethods
{
public:
    // The standard press feedback of every button: the click is ignored while anything tweens the
    // button's transform; otherwise the button is disabled, its scale punches for 0.1 s with the
    // click sound, and when the punch ends the button is enabled again and `action` runs.
    // Returns the event, for chaining.
    static engine::Event<>& AddListener(engine::Event<>& clickEvent, engine::Button& button,
                                        std::function<void()> action);

    static engine::Color SetAlpha(engine::Color color, float alpha);
    static engine::Image& SetEnabledColor(engine::Image& image);
    // The greyed look of a button whose rewarded video is not ready.
    static engine::Image& SetDisabledColor(engine::Image& image);
    // A new texture of the same size and format, without mip levels, each pixel times `color`.
    // Note: it is painted when its pixels are first read, from `texture` as it is then, so it
    // suits art that no longer changes (a skin, a UI shape).
    static std::shared_ptr<engine::Texture2D> Multiply(std::shared_ptr<const engine::Texture2D> texture,
                                                       const engine::Color& color);
    // Offsets in hue, saturation and value, converted back without clamping; alpha becomes 1.
    static engine::Color AddHSV(const engine::Color& color, float hue, float saturation, float vibrance);
    // The object and every descendant, depth first; nothing for no object.
    static void SetLayerRecursively(engine::GameObject* gameObject, int newLayer);
    // Shows or hides what a link points at (an object, or a component's object); nothing for none.
    template <class T> static void SetActive(const engine::Ref<T>& link, bool active);
    // Nothing for no text.
    static void SetText(const engine::Ref<engine::Text>& text, std::string value);

    // Logs "<type of the object> : <name of the calling method>".
    static void LogMethodCall(const engine::Component& component, const char* caller = __builtin_FUNCTION());
    static void LogMethodCall(const engine::Object& object, const char* caller = __builtin_FUNCTION());
    template <class T> static void LogMethodCall(const T& object, const char* caller = __builtin_FUNCTION())
    {
        LogMethodCallOf(TypeName(typeid(object)), caller);
    }

    // "Foo" of a function signature such as "void ns::Widget::Foo(int) const".
    static std::string MethodName(std::string_view signature);

private:
    static std::string TypeName(const std::type_info& type);
    static void LogMethodCallOf(std::string_view typeName, std::string_view caller);
};

template <class T> void ExtensionMethods::SetActive(const engine::Ref<T>& link, bool active)
{
    T* target = link.Get();
    if (!target)
        return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(active);
    else
        target->GetGameObject()->SetActive(active);
}
