#pragma once
// Rewrites the class escapes of a pattern (\w \W \d \D \s \S \b \B) as explicit
// Unicode property classes, so that PCRE2 matches them as the add-on's patterns
// mean them (see regex.hpp). Everything else is copied unchanged.
#include <string>
#include <string_view>

namespace plotglass::substrate::regex {

// Throws CompileError for `\W` inside a bracket class, which has no property
// form there.
std::string with_unicode_classes(std::string_view pattern);

}  // namespace plotglass::substrate::regex
