#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

// Takes the engine's log for as long as it lives and keeps every line; gives the log back, with
// its debug switch as it was, when it goes.
class LogRecorder
{
public:
    struct Line
    {
        engine::Log::Priority priority = engine::Log::Debug;
        std::string tag;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Turns the engine's debug lines on or off while the recorder lives.
    void ShowDebug(bool shown);

    // Only lines of this priority or higher are kept from now on.
    void KeepFrom(engine::Log::Priority lowest);

    // Lines of this priority or higher are also written to standard error as they come.
    void EchoFrom(engine::Log::Priority lowest);

    // Forgets the lines kept so far.
    void Clear();

    // Whether the text of any line kept holds the text.
    bool Logged(const std::string& text) const;

    // The number of lines kept of this priority or higher.
    int Count(engine::Log::Priority lowest) const;

    // The texts of the lines kept of this priority or higher, in order.
    std::vector<std::string> Texts(engine::Log::Priority lowest) const;

    // Every line's tag followed by its text, in order.
    std::vector<std::string> TaggedTexts() const;

    // The texts of the lines of that tag, in order, each ended by a line end.
    std::string TextOf(const std::string& tag) const;

    // The text of every line, in order.
    std::vector<std::string> lines;
    std::vector<Line> records;

private:
    bool debugWasEnabled = true;
    engine::Log::Priority keepFrom = engine::Log::Debug;
    bool echoing = false;
    engine::Log::Priority echoFrom = engine::Log::Warn;
};
