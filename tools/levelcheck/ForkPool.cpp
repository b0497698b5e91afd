/*
 * Runs numbered jobs in forked children and collects each fixed-size result through a pipe of its
 * own. RunBytes starts children up to the limit, polls their pipes, and at a pipe's end reaps the
 * child and writes its bytes into the slot of its job index. Results therefore keep job order
 * although children may finish in another order.
 */
#include "ForkPool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace LevelCheck
{

namespace
{

struct Child
{
    int index = 0;
    int fd = -1;
    std::string bytes;
};

// A pipe may take fewer bytes than asked, so the loop advances by what was written until nothing
// is left. An interrupted call is tried again; another failure gives false, which the child turns
// into exit code 3.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

void ForkPool::RunBytes(int count, size_t size, const std::function<void(int, void*)>& job,
                        void* results)
{
    char* out = static_cast<char*>(results);
    std::map<pid_t, Child> running;
    int next = 0;
    while (next < count || !running.empty())
    {
        // With 5 jobs and a limit of 2, jobs 0 and 1 start first, and job 2 starts once one of
        // them has been reaped.
        while (next < count && static_cast<int>(running.size()) < jobs)
        {
            int pipeEnds[2] = {-1, -1};
            if (::pipe(pipeEnds) != 0)
            {
                std::perror("levelcheck: pipe");
                std::exit(2);
            }
            // Text still buffered here would be copied into the child, where a flush during the
            // job would print it a second time.
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid < 0)
            {
                std::perror("levelcheck: fork");
                std::exit(2);
            }
            if (pid == 0)
            {
                ::close(pipeEnds[0]);
                std::string result(size, '\0');
                job(next, result.data());
                const bool sent = WriteAll(pipeEnds[1], result.data(), size);
                ::close(pipeEnds[1]);
                ::_exit(sent ? 0 : 3);
            }
            ::close(pipeEnds[1]);
            Child child;
            child.index = next;
            child.fd = pipeEnds[0];
            running[pid] = child;
            ++next;
        }

        // Read from every child with data; a closed pipe means its result is complete.
        std::vector<pollfd> fds;
        std::vector<pid_t> pids;
        for (const auto& entry : running)
        {
            fds.push_back({entry.second.fd, POLLIN, 0});
            pids.push_back(entry.first);
        }
        // An interrupted poll leaves revents at the 0 set above, so the pass below reads nothing
        // and the outer loop polls again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
        {
            std::perror("levelcheck: poll");
            std::exit(2);
        }
        for (size_t i = 0; i < fds.size(); ++i)
        {
            if (fds[i].revents == 0)
            {
                continue;
            }
            Child& child = running[pids[i]];
            char buffer[4096];
            const ssize_t got = ::read(child.fd, buffer, sizeof(buffer));
            if (got > 0)
            {
                child.bytes.append(buffer, static_cast<size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            ::close(child.fd);
            int status = 0;
            ::waitpid(pids[i], &status, 0);
            // For results of 24 bytes, job 3 owns bytes 72 to 95.
            char* slot = out + static_cast<size_t>(child.index) * size;
            if (child.bytes.size() == size && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            {
                std::copy(child.bytes.begin(), child.bytes.end(), slot);
            }
            else
            {
                std::fill(slot, slot + size, '\0');
            }
            running.erase(pids[i]);
        }
    }
}

} // namespace LevelCheck
