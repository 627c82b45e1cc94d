// The entry point of every benchmark program: runs the benchmarks selected
// on the command line and exits with an error if one of them failed, so that
// a broken calculation stops `make bench` instead of printing a figure.

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return VhBench::failed() ? 1 : 0;
}
