#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Takes the engine's log for as long as it lives and keeps the text of every line.
class LogRecorder
{
public:
    LogRecorder()
    {
        engine::Log::SetSink([this](engine::Log::Priority, const std::string&,
                                    const std::string& text) { lines.push_back(text); });
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { engine::Log::SetSink(nullptr); }

    // Whether any line kept holds text.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : lines)
        {
            if (line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
};
