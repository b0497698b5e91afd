/*
 * Turns each request the game makes of its host into one line of text, which goes through Report
 * to the debug log and, with tracing on, to standard output. Two requests do more: invokeBrowser
 * may start a separate program for the page, and invokeQuit raises a flag that the program reads
 * through QuitRequested. The requests return nothing, so a page that does not open shows up only
 * as a warning in the log.
 */
#include "DesktopHost.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

namespace Orvane::Desktop
{

namespace
{

const char* const LogTag = "Desktop";

// Quotes inside the text are not escaped.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

DesktopHost::DesktopHost(bool allowBrowser, bool trace) : allowBrowser(allowBrowser), trace(trace)
{
}

void DesktopHost::Report(const std::string& call)
{
    engine::Log::Print(engine::Log::Debug, LogTag, "host %s", call.c_str());
    if (trace)
    {
        // Flushed line by line, so a reader on a pipe sees each request as it happens and not when
        // the buffer fills.
        std::printf("host %s\n", call.c_str());
        std::fflush(stdout);
    }
}

void DesktopHost::showLeaderBoards(int board)
{
    Report("showLeaderBoards " + std::to_string(board));
}

void DesktopHost::showAchievements()
{
    Report("showAchievements");
}

void DesktopHost::invokeAchivement(const std::string& id)
{
    Report("invokeAchivement " + Quoted(id));
}

void DesktopHost::invokeHighScore(const std::string& board, int score)
{
    Report("invokeHighScore " + Quoted(board) + " " + std::to_string(score));
}

void DesktopHost::invokeEvent(const std::string& text)
{
    Report("invokeEvent " + Quoted(text));
}

void DesktopHost::invokeBrowser(const std::string& address)
{
    Report("invokeBrowser " + Quoted(address));
    if (!allowBrowser)
    {
        return;
    }
    // Only web addresses go to the opener, never a file or another scheme.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0)
    {
        engine::Log::Print(engine::Log::Warn, LogTag, "not a web address, not opened: %s",
                           address.c_str());
        return;
    }
    if (!OpenInBrowser(address))
    {
        engine::Log::Print(engine::Log::Warn, LogTag, "xdg-open could not start for %s",
                           address.c_str());
    }
}

void DesktopHost::invokeAppirater(bool forced)
{
    Report(std::string("invokeAppirater ") + (forced ? "true" : "false"));
}

void DesktopHost::invokeQuit()
{
    Report("invokeQuit");
    // Nothing here lowers the flag again.
    quitRequested = true;
}

void DesktopHost::pocketChangeShowRewardNotification()
{
    Report("pocketChangeShowRewardNotification");
}

void DesktopHost::pocketChangeInvokeShop()
{
    Report("pocketChangeInvokeShop");
}

void DesktopHost::invokeFeedVisibility(bool visible)
{
    Report(std::string("invokeFeedVisibility ") + (visible ? "true" : "false"));
}

bool DesktopHost::OpenInBrowser(const std::string& address)
{
    // argv takes pointers to writable characters, so both strings are local copies that outlive
    // the call.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH and returns an error number, with 0 for success. Passing environ
    // gives the child this program's environment.
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
    {
        return false;
    }
    // xdg-open hands the page to the browser and returns at once.
    int status = 0;
    // Waiting collects the child, which would otherwise remain as a zombie; the caller is held up
    // until it exits.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Orvane::Desktop
