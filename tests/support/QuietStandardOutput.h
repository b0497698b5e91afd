#pragma once

// Sends standard output to /dev/null while it lives (the game writes progress lines there,
// which a device throws away), and gives it back, flushed, when it goes.
class QuietStandardOutput
{
public:
    QuietStandardOutput();
    ~QuietStandardOutput();
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    int saved = -1;
};
