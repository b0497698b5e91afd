#pragma once

// Particle descriptions by file, each read and parsed once and kept: an effect started again
// takes the kept description instead of reading its file. A file written anew since (another
// size or modification time) is read again; a missing or refused file is not kept.

#include "engine/ParticleDescription.h"

#include <ctime>
#include <string>
#include <unordered_map>

namespace engine
{

class ParticleDescriptionCache
{
public:
    static ParticleDescriptionCache& Shared();

    // The description in the asset `file`, or null with `error` saying why there is none (the
    // file is missing or empty, or the description is refused). Valid until the next Find or
    // Clear.
    const ParticleDescription* Find(const std::string& file, std::string& error);
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry
    {
        long long size = 0;
        timespec modified = {};
        ParticleDescription description;
    };

    ParticleDescriptionCache() = default;

    std::unordered_map<std::string, Entry> entries_;
};

} // namespace engine
