/*
 * Starts the program as a child process and collects its exit status and what it printed. The
 * constructor spawns it with both output streams sent to files in the given folder; Wait and
 * WaitForOutput poll the child and read those files back. They share the reaped flag: once it is
 * set, the child's process id is not used again.
 */
#include "OrvaneProcess.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace
{

// Counts the runs of this test process, so that two runs in one folder get different output files.
int runNumber = 0;

} // namespace

std::string OrvaneProcess::ProgramPath()
{
    char self[PATH_MAX] = {};
    // readlink adds no terminating zero, so the string is built from the returned length; a failed
    // call returns -1 and gives an empty string.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    std::string path(self, length > 0 ? static_cast<std::size_t>(length) : 0);
    // <build>/tests/desktop/desktop_tests -> <build>/desktop/orvane
    for (int up = 0; up < 3; ++up)
    {
        path = path.substr(0, path.rfind('/'));
    }
    return path + "/desktop/orvane";
}

OrvaneProcess::OrvaneProcess(const std::vector<std::string>& arguments, const std::string& folder,
                             const std::vector<std::string>& environment, bool offscreen)
{
    ++runNumber;
    outFile = folder + "/run" + std::to_string(runNumber) + ".out";
    errFile = folder + "/run" + std::to_string(runNumber) + ".err";

    std::vector<std::string> words = {ProgramPath(), "--mute"};
    if (offscreen)
    {
        words.push_back("--offscreen");
    }
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers go into the strings of words, so words must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // The given entries take the place of this process's entries of the same names; a bare
    // name takes it away.
    std::vector<std::string> variables;
    for (const std::string& given : environment)
    {
        if (given.find('=') != std::string::npos)
        {
            variables.push_back(given);
        }
    }
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const std::string& given : environment)
        {
            // An inherited PATH=/bin is dropped when the caller gives PATH=/x or the bare name
            // PATH. The equals sign in the compared prefix keeps PATH from matching a given
            // PATHS=1.
            replaced = replaced || given == name || given.rfind(name + "=", 0) == 0;
        }
        if (!replaced)
        {
            variables.push_back(variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
    {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    // With files in place of pipes, the child cannot stall on a full pipe while nobody reads.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself. A throw here leaves the constructor, so the
    // destructor does not run and kills nothing.
    if (failed != 0)
    {
        throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " +
                                 std::strerror(failed));
    }
}

OrvaneProcess::~OrvaneProcess()
{
    // The id of a reaped child may already belong to another process, so only an unreaped one is
    // killed; waitpid then removes its zombie.
    if (!reaped)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

void OrvaneProcess::Signal(int signal)
{
    if (!reaped)
    {
        kill(child, signal);
    }
}

void OrvaneProcess::Reaped(int status)
{
    reaped = true;
    result.exited = WIFEXITED(status);
    // -1 marks a child that did not exit by itself and so has no exit code.
    result.status = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

OrvaneProcess::Result OrvaneProcess::Wait(int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!reaped)
    {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
        {
            Reaped(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            reaped = true;
            result.exited = false;
            result.signal = SIGKILL;
            result.err = "(still running after " + std::to_string(seconds) + " s)\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.out = ReadBytes(outFile);
    result.err += ReadBytes(errFile);
    return result;
}

bool OrvaneProcess::WaitForOutput(const std::string& text, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (ReadBytes(outFile).find(text) != std::string::npos)
        {
            return true;
        }
        int status = 0;
        if (!reaped && waitpid(child, &status, WNOHANG) == child)
        {
            Reaped(status);
            // The child may have written the text between the read above and its end, so the file
            // is read once more. With the status stored, a later Wait goes straight to the files.
            return ReadBytes(outFile).find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A timeout here leaves the child running, for Wait or the destructor to end.
    return false;
}

OrvaneProcess::Result OrvaneProcess::Run(const std::vector<std::string>& arguments,
                                         const std::string& folder,
                                         const std::vector<std::string>& environment)
{
    OrvaneProcess process(arguments, folder, environment);
    return process.Wait();
}
