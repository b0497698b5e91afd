#pragma once

#include <string>

namespace Orvane
{

// Text for the JVM's string constructor, which takes modified UTF-8: NUL as two bytes, code
// points beyond the basic plane as two three-byte surrogates. Valid UTF-8 keeps its meaning;
// each byte that does not start a valid sequence (a stray continuation, an overlong or
// truncated sequence, an encoded surrogate, a value past U+10FFFF) becomes U+FFFD.
std::string ToModifiedUtf8(const std::string& text);

} // namespace Orvane
