// Benchmarks of the data file: open, save, and the bare XML parse as the yardstick for opening.
#include "bench/BenchData.h"
#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>

void registerStorageBenchmarks()
{
}
