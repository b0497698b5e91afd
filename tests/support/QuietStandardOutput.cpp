/*
 * Swaps the process's output descriptor itself, so printf and direct writes are both muted, and
 * keeps a duplicate of the old one to restore from.
 */
#include "support/QuietStandardOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

QuietStandardOutput::QuietStandardOutput()
{
    // Text buffered before the swap would otherwise end up in /dev/null.
    std::fflush(stdout);
    saved = ::dup(STDOUT_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && nothing >= 0)
    {
        ::dup2(nothing, STDOUT_FILENO);
    }
    if (nothing >= 0)
    {
        ::close(nothing);
    }
}

QuietStandardOutput::~QuietStandardOutput()
{
    // Flushed while the descriptor still points at /dev/null, so muted text stays muted.
    std::fflush(stdout);
    if (saved >= 0)
    {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }
}
