// Runs independent jobs on every core of the machine.
#pragma once

#include <cstddef>
#include <functional>

namespace assetgen
{

// Calls job(i) for every i in [0, count) on a pool of threads; returns when all are done.
// The first exception a job throws is thrown again here, after every job has run.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace assetgen
