#pragma once

// The game's log, standing in for the Android log: one line per message, with priority and
// tag, on standard error. Debug lines can be silenced (ORVANE_LOG_DEBUG=0 or SetDebugEnabled).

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
};

} // namespace engine
