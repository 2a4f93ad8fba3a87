#include "game/wordgame/framework/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace WordGame
{
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Strip the namespaces of the outermost name only; template arguments keep theirs.
    const size_t angle = name.find('<');
    const size_t scope = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
} // namespace WordGame
