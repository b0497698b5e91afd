#pragma once

// The game's log, standing in for the Android log: one line per message, with priority and
// tag, on standard error. Debug lines can be silenced (ORVANE_LOG_DEBUG=0 or SetDebugEnabled).
// A sink (tests) takes the lines in place of standard error.

#include <functional>
#include <string>

namespace engine
{

class Log
{
public:
    // Android's priority numbers, so callers can pass the values they know.
    enum Priority
    {
        Verbose = 2,
        Debug = 3,
        Info = 4,
        Warn = 5,
        Error = 6
    };

    static void Print(Priority priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void Write(Priority priority, const char* tag, const char* text);

    static void SetDebugEnabled(bool enabled);
    static bool IsDebugEnabled();

    using Sink =
        std::function<void(Priority priority, const std::string& tag, const std::string& text)>;
    // Sends every line that passes the debug switch to the sink; an empty sink restores
    // standard error.
    static void SetSink(Sink sink);
};

} // namespace engine
