// Runs independent jobs on every core of the machine.
#pragma once

#include <cstddef>
#include <functional>

namespace assetgen
{

// Calls job(i) for every i in [0, count) on a pool of threads; returns when all are done.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace assetgen
