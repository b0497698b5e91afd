// The particle effects of the game as emitter descriptions (an XML property list per file).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

// (file name, file text) for every ".plist" the game loads.
std::vector<std::pair<std::string, std::string>> ParticleDescriptions();

} // namespace assetgen
