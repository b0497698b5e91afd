#pragma once

#include <string>

namespace Orvane::Desktop
{

// The files the game cannot start without, checked before the window opens: the two atlas
// descriptions and the two fonts. Each must be there and usable by the game's own reader (an
// atlas description with rectangles, a font with a line height and glyphs).
class RequiredAssets
{
public:
    // True when every required file is usable; else `error` is one line naming the first one
    // that is not.
    static bool Check(std::string& error);
};

} // namespace Orvane::Desktop
