#pragma once
#include <string>
#include <typeinfo>

namespace WordGame
{
// The class name without its namespaces, as the word game's log lines name a type.
std::string TypeName(const std::type_info& type);
template <class T> std::string TypeName() { return TypeName(typeid(T)); }
} // namespace WordGame
