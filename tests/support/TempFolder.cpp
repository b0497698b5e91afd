/*
 * Makes a uniquely named folder, fills, empties and counts it, and deletes it with the object.
 * Both Write overloads end in the one that takes a string, and failures to make the folder or
 * write a file go through Fail.
 */
#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

// Uses standard error, which stays visible while standard output is muted. Abort runs no
// destructors, so folders made so far stay on disk.
[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "test folder: cannot %s\n", what.c_str());
    std::abort();
}

} // namespace

TempFolder::TempFolder(const std::string& name, const std::string& under)
{
    const std::filesystem::path root =
        under.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(under);
    std::string pattern = (root / (name + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, which is why it gets the string's own buffer and why
    // the pattern has to end with them.
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        Fail("make " + pattern);
    }
    path = pattern;
}

TempFolder::~TempFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string file = *this / name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closed before the check, because bytes still in the buffer may fail to reach the disk only
    // now.
    stream.close();
    if (!stream)
    {
        Fail("write " + file);
    }
    return file;
}

std::string TempFolder::Write(const std::string& name, const void* data, std::size_t size) const
{
    const char* bytes = static_cast<const char*>(data);
    // With size 0 the pointer is not read, so null is fine for an empty file.
    return Write(name, size > 0 ? std::string(bytes, size) : std::string());
}

void TempFolder::Empty() const
{
    for (const auto& entry : std::filesystem::directory_iterator(path))
    {
        std::filesystem::remove_all(entry.path());
    }
}

std::size_t TempFolder::Count() const
{
    const std::filesystem::directory_iterator entries(path);
    return static_cast<std::size_t>(
        std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
}

std::string ReadBytes(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
