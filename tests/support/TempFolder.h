#pragma once

#include <cstddef>
#include <string>

// A fresh folder, removed with everything in it when the object goes. It is made under the
// system's temporary folder (or the folder given); a folder or file that cannot be made ends the
// process with a message, since nothing that needs it can run.
class TempFolder
{
public:
    explicit TempFolder(const std::string& name = "orvane", const std::string& under = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The full path of a file in the folder.
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // Writes the bytes as the whole file (making subfolders) and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Write(const std::string& name, const void* data, std::size_t size) const;

    // Removes everything in the folder, keeping the folder.
    void Empty() const;

    // The number of entries directly in the folder.
    std::size_t Count() const;

    std::string path;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadBytes(const std::string& file);
