/*
 * Spreads jobs over a set of threads that take the next index from one shared counter, so a slow
 * job does not hold up the rest. The calling thread only waits.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen
{

void ParallelFor(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    // The core count may be reported as 0, hence the minimum of one. A count of 0 starts no
    // threads at all.
    size_t threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, count);
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t)
    {
        pool.emplace_back(
            [&]
            {
                // The atomic increment hands each index to exactly one thread.
                for (size_t i = next++; i < count; i = next++)
                {
                    // An exception leaving a thread's function would end the program, so it is
                    // stored here.
                    try
                    {
                        job(i);
                    }
                    catch (...)
                    {
                        std::lock_guard<std::mutex> lock(failureMutex);
                        if (!failure)
                        {
                            failure = std::current_exception();
                        }
                    }
                }
            });
    }
    // The threads use this function's locals by reference, so all must be joined before it returns
    // or throws; after that `failure` can be read without the lock.
    for (auto& t : pool)
    {
        t.join();
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

} // namespace assetgen
