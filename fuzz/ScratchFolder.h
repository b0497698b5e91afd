#pragma once

// A folder of its own for one fuzz target, for readers that take an asset name or a folder:
// each input is written there as a file. It is made under /dev/shm when that is writable (so
// the many small writes and syncs stay in memory), else under /tmp, and removed with the
// object. Any failure to make or write it ends the process: the target cannot run without it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class ScratchFolder
{
public:
    explicit ScratchFolder(const char* name)
    {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/");
        pattern += name;
        pattern += "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::abort();
        }
        path = pattern;
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }

    // The full path of a file in the folder.
    std::string File(const std::string& fileName) const { return path + "/" + fileName; }

    // Writes the bytes as the whole file and returns its full path.
    std::string Write(const std::string& fileName, const uint8_t* data, std::size_t size) const
    {
        const std::string full = File(fileName);
        std::FILE* file = std::fopen(full.c_str(), "wb");
        if (file == nullptr)
        {
            std::abort();
        }
        if (size > 0 && std::fwrite(data, 1, size, file) != size)
        {
            std::abort();
        }
        if (std::fclose(file) != 0)
        {
            std::abort();
        }
        return full;
    }

    // Removes everything in the folder, keeping the folder.
    void Empty() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            std::filesystem::remove_all(entry.path());
        }
    }

    // The number of entries in the folder.
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(path);
             it != std::filesystem::directory_iterator(); ++it)
        {
            ++count;
        }
        return count;
    }

private:
    std::string path;
};
