#pragma once

// What the fuzz targets share: a check that ends the run as a crash when an invariant of the
// reader does not hold, and a quiet scratch folder that is the target's only asset folder.

#include "ScratchFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <string>

inline void Check(bool condition)
{
    if (!condition)
    {
        __builtin_trap();
    }
}

// The game's log lines would drown what the fuzzer reports.
inline void SilenceLog()
{
    engine::Log::SetDebugEnabled(false);
    engine::Log::SetSink([](engine::Log::Priority, const std::string&, const std::string&) {});
}

// Made on the first call and kept for the whole run; the log is silenced with it.
inline ScratchFolder& QuietAssetFolder(const char* name)
{
    static ScratchFolder scratch(name);
    engine::Files::SetAssetRoots({scratch.Path()});
    SilenceLog();
    return scratch;
}
