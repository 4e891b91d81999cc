#pragma once

#include <cstddef>
#include <string>

// Counting and cutting UTF-8 text by characters (code points) rather than bytes.
namespace eng::ui::utf8 {

size_t length(const std::string& text);
// The first count characters of text; all of it when it is shorter.
std::string prefix(const std::string& text, size_t count);

} // namespace eng::ui::utf8
