// Linked into every test program: tests run headless unless the caller says otherwise, with
// an offscreen GL surface and a silent audio device.
#include <cstdlib>

namespace
{

struct HeadlessEnvironment
{
    HeadlessEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessEnvironment headlessEnvironment;

} // namespace
