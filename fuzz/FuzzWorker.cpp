#include "FuzzWorker.h"

#include "FuzzCoverage.h"
#include "FuzzMutator.h"
#include "FuzzRandom.h"
#include "FuzzTarget.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {
std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The inputs mutations start from, in three pools by how far they went:
// through the whole calculation, stopped in it with a logged error, or
// refused by the import. Coverage keeps far more of the last kind (every new
// way to refuse a file) and the first kind is the slowest, so the pool is
// drawn first, with fixed shares (5 %, 45 %, 50 % of the pools holding
// entries), then an entry within it, with a weight of one over its running
// time (at least 10 ms): a section ten times as slow as another is drawn a
// tenth as often.
class Corpus
{
public:
  enum Kind { Completed, Stopped, Refused };

  void add(FuzzWorker::Input input, double seconds, Kind kind) { myPools[kind].add(std::move(input), seconds); }
  const FuzzWorker::Input& pick(FuzzRandom& random) const
  {
    static constexpr double shares[3] = {0.05, 0.45, 0.50};
    double total = 0.0;
    for (int k = 0; k < 3; ++k)
      total += myPools[k].empty() ? 0.0 : shares[k];
    double u = double(random.next() >> 11) * 0x1.0p-53 * total;
    for (int k = 0; k < 3; ++k) {
      if (myPools[k].empty())
        continue;
      if (u < shares[k])
        return myPools[k].pick(random);
      u -= shares[k];
    }
    return lastNonEmpty().pick(random);
  }
  // Any entry, for the lines a mutation borrows.
  const FuzzWorker::Input& any(FuzzRandom& random) const
  {
    const Pool& pool = myPools[random.below(3)];
    return pool.empty() ? lastNonEmpty().any(random) : pool.any(random);
  }
  std::size_t size() const { return myPools[0].size() + myPools[1].size() + myPools[2].size(); }

private:
  class Pool
  {
  public:
    void add(FuzzWorker::Input input, double seconds)
    {
      myEntries.push_back(std::move(input));
      myTotal += 1.0 / std::max(seconds, 0.01);
      myCumulative.push_back(myTotal);
    }
    const FuzzWorker::Input& pick(FuzzRandom& random) const
    {
      const double u = double(random.next() >> 11) * 0x1.0p-53 * myTotal;
      const auto at = std::upper_bound(myCumulative.begin(), myCumulative.end(), u) - myCumulative.begin();
      return myEntries[std::min<std::size_t>(std::size_t(at), myEntries.size() - 1)];
    }
    const FuzzWorker::Input& any(FuzzRandom& random) const { return myEntries[random.below(myEntries.size())]; }
    std::size_t size() const { return myEntries.size(); }
    bool empty() const { return myEntries.empty(); }

  private:
    std::vector<FuzzWorker::Input> myEntries;
    std::vector<double> myCumulative;
    double myTotal = 0.0;
  };

  const Pool& lastNonEmpty() const
  {
    for (int k = 2; k > 0; --k)
      if (!myPools[k].empty())
        return myPools[k];
    return myPools[0];
  }

  Pool myPools[3];
};

const char* stageName(FuzzTarget::Stage stage)
{
  switch (stage) {
  case FuzzTarget::Stage::Refused:
    return "refused by the import";
  case FuzzTarget::Stage::Calculated:
    return "calculated";
  case FuzzTarget::Stage::Stopped:
    return "stopped";
  case FuzzTarget::Stage::Finding:
    return "FINDING";
  }
  return "";
}

// Counts of one worker, printed at its end.
struct Tally
{
  std::uint64_t runs = 0, refused = 0, calculated = 0, stopped = 0, trapped = 0;
  double slowest = 0.0;
  std::uint64_t slowestIndex = 0;
  std::uint64_t slowKept = 0;
  std::map<std::string, std::uint64_t> stops; // texts of stopped calculations

