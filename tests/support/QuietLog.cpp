/*
 * Turns debug lines off and installs a sink that ignores its arguments.
 */
#include "support/QuietLog.h"

#include "engine/base/Log.h"

#include <string>

void SilenceLog()
{
    engine::Log::SetDebugEnabled(false);
    engine::Log::SetSink([](engine::Log::Priority, const std::string&, const std::string&) {});
}
