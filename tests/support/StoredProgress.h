#pragma once

#include <string>
#include <vector>

namespace engine
{
class UserDefaults;
}

// Progress a player left in a store: the sound switched off, the first PlayRoom level won with
// two stars and its chapter's sums, so a launch that lost, reset or rewrote them shows.
namespace StoredProgress
{

// Puts the progress into the store and writes it to its file; false when it could not.
[[nodiscard]] bool Seed(engine::UserDefaults& store);

// What a new store over the folder (as the next launch reads it) holds differently from what
// Seed stored, one line a value; empty when all is as it was.
std::vector<std::string> Changes(const std::string& folder);

} // namespace StoredProgress
