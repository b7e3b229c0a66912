// Benchmarks of sorting, the structured filter, the mask search and the quick filters.
#include "bench/Benchmarks.h"

void registerFilterSortBenchmarks()
{
}
