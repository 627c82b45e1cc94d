/*
 * Turns a command line into one calculation in two steps: Parse checks the words by themselves,
 * and Execute checks them against the database, fills the run options and computes. Execute relies
 * on limits Parse has already enforced, such as bulkhead numbers from 1 up, so arguments filled in
 * by hand must keep them. The military mode, trace folder and bulb folder go into program-wide
 * settings that outlast the call. The ship is read before the arrangement, whose geometry needs
 * one of its material indexes.
 */
#include "SeptruleRunner.h"

#include "BhaCompare.h"
#include "BhaManagerGeneral.h"
#include "BhaMethod.h"
#include "BhaResultSummary.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <charconv>
#include <exception>
#include <sstream>

namespace SeptruleRunner {
namespace {

bool toInteger(const std::string& text, int& value)
{
  // from_chars stops at the first character that is no digit, so the end check is what refuses
  // "12x"; the value may already be overwritten then. A number too large for int fails through the
  // error code.
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && failed == std::errc() && end == text.data() + text.size();
}

bool parseList(const std::string& text, std::vector<int>& numbers)
{
  numbers.clear();
  std::stringstream in(text);
  std::string part;
  // An empty part, as in "1,,3", fails the conversion, but a trailing comma as in "1,3," yields no
  // further part and passes.
  while (std::getline(in, part, ',')) {
    int number = 0;
    if (!toInteger(part, number) || number < 1)
      return false;
    numbers.push_back(number);
  }
  return !numbers.empty();
}

// The arrangement of the item with its geometry computed, or the reason it
// cannot be had.
bool readArrangement(const std::string& path, int item, const BsdRecord& bsd, BhaRecord& bha, std::string& error)
{
  try {
    if (FIke2::ReadBha(path, item, bha) <= 0.0f) {
      error = "item " + std::to_string(item) + " of " + path + " is no bulkhead arrangement";
      return false;
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  bool valid = false;
  BhaMethod::ComputeGeometry(bha, valid, bsd.MatIndexes[1],
                             [](const std::string& text, const Outils::Args& arguments) { MHyperShared::TraceMessage(text, arguments); });
  return true;
}
} // namespace

bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
  parsed = {};
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following word as the option's value and moves i past it, so the loop does not
    // read it again. The word is not examined: "--trace --full" makes "--full" the folder.
    const auto next = [&](std::string& value) {
      if (i + 1 >= args.size())
        return false;
      value = args[++i];
      return true;
    };
    std::string value;
    if (a == "/mil")
      parsed.Military = true;
    else if (a == "--no-plate")
      parsed.Plate = false;
    else if (a == "--no-stiff")
      parsed.Stiffeners = false;
    else if (a == "--renewal")
      parsed.Renewal = true;
    else if (a == "--full")
      parsed.Full = true;
    else if (a == "--vodu")
      parsed.Vodu = true;
    else if (a == "--bulkheads") {
      if (!next(value) || !parseList(value, parsed.Bulkheads)) {
        error = "--bulkheads takes bulkhead numbers separated by commas";
        return false;
      }
    } else if (a == "--loadcase") {
      if (!next(value) || !toInteger(value, parsed.LoadCase) || parsed.LoadCase < 0 || parsed.LoadCase > 5) {
        error = "--loadcase takes 0 (all cases), 1 to 4 (case a to d) or 5 (resonance)";
        return false;
      }
    } else if (a == "--asbuilt") {
      if (!next(value) || !toInteger(value, parsed.AsBuilt) || parsed.AsBuilt < 1) {
        error = "--asbuilt takes an item number";
        return false;
      }
    } else if (a == "--trace") {
      if (!next(value) || value.empty()) {
        error = "--trace takes a folder";
        return false;
      }
      parsed.TraceFolder = value;
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + a;
      return false;
    } else
      positional.push_back(a);
  }
  if (positional.size() != 2 || !toInteger(positional[1], parsed.Item) || parsed.Item < 1) {
    error = "a database and a bulkhead arrangement item number are needed";
    return false;
  }
  // Both or neither: 0 stands for no as-built item, which is why --asbuilt refuses numbers below
  // 1.
  if (parsed.Full != (parsed.AsBuilt != 0)) {
    error = "a full reassessment (--full) needs its as-built item (--asbuilt), and only it";
    return false;
  }
  parsed.Database = positional[0];
  return true;
}

int Execute(const Arguments& arguments, Run& run, std::string& error)
{
  SuiteProgram::state().MilitaryMode = arguments.Military;
  // Without a folder in the arguments, one set earlier in the program stays in force.
  if (!arguments.TraceFolder.empty()) {
    std::string folder = arguments.TraceFolder;
    if (folder.back() != '/')
      folder += '/';
    Septrule::FiBhaResult::SetTraceFolder(folder);
  }
  Septrule::CManagerGeneral::SetBulbFolder(arguments.BulbFolder);
  if (!Outils::FileExist(arguments.Database) || !FIke2::IsDatabaseFile(arguments.Database)) {
    error = "cannot open the database " + arguments.Database;
    return 1;
  }
  // Must exist before the arrangement is read, so that messages from its geometry are collected
  // with those of the calculation.
  Septrule::MessageRecorder recorder;
  try {
    FiBSD2000::ReadBsdFromDatabase(arguments.Database, run.Bsd);
  } catch (const std::exception& e) {
    error = e.what();
    return 1;
  }
  if (!readArrangement(arguments.Database, arguments.Item, run.Bsd, run.Bha, error))
    return 1;

  const int count = static_cast<int>(run.Bha.Bulkheads.size()) - 1;
  BhaRunOptions& options = run.Results.Run;
  // Indexed by bulkhead number with slot 0 unused. With no list every bulkhead starts chosen; with
  // 1,3 out of three the flags end as false, true, false, true.
  options.Chosen.assign(static_cast<std::size_t>(std::max(count, 0) + 1), arguments.Bulkheads.empty());
  if (!options.Chosen.empty())
    options.Chosen[0] = false;
  for (int b : arguments.Bulkheads) {
    if (b > count) {
      error = "the arrangement has no bulkhead " + std::to_string(b);
      return 1;
    }
    options.Chosen[static_cast<std::size_t>(b)] = true;
  }
  options.Compute = {};
  options.Compute[1] = arguments.Plate;
  options.Compute[2] = arguments.Stiffeners;
  options.Compute[3] = arguments.Renewal;
  options.LoadCase = static_cast<std::int16_t>(arguments.LoadCase);

  const bool survey = run.Bha.StateType == 3;
  if (!survey && (arguments.AsBuilt != 0 || arguments.Vodu)) {
    error = "--asbuilt, --full and --vodu are for an arrangement in the survey state (3)";
    return 1;
  }
  if (survey) {
    // As the run dialog runs a survey arrangement: a reassessment with the
    // replacement thicknesses.
    options.CalcMode = arguments.Vodu ? 3 : 2;
    // Overrides --renewal: a survey run computes the replacement thicknesses whether or not they
    // were asked for.
    options.Compute[3] = true;
    options.FullReassess = arguments.Full;
    if (arguments.Full) {
      if (!readArrangement(arguments.Database, arguments.AsBuilt, run.Bsd, run.AsBuilt, error))
        return 1;
      if (run.AsBuilt.StateType == 3) {
        error = "You must choose an as built bulkhead arrangement for full calculation";
        return 1;
      }
      std::string report;
      // A mismatch does not stop the run; its report is logged as a message and the calculation
      // goes on.
      if (!FIke2::CompareBha(run.Bha, run.AsBuilt, report))
        MHyperShared::TraceMessage(report);
    }
  } else {
    options.CalcMode = 1;
    options.FullReassess = false;
    // An arrangement outside the survey state serves as its own as-built one, since Compute takes
    // both.
    run.AsBuilt = run.Bha;
  }

  Septrule::CManagerGeneral::Compute(run.Bsd, run.Bha, run.Results, run.AsBuilt);
  run.Messages = recorder.messages();
  // Any recorded message turns the status into 2, though the results are complete enough to be
  // printed.
  return run.Messages.empty() ? 0 : 2;
}

} // namespace SeptruleRunner
