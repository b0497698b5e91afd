#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace LevelCheck
{

// Runs jobs in child processes forked from the current one, at most a given number at a time.
// Each child starts from an exact copy of the caller's state (the physics world included), runs
// its job, sends the job's fixed-size result back through a pipe and ends without running any
// destructor or flushing any stream of the copy. So a job may change the copied state freely:
// the caller's state stays as it was. Results come back in job order.
class ForkPool
{
public:
    explicit ForkPool(int jobs) : jobs(jobs < 1 ? 1 : jobs) {}

    // Runs count jobs; job(i) computes result i in the child. A child that dies gives a result
    // of all zero bytes.
    template <class Result>
    std::vector<Result> Run(int count, const std::function<Result(int)>& job)
    {
        static_assert(std::is_trivially_copyable<Result>::value, "results travel as bytes");
        std::vector<Result> results(static_cast<size_t>(count));
        RunBytes(
            count, sizeof(Result),
            [&job](int index, void* out)
            {
                const Result result = job(index);
                std::memcpy(out, &result, sizeof(Result));
            },
            results.data());
        return results;
    }

private:
    void RunBytes(int count, size_t size, const std::function<void(int, void*)>& job,
                  void* results);

    int jobs = 1;
};

} // namespace LevelCheck
