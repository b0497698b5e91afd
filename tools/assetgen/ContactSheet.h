// A picture of every atlas rectangle (and every separate image) with its name, for people to
// look the art over. Not used by the game.
#pragma once

#include "Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

// Writes the sheet; each group is a titled section (an atlas and its sprites).
void WriteContactSheet(const std::string& file,
                       const std::vector<std::pair<std::string, const SpriteList*>>& groups);

} // namespace assetgen
