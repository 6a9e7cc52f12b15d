#pragma once

// Page faults of the benchmark process, for a counter beside the time: on a virtual machine
// memory given back and faulted in again costs more than the work done in it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace pindor::bench {

// Minor and major faults of this process so far.
inline long pageFaultsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Counts the faults from its making until report(), which sets the counter "faults" to the
// faults per iteration. Made just before the benchmark's loop.
class PageFaultCounter {
  public:
    void report(benchmark::State& state) const
    {
        state.counters["faults"] = benchmark::Counter(double(pageFaultsSoFar() - start_),
                                                      benchmark::Counter::kAvgIterations);
    }

  private:
    long start_ = pageFaultsSoFar();
};

}  // namespace pindor::bench
