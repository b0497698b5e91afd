// Linked into every test program: tests run headless unless the caller says otherwise, with
// an offscreen GL surface and a silent audio device, and the process-wide user defaults live in
// a temporary folder of their own instead of the player's. The software GL driver draws on the
// calling thread: with its worker threads alive at exit, the leak checker can crash while it
// stops them.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

class HeadlessEnvironment
{
public:
    HeadlessEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LP_NUM_THREADS", "0", 0);
        if (std::getenv("ORVANE_DATA_DIR") == nullptr)
        {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "orvane-data-XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr)
            {
                dataFolder = pattern;
                setenv("ORVANE_DATA_DIR", dataFolder.c_str(), 1);
            }
        }
    }
    ~HeadlessEnvironment()
    {
        if (!dataFolder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder, ignored);
        }
    }
    HeadlessEnvironment(const HeadlessEnvironment&) = delete;
    HeadlessEnvironment& operator=(const HeadlessEnvironment&) = delete;

private:
    std::string dataFolder;
};

const HeadlessEnvironment headlessEnvironment;

} // namespace
