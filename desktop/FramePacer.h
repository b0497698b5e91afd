#pragma once

#include <chrono>

namespace Orvane::Desktop
{

// Keeps a frame loop from running faster than a rate. Wait, called once per frame, returns
// once a whole period has passed since the previous Wait returned, sleeping for what is left;
// after a frame that took longer it returns at once, and the frames after it do not hurry to
// catch up.
class FramePacer
{
public:
    explicit FramePacer(double framesPerSecond);

    void Wait();

private:
    std::chrono::steady_clock::duration period;
    std::chrono::steady_clock::time_point next;
    bool started = false;
};

} // namespace Orvane::Desktop
