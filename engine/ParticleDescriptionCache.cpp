/*
 * Keeps parsed descriptions by full path and serves one again while the file's size and
 * modification time are unchanged. Find checks the file on each call; when the stamp differs or no
 * entry exists, it reads, parses and stores anew.
 */
#include "engine/ParticleDescriptionCache.h"

#include "engine/base/Files.h"

#include <sys/stat.h>

#include <vector>

namespace engine
{

ParticleDescriptionCache& ParticleDescriptionCache::Shared()
{
    static ParticleDescriptionCache cache;
    return cache;
}

const ParticleDescription* ParticleDescriptionCache::Find(const std::string& file,
                                                          std::string& error)
{
    const std::string path = Files::FullPath(file);
    struct stat info = {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "missing or empty";
        return nullptr;
    }
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->second.size == info.st_size &&
        found->second.modified.tv_sec == info.st_mtim.tv_sec &&
        found->second.modified.tv_nsec == info.st_mtim.tv_nsec)
    {
        return &found->second.description;
    }
    const std::vector<unsigned char> data = Files::Read(path, Files::DataFileLimit);
    if (data.empty())
    {
        error = "missing or empty";
        return nullptr;
    }
    // The stamp was taken before the read, so a file changed in between fails the next comparison
    // and is read again.
    Entry entry;
    entry.size = static_cast<long long>(info.st_size);
    entry.modified = info.st_mtim;
    if (!ParticleDescription::Parse(reinterpret_cast<const char*>(data.data()), data.size(),
                                    entry.description, error))
    {
        // This also ends the life of descriptions handed out earlier for this path.
        entries_.erase(path);
        return nullptr;
    }
    return &(entries_[path] = std::move(entry)).description;
}

} // namespace engine
