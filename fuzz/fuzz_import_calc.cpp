// fuzz_import_calc: mutates section items of text database files and runs
// each mutated file through the section import and, when the import accepts
// it, the complete rule calculation (FuzzTarget, FuzzWorker). This process
// supervises worker processes that run the inputs one after another: a
// worker killed by a signal is a crash, an input running past the time limit
// a hang, and an unsound outcome (FuzzTarget) a finding. The first one stops
// the run with its input saved as a reproducer, or with --keep-going is
// noted and the run goes on (a crashed or hung worker is started again); the
// exit status is 1 when there was a finding.
//
//   fuzz_import_calc [options] [seed files...]
//     --runs N          mutated inputs in all, shared by the workers (10000)
//     --jobs J          worker processes (1)
//     --seed S          seed of the mutations (1); worker k draws its own
//                       stream from S and k
//     --timeout SEC     time limit of one input (60)
//     --slow SEC        keep inputs running longer as slow-… (10), not findings
//     --memory-mb M     address space of a worker, so that runaway allocation
//                       fails instead of swapping (4096; not with the address
//                       sanitizer)
//     --findings DIR    where reproducers go (fuzz-findings)
//     --corpus DIR      also write every input that reached new coverage
//     --report N        a progress line every N inputs of a worker (10000)
//     --replay          run the given files as they are, no mutation
//     --keep-going      note findings (three inputs of each) and go on
//     --engine          run each input through the section rule engine's
//                       complete run instead (EngineTarget)
//
// A file's section items are 1 and 2, unless its name holds "item<k>", which
// names its one item. Without files the example database and the small
// database of the import tests are the seeds. Coverage guides the mutations
// only in a build with -DVH_FUZZ_COVERAGE=ON (docs/fuzzing.md); otherwise
// every input is a mutation of a seed.

#include "EngineTarget.h"
#include "FuzzWorker.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Options
{
  std::uint64_t runs = 10000;
  std::uint64_t jobs = 1;
  std::uint64_t seed = 1;
  double timeout = 60.0;
  double slow = 10.0;
  std::uint64_t memoryMb = 4096;
  std::string findings = "fuzz-findings";
  std::string corpus;
  std::uint64_t report = 10000;
  bool replay = false;
  bool keepGoing = false;
  bool engine = false; // the section rule engine instead of the rules application
  std::vector<std::string> files;
};

[[noreturn]] void usage(const std::string& problem)
{
  std::fprintf(stderr, "fuzz_import_calc: %s\n(see docs/fuzzing.md)\n", problem.c_str());
  std::exit(2);
}

Options parse(int argc, char** argv)
{
  Options o;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    const auto value = [&]() -> std::string {
      if (k + 1 >= argc)
        usage("no value after " + a);
      return argv[++k];
    };
    try {
      if (a == "--runs")
        o.runs = std::stoull(value());
      else if (a == "--jobs")
        o.jobs = std::max<std::uint64_t>(1, std::stoull(value()));
      else if (a == "--seed")
        o.seed = std::stoull(value());
      else if (a == "--timeout")
        o.timeout = std::stod(value());
      else if (a == "--slow")
        o.slow = std::stod(value());
      else if (a == "--memory-mb")
        o.memoryMb = std::stoull(value());
      else if (a == "--findings")
        o.findings = value();
      else if (a == "--corpus")
        o.corpus = value();
      else if (a == "--report")
        o.report = std::stoull(value());
      else if (a == "--replay")
        o.replay = true;
      else if (a == "--keep-going")
        o.keepGoing = true;
      else if (a == "--engine")
        o.engine = true;
      else if (a.rfind("--", 0) == 0)
        usage("unknown option " + a);
      else
        o.files.push_back(a);
    } catch (const std::logic_error&) {
      usage("not a number after " + a);
    }
  }
  if (o.files.empty() && !o.replay)
    o.files = {VH_FUZZ_EXAMPLE, VH_FUZZ_SMALL};
  if (o.files.empty())
    usage("no files to replay");
  if (o.replay)
    o.jobs = 1;
  return o;
}

fs::path scratchFolder()
{
  const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
  std::string pattern = base + "/fuzz_import_calc.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    usage("cannot make a scratch folder");
  return pattern;
}

// Keeps the input a worker was running when it crashed or hung.
void keep(const char* kind, const Options& o, const std::string& worker, const FuzzWorker::Slot& slot, const std::string& input,
          const std::string& what)
{
  fs::create_directories(o.findings);
  const fs::path saved = fs::path(o.findings) / FuzzWorker::reproducerName(kind, worker, slot.index, slot.item);
  std::error_code ignored;
  fs::copy_file(input, saved, fs::copy_options::overwrite_existing, ignored);
  std::printf("%s: FINDING at input %llu: %s\nreproducer: %s\n", worker.c_str(), (unsigned long long)slot.index.load(), what.c_str(),
              saved.c_str());
}

// Set by SIGINT and SIGTERM: the supervisor stops its workers and ends.
volatile sig_atomic_t stopAsked = 0;

void askStop(int)
{
  stopAsked = 1;
}

struct Worker
{
  pid_t pid = -1;
  FuzzWorker::Settings settings;
  std::uint64_t restarts = 0;
  std::uint64_t mutatedAtStart = 0; // the slot's count when it last started
  bool running = false;
};

void start(Worker& w, const std::vector<FuzzWorker::Input>& seeds, FuzzWorker::Slot& slot)
{
  std::fflush(stdout);
  w.pid = fork();
  if (w.pid < 0)
    usage("cannot start a worker");
  if (w.pid == 0) {
    // A worker does not outlive its supervisor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (getppid() == 1)
      std::_Exit(3);
    const int status = FuzzWorker::run(w.settings, seeds, slot);
    std::fflush(stdout);
    std::_Exit(status);
  }
  w.running = true;
}