  void add(const FuzzTarget::Outcome& outcome, std::uint64_t index, double seconds)
  {
    ++runs;
    trapped += outcome.trapped;
    if (seconds > slowest) {
      slowest = seconds;
      slowestIndex = index;
    }
    switch (outcome.stage) {
    case FuzzTarget::Stage::Refused:
      ++refused;
      break;
    case FuzzTarget::Stage::Calculated:
      ++calculated;
      break;
    case FuzzTarget::Stage::Stopped:
      ++stopped;
      ++stops[outcome.text];
      break;
    case FuzzTarget::Stage::Finding:
      break;
    }
  }

  void print(const std::string& worker, std::size_t corpusSize, double seconds) const
  {
    std::printf("%s: %llu inputs: refused by the import %llu, calculated %llu, stopped with a logged error %llu; "
                "%llu met a handled trap; %.0f s, %.1f inputs/s; slowest input %llu (%.2f s); corpus %zu, %zu coverage pairs\n",
                worker.c_str(), (unsigned long long)runs, (unsigned long long)refused, (unsigned long long)calculated,
                (unsigned long long)stopped, (unsigned long long)trapped, seconds, seconds > 0 ? double(runs) / seconds : 0.0,
                (unsigned long long)slowestIndex, slowest, corpusSize, FuzzCoverage::edgesSeen());
    std::vector<std::pair<std::uint64_t, std::string>> common;
    for (const auto& [text, count] : stops)
      common.emplace_back(count, text);
    std::sort(common.rbegin(), common.rend());
    for (std::size_t k = 0; k < common.size() && k < 12; ++k)
      std::printf("%s:   %8llu  %s\n", worker.c_str(), (unsigned long long)common[k].first, common[k].second.c_str());
    std::fflush(stdout);
  }
};

void limitMemory(std::uint64_t megabytes)
{
#ifndef __SANITIZE_ADDRESS__
  // Runaway allocation then fails in the worker instead of swapping the
  // machine. The address sanitizer reserves far more address space than it
  // uses, so it keeps its own limits.
  const rlim_t bytes = rlim_t(megabytes) << 20;
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_AS, &limit);
#else
  (void)megabytes;
#endif
}
} // namespace

