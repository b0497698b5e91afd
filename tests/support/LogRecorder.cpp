/*
 * Records engine log lines through a sink that stores each accepted line twice, as bare text and
 * as a full record. The query methods scan these lists and change nothing, so they see only what
 * passed the filter on arrival and was not cleared since.
 */
#include "support/LogRecorder.h"

#include <cstdio>

LogRecorder::LogRecorder() : debugWasEnabled(engine::Log::IsDebugEnabled())
{
    // The sink captures this, so the destructor has to remove it before the members go.
    engine::Log::SetSink(
        [this](engine::Log::Priority priority, const std::string& tag, const std::string& text)
        {
            // This filter runs before the echo, so a line below keepFrom is never echoed, however
            // low echoFrom is.
            if (priority < keepFrom)
            {
                return;
            }
            lines.push_back(text);
            records.push_back({priority, tag, text});
            if (echoing && priority >= echoFrom)
            {
                std::fprintf(stderr, "%s%s\n", tag.c_str(), text.c_str());
            }
        });
}

LogRecorder::~LogRecorder()
{
    engine::Log::SetSink(nullptr);
    engine::Log::SetDebugEnabled(debugWasEnabled);
}

void LogRecorder::ShowDebug(bool shown)
{
    engine::Log::SetDebugEnabled(shown);
}

void LogRecorder::KeepFrom(engine::Log::Priority lowest)
{
    // Lines already stored stay, even those below the new limit.
    keepFrom = lowest;
}

void LogRecorder::EchoFrom(engine::Log::Priority lowest)
{
    echoing = true;
    echoFrom = lowest;
}

void LogRecorder::Clear()
{
    lines.clear();
    records.clear();
}

bool LogRecorder::Logged(const std::string& text) const
{
    for (const std::string& line : lines)
    {
        // Matches case-sensitively within a single line; an empty text matches as soon as one line
        // is kept.
        if (line.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

int LogRecorder::Count(engine::Log::Priority lowest) const
{
    int count = 0;
    for (const Line& line : records)
    {
        count += line.priority >= lowest ? 1 : 0;
    }
    return count;
}

std::vector<std::string> LogRecorder::Texts(engine::Log::Priority lowest) const
{
    std::vector<std::string> texts;
    for (const Line& line : records)
    {
        if (line.priority >= lowest)
        {
            texts.push_back(line.text);
        }
    }
    return texts;
}

std::vector<std::string> LogRecorder::TaggedTexts() const
{
    std::vector<std::string> texts;
    for (const Line& line : records)
    {
        texts.push_back(line.tag + line.text);
    }
    return texts;
}

std::string LogRecorder::TextOf(const std::string& tag) const
{
    std::string text;
    for (const Line& line : records)
    {
        // The tag must match whole, not in part; with no match the result is empty.
        if (line.tag == tag)
        {
            text += line.text + "\n";
        }
    }
    return text;
}
