#include "FramePacer.h"

#include <thread>

namespace Orvane::Desktop
{

FramePacer::FramePacer(double framesPerSecond)
    : period(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond)))
{
}

void FramePacer::Wait()
{
    auto now = std::chrono::steady_clock::now();
    if (started && now < next)
    {
        std::this_thread::sleep_until(next);
        // The period runs from when the frame was due, so the rate holds over many frames.
        now = next;
    }
    started = true;
    next = now + period;
}

} // namespace Orvane::Desktop
