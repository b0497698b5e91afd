/*
 * Sends log lines to a sink or to standard error, dropping verbose and debug lines when these are
 * switched off. Print formats its arguments and passes the text to Write, which picks the
 * destination; the switch and the sink are function-local statics shared by all calls.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace engine
{

namespace
{

bool DebugEnabledFromEnvironment()
{
    const char* value = std::getenv("ORVANE_LOG_DEBUG");
    // Only the exact value "0" turns debug lines off; an unset or empty variable leaves them on.
    return value == nullptr || std::strcmp(value, "0") != 0;
}

bool& DebugEnabled()
{
    static bool enabled = DebugEnabledFromEnvironment();
    return enabled;
}

Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

char PriorityLetter(Log::Priority priority)
{
    switch (priority)
    {
    case Log::Verbose:
        return 'V';
    case Log::Debug:
        return 'D';
    case Log::Info:
        return 'I';
    case Log::Warn:
        return 'W';
    case Log::Error:
        return 'E';
    }
    return '?';
}

} // namespace

void Log::SetDebugEnabled(bool enabled)
{
    DebugEnabled() = enabled;
}

bool Log::IsDebugEnabled()
{
    return DebugEnabled();
}

void Log::SetSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

void Log::Write(Priority priority, const char* tag, const char* text)
{
    if (priority <= Debug && !DebugEnabled())
    {
        return;
    }
    if (CurrentSink())
    {
        CurrentSink()(priority, tag ? tag : "", text ? text : "");
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", PriorityLetter(priority), tag ? tag : "", text ? text : "");
}

void Log::Print(Priority priority, const char* tag, const char* format, ...)
{
    // Write checks this too; testing here saves the formatting.
    if (priority <= Debug && !DebugEnabled())
    {
        return;
    }
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so the second pass needs its own. "%d" with 42 measures
    // 2 and gets a buffer of 3.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    if (length > 0)
    {
        std::vsnprintf(text.data(), text.size(), format, args);
    }
    va_end(args);
    Write(priority, tag, text.data());
}

} // namespace engine
