/*
 * Guards a progress folder with an flock on a file inside it. Acquire makes the folder, opens the
 * file, checks its kind, locks it and then tests the folder for writing. Each failure after the
 * open closes the descriptor, so the member is set only when all steps passed, and the destructor
 * releases what it holds.
 */
#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Orvane::Desktop
{

// Closing the descriptor drops the lock; -1 means none was taken. The file itself stays on disk,
// and its presence alone doesn't mean that it is locked.
StoreLock::~StoreLock()
{
    if (descriptor >= 0)
    {
        close(descriptor);
    }
}

StoreLock::Result StoreLock::Acquire(const std::string& folder, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // A folder that already exists sets no error code, so only a real failure ends here.
    if (failure)
    {
        error = "cannot make the progress folder " + folder + ": " + failure.message();
        return Result::Unwritable;
    }
    const std::string path = folder + "/" + FileName;
    // A link there is never followed (it could make a file anywhere), nor a pipe waited on.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == ELOOP || errno == EISDIR))
    {
        error = "the lock file " + path +
                (errno == ELOOP ? " is a link" : " is not a regular file") + "; remove it";
        return Result::Unwritable;
    }
    if (fd < 0)
    {
        error = "cannot write in the progress folder " + folder + ": " + std::strerror(errno);
        return Result::Unwritable;
    }
    struct stat info = {};
    // The check is made on the open descriptor, not on the path, so it concerns the very file that
    // is locked next.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(fd);
        error = "the lock file " + path + " is not a regular file; remove it";
        return Result::Unwritable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved first, because close may change errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK)
        {
            error = "another Orvane is already running on the progress in " + folder +
                    "; close it first";
            return Result::HeldByAnother;
        }
        error = "cannot lock the progress in " + folder + ": " + std::strerror(why);
        return Result::Unwritable;
    }
    // The folder must also take new files: the store is written by renaming a fresh one.
    if (access(folder.c_str(), W_OK) != 0)
    {
        close(fd);
        error = "cannot write in the progress folder " + folder;
        return Result::Unwritable;
    }
    descriptor = fd;
    return Result::Locked;
}

} // namespace Orvane::Desktop