namespace FuzzWorker {
std::int64_t now()
{
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string reproducerName(const std::string& kind, const std::string& worker, std::uint64_t index, std::uint32_t item)
{
  return kind + "-" + worker + "-" + std::to_string(index) + "-item" + std::to_string(item) + ".ke2";
}

std::vector<Input> seedsOf(const std::vector<std::string>& files)
{
  std::vector<Input> seeds;
  for (const std::string& path : files) {
    const std::string bytes = readFile(path);
    const std::string name = fs::path(path).filename().string();
    const std::size_t at = name.find("item");
    if (at != std::string::npos && at + 4 < name.size() && std::isdigit(static_cast<unsigned char>(name[at + 4])))
      seeds.push_back({bytes, std::uint32_t(std::atoi(name.c_str() + at + 4)), path});
    else
      for (std::uint32_t item : {1u, 2u})
        seeds.push_back({bytes, item, path});
  }
  return seeds;
}

int run(const Settings& settings, const std::vector<Input>& seeds, Slot& slot)
{
  limitMemory(settings.memoryMb);
  FuzzRandom random(settings.stream);
  Corpus corpus;
  Tally tally;
  // Texts of the findings noted, and how often each came.
  std::map<std::string, std::uint64_t> noted;
  const std::int64_t start = now();

  // Runs one input under the supervisor's eyes; false at a finding.
  std::uint64_t index = settings.firstIndex;
  double seconds = 0.0;
  Corpus::Kind kind = Corpus::Refused;
  const auto runOne = [&](const Input& in) {
    writeFile(settings.input, in.bytes);
    slot.index = index;
    slot.item = in.item;
    FuzzCoverage::reset();
    const std::int64_t began = now();
    slot.busySince = began;
    const FuzzTarget::Outcome outcome = settings.target(settings.input, in.item);
    slot.busySince = 0;
    seconds = double(now() - began) * 1e-9;
    kind = outcome.stage == FuzzTarget::Stage::Calculated ? Corpus::Completed
           : outcome.stage == FuzzTarget::Stage::Refused  ? Corpus::Refused
                                                          : Corpus::Stopped;
    if (settings.replay)
      std::printf("%s item %u: %s%s%s\n", in.origin.c_str(), in.item, stageName(outcome.stage), outcome.text.empty() ? "" : ": ",
                  outcome.text.c_str());
    tally.add(outcome, index, seconds);
    // Not a finding, but a place to look: work that grows with the input.
    // A replayed input is a file already.
    if (seconds > settings.slow && !settings.replay && tally.slowKept++ < 10) {
      fs::create_directories(settings.findings);
      const fs::path saved = fs::path(settings.findings) / reproducerName("slow", settings.name, index, in.item);
      writeFile(saved, in.bytes);
      std::printf("%s: input %llu took %.1f s: %s\n", settings.name.c_str(), (unsigned long long)index, seconds, saved.c_str());
    }
    ++slot.runs;
    slot.trapped += outcome.trapped;
    switch (outcome.stage) {
    case FuzzTarget::Stage::Refused:
      ++slot.refused;
      return true;
    case FuzzTarget::Stage::Calculated:
      ++slot.calculated;
      return true;
    case FuzzTarget::Stage::Stopped:
      ++slot.stopped;
      return true;
    case FuzzTarget::Stage::Finding:
      break;
    }
    ++slot.findings;
    // Three inputs of each finding are enough to look at.
    if (++noted[outcome.text] <= 3) {
      fs::create_directories(settings.findings);
      const fs::path saved = fs::path(settings.findings) / reproducerName("finding", settings.name, index, in.item);
      writeFile(saved, in.bytes);
      std::printf("%s: FINDING at input %llu (from %s): %s\nreproducer: %s\n", settings.name.c_str(), (unsigned long long)index,
                  in.origin.c_str(), outcome.text.c_str(), saved.c_str());
      std::fflush(stdout);
    }
    return settings.keepGoing;
  };
  const auto finish = [&](int status) {
    tally.print(settings.name, corpus.size(), double(now() - start) * 1e-9);
    return status;
  };

  // The seeds first, as they are: they must be sound, and their times
  // weigh the draw.
  for (const Input& seed : seeds) {
    const bool sound = runOne(seed);
    ++index;
    if (!sound)
      return finish(1);
    FuzzCoverage::mergeNew();
    corpus.add(seed, seconds, kind);
  }
  if (settings.replay)
    return finish(slot.findings == 0 ? 0 : 1);

  for (std::uint64_t k = 0; k < settings.runs; ++k, ++index) {
    Input in = corpus.pick(random);
    FuzzMutator::mutate(in.bytes, random, corpus.any(random).bytes);
    // Now and then another item, 3 being in neither seed.
    if (random.oneIn(50))
      in.item = 1 + std::uint32_t(random.below(3));
    ++slot.mutated;
    if (!runOne(in))
      return finish(1);
    if (FuzzCoverage::mergeNew() && in.bytes.size() < (std::size_t(1) << 20)) {
      if (!settings.corpus.empty()) {
        fs::create_directories(settings.corpus);
        writeFile(fs::path(settings.corpus) / reproducerName("input", settings.name, index, in.item), in.bytes);
      }
      in.origin = "input " + std::to_string(index);
      corpus.add(std::move(in), seconds, kind);
    }
    if (settings.report != 0 && (k + 1) % settings.report == 0) {
      std::printf("%s: ... %llu inputs, %llu calculated, %llu stopped, %llu findings, corpus %zu, %zu pairs, %.0f s\n",
                  settings.name.c_str(), (unsigned long long)slot.mutated.load(), (unsigned long long)slot.calculated.load(),
                  (unsigned long long)slot.stopped.load(), (unsigned long long)slot.findings.load(), corpus.size(),
                  FuzzCoverage::edgesSeen(), double(now() - start) * 1e-9);
      std::fflush(stdout);
    }
  }
  return finish(slot.findings == 0 ? 0 : 1);
}

std::string verdict(bool workerFound, std::uint64_t findings, bool stopped, const std::string& folder)
{
  if (workerFound || findings > 0)
    return "FINDINGS: see " + folder;
  return stopped ? "no finding before the stop" : "no finding";
}
} // namespace FuzzWorker
