#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The game's read-only assets. Asset names are relative paths ("levels/Room1.xml") looked up in
// the asset folders, first match wins: the folders listed in ORVANE_ASSETS (colon-separated), or
// else the build's generated assets and the source tree's assets/. A name that is empty,
// absolute or has a ".." component is refused: it has no full path and reads as nothing.

namespace engine
{

class Files
{
public:
    // The full path of an asset: the first folder that holds it, else the path it would have in
    // the first folder (so a missing asset still names a place and reads as size 0). Empty for a
    // refused name.
    static std::string FullPath(const std::string& name);

    // The most bytes a data file (a level, a level list, a description, tips) may have; the
    // game's own are a few kB.
    static constexpr size_t DataFileLimit = 4u * 1024u * 1024u;

    // The size in bytes of a regular file without reading it; -1 when it is missing or not a
    // regular file.
    static long long Size(const std::string& fullPath);

    // The whole file; empty when it is missing, unreadable, not a regular file or larger than
    // limit bytes (logged as refused).
    [[nodiscard]] static std::vector<unsigned char>
    Read(const std::string& fullPath, size_t limit = std::numeric_limits<size_t>::max());

    // Read(FullPath(name), limit).
    [[nodiscard]] static std::vector<unsigned char>
    ReadAsset(const std::string& name, size_t limit = std::numeric_limits<size_t>::max());

    // True when the name stays inside the asset folders.
    static bool IsSafeName(const std::string& name);

    static const std::vector<std::string>& AssetRoots();
    // Replaces the asset folders (tests, or a host that knows better); an empty list restores
    // the folders from the environment and the build.
    static void SetAssetRoots(std::vector<std::string> roots);
};

} // namespace engine
