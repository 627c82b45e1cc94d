#pragma once
// The worker process of the fuzz driver: keeps a corpus of inputs (a file's
// bytes and the section item to import), draws an entry, mutates it, runs it
// (FuzzTarget) and keeps it when it reached new coverage. It tells the
// supervising process what it runs through a Slot in shared memory, so that
// the supervisor can name the input of a crash or a hang.

#include "FuzzTarget.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FuzzWorker {
struct Settings
{
  std::uint64_t runs = 10000; // inputs of this worker
  std::uint64_t stream = 1;   // seed of this worker's random numbers
  std::uint64_t memoryMb = 4096;
  std::uint64_t report = 10000; // a progress line every so many inputs, 0 never
  double slow = 10.0;           // an input running longer is kept as slow-… (not a finding)
  std::string findings;         // folder of reproducers
  std::string corpus;           // folder for inputs of new coverage, "" none
  std::string name;             // of the worker in names and messages ("w0")
  std::string input;            // the scratch file each input is written to
  bool replay = false;          // run the seeds as they are, once each
  bool keepGoing = false;       // note a finding and go on
  std::uint64_t firstIndex = 0; // number of the first input (a restarted worker goes on counting)
  // What an input is run through: the rules application's import and
  // calculation, or the section rule engine's run.
  std::function<FuzzTarget::Outcome(const std::string&, std::uint32_t)> target = FuzzTarget::run;
};

// One input to run: the bytes of a file and the section item.
struct Input
{
  std::string bytes;
  std::uint32_t item = 1;
  std::string origin; // the file it came from, for messages
};

// The seeds: each file once per item, 1 and 2, unless its name holds
// "item<k>", which names its one item.
std::vector<Input> seedsOf(const std::vector<std::string>& files);

// Shared with the supervisor.
struct Slot
{
  std::atomic<std::uint64_t> index{0}; // the input running or last run
  std::atomic<std::uint32_t> item{0};
  std::atomic<std::int64_t> busySince{0}; // steady-clock ns, 0 between inputs
  // Counts so far, over the worker and its restarts.
  std::atomic<std::uint64_t> mutated{0}; // mutated inputs started
  std::atomic<std::uint64_t> runs{0}, refused{0}, calculated{0}, stopped{0}, trapped{0}, findings{0};
};

std::int64_t now();

// Runs the inputs; returns 0 when every outcome was sound, 1 at the first
// finding (its input saved in the findings folder), or at the end when
// keepGoing noted findings.
int run(const Settings& settings, const std::vector<Input>& seeds, Slot& slot);

// The supervisor's last line: "FINDINGS: see <folder>" when a worker ended
// on a finding or any slot counted one (a run stopped by a signal ends its
// workers before they report), else that none was found, and whether the
// run was stopped before its end.
std::string verdict(bool workerFound, std::uint64_t findings, bool stopped, const std::string& folder);

// The name of a saved input: kind-<worker>-<index>-item<k>.ke2.
std::string reproducerName(const std::string& kind, const std::string& worker, std::uint64_t index, std::uint32_t item);
} // namespace FuzzWorker
