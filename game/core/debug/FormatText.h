#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered places "{0}", "{1}"... of `format` with `values`, in order.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values);
