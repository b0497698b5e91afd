#pragma once

// The CPU time this thread has used, in seconds: what a benchmark reads where a shared, busy
// machine would stretch wall time.
double ThreadSeconds();
