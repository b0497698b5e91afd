#pragma once

// What the fuzz targets share: a check that ends the run as a crash when an invariant of the
// reader does not hold, and a quiet scratch folder that is the target's only asset folder.

#include "engine/base/Files.h"
#include "support/QuietLog.h"
#include "support/TempFolder.h"

#include <string>
#include <unistd.h>

inline void Check(bool condition)
{
    if (!condition)
    {
        __builtin_trap();
    }
}

// Where scratch folders go: /dev/shm when it is writable, so the many small writes and syncs
// stay in memory, else the system's temporary folder.
inline std::string MemoryFolder()
{
    return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
}

// Made on the first call and kept for the whole run; the log is silenced with it.
inline TempFolder& QuietAssetFolder(const char* name)
{
    static TempFolder scratch(name, MemoryFolder());
    engine::Files::SetAssetRoots({scratch.path});
    SilenceLog();
    return scratch;
}
