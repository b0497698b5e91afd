#pragma once

#include <string>

namespace Orvane::Desktop
{

// Holds the lock file of a progress store folder ("orvane.lock"), so a second program on the
// same store refuses to start instead of overwriting the first one's progress. The folder is
// made when missing; making it or the lock file proves the store is writable. A link or
// anything but a regular file at the lock file's name is refused, never followed. The lock goes
// with the object (or with the process, however it ends).
class StoreLock
{
public:
    enum class Result
    {
        Locked,
        HeldByAnother,
        Unwritable
    };

    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock of `folder`; on failure `error` says why in one line.
    Result Acquire(const std::string& folder, std::string& error);

    static constexpr const char* FileName = "orvane.lock";

private:
    int descriptor = -1;
};

} // namespace Orvane::Desktop