// After a crash or a hang: the worker goes on with the inputs it had left,
// on a stream of its own so that it does not meet the same input again. A
// worker that failed on a seed is not started again: the seed would fail
// again.
void restart(Worker& w, const std::vector<FuzzWorker::Input>& seeds, FuzzWorker::Slot& slot, std::uint64_t runsInAll)
{
  const std::uint64_t done = slot.mutated;
  if (done >= runsInAll || done == w.mutatedAtStart)
    return;
  w.mutatedAtStart = done;
  w.settings.runs = runsInAll - done;
  w.settings.stream += 0x100000;
  w.settings.firstIndex = slot.index + 1;
  ++w.restarts;
  start(w, seeds, slot);
}
} // namespace

int main(int argc, char** argv)
{
  const Options o = parse(argc, argv);
  std::vector<FuzzWorker::Input> seeds;
  try {
    seeds = FuzzWorker::seedsOf(o.files);
  } catch (const std::exception& e) {
    usage(e.what());
  }
  const fs::path scratch = scratchFolder();
  std::signal(SIGINT, askStop);
  std::signal(SIGTERM, askStop);

  void* memory = mmap(nullptr, sizeof(FuzzWorker::Slot) * o.jobs, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED)
    usage("cannot share memory with the workers");
  auto* slots = static_cast<FuzzWorker::Slot*>(memory);
  for (std::uint64_t k = 0; k < o.jobs; ++k)
    new (&slots[k]) FuzzWorker::Slot;

  std::vector<Worker> workers(o.jobs);
  std::vector<std::uint64_t> runsOf(o.jobs);
  for (std::uint64_t k = 0; k < o.jobs; ++k) {
    FuzzWorker::Settings& s = workers[k].settings;
    s.name = "w" + std::to_string(k);
    s.runs = runsOf[k] = o.runs / o.jobs + (k < o.runs % o.jobs ? 1 : 0);
    s.stream = o.seed * 0x9E3779B97F4A7C15ULL + k;
    s.memoryMb = o.memoryMb;
    s.report = o.report;
    s.slow = o.slow;
    s.findings = o.findings;
    s.corpus = o.corpus;
    s.input = (scratch / (s.name + ".ke2")).string();
    s.replay = o.replay;
    s.keepGoing = o.keepGoing;
    if (o.engine)
      s.target = EngineTarget::run;
    start(workers[k], seeds, slots[k]);
  }

  const auto limit = std::int64_t(o.timeout * 1e9);
  bool found = false;
  const auto anyRunning = [&] { return std::any_of(workers.begin(), workers.end(), [](const Worker& w) { return w.running; }); };
  while (anyRunning() && (o.keepGoing || !found) && !stopAsked) {
    for (std::size_t k = 0; k < workers.size(); ++k) {
      Worker& w = workers[k];
      if (!w.running)
        continue;
      const std::string& name = w.settings.name;
      int status = 0;
      std::string crash;
      if (waitpid(w.pid, &status, WNOHANG) == w.pid) {
        w.running = false;
        if (WIFSIGNALED(status))
          crash = std::string("the worker was killed by signal ") + strsignal(WTERMSIG(status));
        else if (WEXITSTATUS(status) == 1)
          found = true;
        else if (WEXITSTATUS(status) != 0)
          crash = "the worker ended with status " + std::to_string(WEXITSTATUS(status));
        if (!crash.empty())
          keep("crash", o, name, slots[k], w.settings.input, crash);
      } else {
        const std::int64_t since = slots[k].busySince;
        if (since == 0 || FuzzWorker::now() - since <= limit)
          continue;
        kill(w.pid, SIGKILL);
        waitpid(w.pid, &status, 0);
        w.running = false;
        crash = "hang";
        keep("hang", o, name, slots[k], w.settings.input, "the input ran longer than " + std::to_string(o.timeout) + " s");
      }
      if (crash.empty())
        continue;
      found = true;
      ++slots[k].findings;
      if (o.keepGoing)
        restart(w, seeds, slots[k], runsOf[k]);
    }
    usleep(20000);
  }
  // A finding ends the whole run, unless told to go on.
  for (Worker& w : workers)
    if (w.running) {
      kill(w.pid, SIGKILL);
      waitpid(w.pid, nullptr, 0);
    }

  std::uint64_t runs = 0, refused = 0, calculated = 0, stopped = 0, trapped = 0, findings = 0, restarts = 0;
  for (std::uint64_t k = 0; k < o.jobs; ++k) {
    runs += slots[k].runs;
    refused += slots[k].refused;
    calculated += slots[k].calculated;
    stopped += slots[k].stopped;
    trapped += slots[k].trapped;
    findings += slots[k].findings;
    restarts += workers[k].restarts;
  }
  std::printf("in all: %llu inputs (%llu seed runs among them): refused by the import %llu, calculated %llu, stopped with a logged "
              "error %llu; %llu met a handled trap; findings %llu, workers restarted %llu\n",
              (unsigned long long)runs, (unsigned long long)(seeds.size() * (o.jobs + restarts)), (unsigned long long)refused,
              (unsigned long long)calculated, (unsigned long long)stopped, (unsigned long long)trapped, (unsigned long long)findings,
              (unsigned long long)restarts);
  // Workers count their findings in their slots and may not have ended on
  // them (a stop asked ends them first): whatever a slot counts is a
  // finding of the run.
  found = found || findings > 0;
  if (stopAsked)
    std::printf("stopped before the end\n");
  std::printf("%s\n", FuzzWorker::verdict(found, findings, stopAsked != 0, o.findings).c_str());
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return found || stopAsked ? 1 : 0;
}
