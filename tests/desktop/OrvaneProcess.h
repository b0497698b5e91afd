#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The real desktop program run as a child process: offscreen, silent, its standard output and
// error kept in files of the given folder. The program is the one built beside this test
// program (desktop/orvane of the same build tree).
class OrvaneProcess
{
public:
    struct Result
    {
        bool exited = false; // false: ended by a signal (or still running at the timeout)
        int status = -1;     // the exit status when it exited
        int signal = 0;      // the signal that ended it
        std::string out;
        std::string err;
    };

    // Starts `orvane --mute` (and --offscreen) with the arguments; `environment` holds
    // NAME=value entries that add to or replace those of this process's environment, and bare
    // NAME entries that leave the variable out.
    OrvaneProcess(const std::vector<std::string>& arguments, const std::string& folder,
                  const std::vector<std::string>& environment = {}, bool offscreen = true);
    ~OrvaneProcess();
    OrvaneProcess(const OrvaneProcess&) = delete;
    OrvaneProcess& operator=(const OrvaneProcess&) = delete;

    // Waits for the end; a program still running after `seconds` is killed and reported so.
    Result Wait(int seconds = 240);
    // Waits until the standard output holds the text; false after `seconds` or the end.
    bool WaitForOutput(const std::string& text, int seconds = 240);
    void Signal(int signal);

    // One run to its end.
    static Result Run(const std::vector<std::string>& arguments, const std::string& folder,
                      const std::vector<std::string>& environment = {});
    static std::string ProgramPath();

private:
    void Reaped(int status);

    pid_t child = -1;
    bool reaped = false;
    std::string outFile;
    std::string errFile;
    Result result;
};
