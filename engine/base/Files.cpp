/*
 * Finds assets in an ordered list of folders and reads whole files under a size limit. FullPath
 * checks a name with IsSafeName and then tries each root in turn; ReadAsset passes the result to
 * Read, which takes the size first and the bytes after. The root list is one function-local
 * static, filled on first use and replaced by SetAssetRoots. A refused name comes back as an empty
 * path, and a failed read as no bytes.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace engine
{

namespace
{

const char* const tag = "engine";

std::vector<std::string> RootsFromEnvironment()
{
    std::vector<std::string> roots;
    const char* list = std::getenv("ORVANE_ASSETS");
    if (list != nullptr)
    {
        const std::string text = list;
        size_t start = 0;
        while (start <= text.size())
        {
            size_t end = text.find(':', start);
            if (end == std::string::npos)
            {
                end = text.size();
            }
            // Empty pieces are skipped, so "/a::/b:" gives "/a" and "/b".
            if (end > start)
            {
                roots.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    // Also reached when the variable holds nothing but colons. The list is therefore never empty,
    // which FullPath needs for its call to front().
    if (roots.empty())
    {
        roots = {ORVANE_GENERATED_ASSETS_DIR, ORVANE_SOURCE_ASSETS_DIR};
    }
    return roots;
}

std::vector<std::string>& Roots()
{
    static std::vector<std::string> roots = RootsFromEnvironment();
    return roots;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
    {
        return folder + name;
    }
    return folder + "/" + name;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool Files::IsSafeName(const std::string& name)
{
    // A NUL would cut the name short in c_str(), so the path opened would differ from the one
    // checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos)
    {
        return false;
    }
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
        {
            end = name.size();
        }
        // Only a whole component equal to ".." is refused: "a/../b" fails, while "a..b/c" passes.
        if (name.compare(start, end - start, "..") == 0)
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

const std::vector<std::string>& Files::AssetRoots()
{
    return Roots();
}

void Files::SetAssetRoots(std::vector<std::string> roots)
{
    Roots() = roots.empty() ? RootsFromEnvironment() : std::move(roots);
}

std::string Files::FullPath(const std::string& name)
{
    if (!IsSafeName(name))
    {
        Log::Print(Log::Debug, tag, "refused asset name: %s", name.c_str());
        return std::string();
    }
    for (const std::string& root : Roots())
    {
        std::string path = Join(root, name);
        if (IsRegularFile(path))
        {
            return path;
        }
    }
    return Join(Roots().front(), name);
}

long long Files::Size(const std::string& fullPath)
{
    struct stat info = {};
    if (fullPath.empty() || ::stat(fullPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

std::vector<unsigned char> Files::Read(const std::string& fullPath, size_t limit)
{
    std::vector<unsigned char> data;
    const long long size = Size(fullPath);
    if (size < 0)
    {
        Log::Print(Log::Debug, tag, "no file to read: %s", fullPath.c_str());
        return data;
    }
    if (static_cast<unsigned long long>(size) > limit)
    {
        Log::Print(Log::Warn, tag, "refused to read %s: %lld bytes, more than %zu",
                   fullPath.c_str(), size, limit);
        return data;
    }
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (file == nullptr)
    {
        Log::Print(Log::Debug, tag, "cannot open: %s", fullPath.c_str());
        return data;
    }
    // Room for the whole file at once; it may have grown since its size was taken, so the
    // limit holds for what is read.
    data.reserve(static_cast<size_t>(size));
    unsigned char buffer[65536];
    size_t count = 0;
    bool tooLarge = false;
    while (!tooLarge && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        // Compared with the room left, because data.size() + count could overflow under the
        // default limit. The data never grows past the limit, so the subtraction cannot wrap.
        tooLarge = count > limit - data.size();
        if (!tooLarge)
        {
            data.insert(data.end(), buffer, buffer + count);
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge)
    {
        Log::Print(Log::Warn, tag, "refused to read %s: more than %zu bytes", fullPath.c_str(),
                   limit);
        // Part of a file is never handed out: both failure branches drop what was read.
        data.clear();
    }
    else if (failed)
    {
        Log::Print(Log::Debug, tag, "read failed: %s", fullPath.c_str());
        data.clear();
    }
    return data;
}

std::vector<unsigned char> Files::ReadAsset(const std::string& name, size_t limit)
{
    // For a refused name the path is empty, Size gives -1 and Read returns no bytes.
    return Read(FullPath(name), limit);
}

} // namespace engine
