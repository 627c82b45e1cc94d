// The entry point of every benchmark program: runs the benchmarks selected
// on the command line and exits with an error if one of them failed, so that
// a broken calculation stops `make bench` instead of printing a figure.

#include "BenchSupport.h"

#include "HeapReuse.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
  // As the rules application does: a benchmark of repeated runs measures
  // the runs, not the system handing the same pages back and forth.
  HeapReuse::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return VhBench::failed() ? 1 : 0;
}
