/*
 * Turns the results of a run into indented text and collects the messages logged meanwhile. Print
 * walks the bulkheads and, for each chosen one, calls the section writers for the parts the run
 * computed; these go down from strakes to panels to loads, and from stiffeners to spans to loads.
 * Decimal values pass through Number, and load names come from the bulkhead's load case list by
 * the load's index, so both lists must keep the same order. The result lists are read from index
 * 1. MessageRecorder stands apart: it compares the message list with its last copy at each change
 * and keeps the lines that are new.
 */
#include "BhaResultSummary.h"

#include "CRuleKernel.h"
#include "MHyperShared.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>

namespace Septrule {
namespace {
using BhaResultSummary::Number;

std::string summaryYesNo(bool value)
{
  return value ? "yes" : "no";
}

// Both ends are included, so first 1 and last 3 on a 1-based array give three values such as
// "1.00/2.00/3.00". The caller must keep the range inside the array.
template <class T> std::string summaryList(const T& values, int first, int last, int decimals)
{
  std::string text;
  for (int i = first; i <= last; ++i) {
    if (i > first)
      text += '/';
    text += Number(values[static_cast<std::size_t>(i)], decimals);
  }
  return text;
}

// "a FLOOD 1": the load case and its variant, then the origin of the pressure.
std::string summaryLoadName(const std::vector<BhaLoadCase>& cases, int load)
{
  // Load cases count from 1, so a list of size 5 holds loads 1 to 4. Load 0 and numbers past the
  // end get the placeholder instead of a read outside the list.
  if (load < 1 || static_cast<std::size_t>(load) >= cases.size())
    return "(no load case)";
  const BhaLoadCase& c = cases[static_cast<std::size_t>(load)];
  std::string name = CRuleKernel::LoadCaseName(c.Case, c.Variant);
  // A case without a label is named by its case and variant alone, with no trailing blank.
  if (!c.Label.empty())
    name += " " + c.Label;
  return name;
}

std::string summaryBulkheadTitle(const BhaRecord& bha, int b)
{
  std::string title = "Bulkhead " + std::to_string(b);
  // The title takes its name from the arrangement but its number from the results; if the
  // arrangement has fewer bulkheads, the number stands alone.
  if (static_cast<std::size_t>(b) < bha.Bulkheads.size())
    title += " \"" + bha.Bulkheads[static_cast<std::size_t>(b)].Name + "\"";
  return title;
}

void summaryEpp(std::ostream& out, int e, const BhaEppResult& epp, const std::vector<BhaLoadCase>& cases)
{
  out << "    EPP " << e << ": cell (" << epp.CellY << ", " << epp.CellZ << "), corrosion fore " << Number(epp.CorrFore, 2) << " aft "
      << Number(epp.CorrAft, 2) << ", TMini " << Number(epp.TMini, 3) << " (round " << Number(epp.TMiniRound, 2) << ", ratio "
      << Number(epp.TMiniRatio, 3) << "), TLoad " << Number(epp.TLoad, 3) << " (round " << Number(epp.TLoadRound, 2) << ", ratio "
      << Number(epp.TLoadRatio, 3) << ", load " << epp.GovLoad << "), TReq " << Number(epp.TReq, 3)
      << "\n";
  // Load l of the panel is named by entry l of the bulkhead's load cases. Should the panel hold
  // more loads than there are cases, its values are still written, under the placeholder name.
  for (std::size_t l = 1; l < epp.Loads.size(); ++l) {
    const BhaEppLoad& load = epp.Loads[l];
    out << "      load " << l << " " << summaryLoadName(cases, static_cast<int>(l)) << ": Ps " << Number(load.Ps, 3) << ", Pw "
        << Number(load.Pw, 3) << ", TReq " << Number(load.TReq, 3) << "\n";
  }
}

void summaryStrakes(std::ostream& out, const BhaBulkheadResult& result)
{
  out << "  Strakes (mm)\n";
  // s runs through all strakes of the bulkhead, while the band and strake number printed beside it
  // say where the strake lies. The renewal section uses the same s, so its lines can be matched
  // with these.
  for (std::size_t s = 1; s < result.Strakes.size(); ++s) {
    const BhaStrakeResult& strake = result.Strakes[s];
    out << "  strake " << s << " (band " << strake.Band << ", strake " << strake.StrakeNo << "): Done " << summaryYesNo(strake.Done)
        << ", CorrMax " << Number(strake.CorrMax, 2) << ", TReq " << Number(strake.TReq, 3) << " (gross " << Number(strake.TReqGross, 3)
        << ", round " << Number(strake.TReqRound, 2) << ", ratio " << Number(strake.TReqRatio, 3) << "), TMini " << Number(strake.TMini, 3)
        << " (round " << Number(strake.TMiniRound, 2) << ", ratio " << Number(strake.TMiniRatio, 3) << "), TLoad "
        << Number(strake.TLoad, 3) << " (round " << Number(strake.TLoadRound, 2) << ", ratio " << Number(strake.TLoadRatio, 3)
        << "), GovEpp " << strake.GovEpp << "\n";
    // The panel's index is the number that GovEpp in the line above refers to.
    for (std::size_t e = 1; e < strake.Epp.size(); ++e)
      summaryEpp(out, static_cast<int>(e), strake.Epp[e], result.LoadCases);
  }
}

// Writes the span's governing values first, then one line per load with the values at its points.
// The load and point named after WReq and AReq can be looked up in those lines.
void summarySpan(std::ostream& out, int k, const BhaSpanResult& span, const std::vector<BhaLoadCase>& cases)
{
  out << "    span " << k << ": Span " << Number(span.Span, 3) << " m, Spacing " << Number(span.Spacing, 3) << " m, strake (band "
      << span.Band << ", strake " << span.StrakeNo << "), Corr " << Number(span.Corr, 2) << ", WNet " << summaryList(span.WNet, 1, 3, 2)
      << ", WReq " << Number(span.WReq, 2) << " (load " << span.GovWLoad << ", point " << span.GovWPoint << "), WRatio "
      << Number(span.WRatio, 3) << ", ANet " << Number(span.ANet, 2) << ", AReq " << Number(span.AReq, 2) << " (load " << span.GovALoad
      << ", point " << span.GovAPoint << "), ARatio " << Number(span.ARatio, 3) << "\n";
  for (std::size_t l = 1; l < span.Loads.size(); ++l) {
    const BhaSpanLoad& load = span.Loads[l];
    std::string moments, pressures;
    // Builds both texts in one pass over the three points. Moments are joined by '/', but since
    // each pressure is already a Ps/Pw pair, the pairs are set apart by blanks: "10.000/2.000
    // 12.000/3.000 14.000/4.000".
    for (int p = 1; p <= 3; ++p) {
      const BhaSpanPointLoad& point = load.Point[static_cast<std::size_t>(p)];
      moments += (p > 1 ? "/" : "") + Number(point.Moment, 3);
      pressures += (p > 1 ? " " : "") + Number(point.Ps, 3) + "/" + Number(point.Pw, 3);
    }
    // Shear and AReq are written for points 1 and 2 only, moments and WReq for all three.
    out << "      load " << l << " " << summaryLoadName(cases, static_cast<int>(l)) << ": Ps/Pw " << pressures << ", M " << moments
        << ", shear " << Number(load.Point[1].Shear, 3) << "/" << Number(load.Point[2].Shear, 3) << ", WReq "
        << summaryList(load.WReq, 1, 3, 2) << ", AReq " << summaryList(load.AReq, 1, 2, 2) << "\n";
  }
}

void summaryStiffeners(std::ostream& out, const BhaBulkheadResult& result)
{
  out << "  Ordinary stiffeners (m, mm, cm3, cm2, kN/m2, kN.m, kN)\n";
  for (std::size_t i = 1; i < result.Stiffeners.size(); ++i) {
    const BhaStiffenerResult& stiffener = result.Stiffeners[i];
    out << "  stiffener " << i << ": NotCalc " << stiffener.NotCalc << ", " << (stiffener.MultiSpan ? "continuous" : "single span") << ", "
        << stiffener.NbSpan << " span(s)\n";
    for (std::size_t k = 1; k < stiffener.Spans.size(); ++k)
      summarySpan(out, static_cast<int>(k), stiffener.Spans[k], result.LoadCases);
  }
}

// Goes through strakes and stiffeners a second time on its own, so the renewal values appear even
// if the plating or stiffener sections were not asked for.
void summaryRenewal(std::ostream& out, const BhaBulkheadResult& result)
{
  out << "  Renewal (mm, cm3)\n";
  for (std::size_t s = 1; s < result.Strakes.size(); ++s) {
    const BhaStrakeResult& strake = result.Strakes[s];
    out << "  strake " << s << ": TRenMini " << Number(strake.TRenMini, 3) << ", TRenLoad " << Number(strake.TRenLoad, 3) << ", TRen "
        << Number(strake.TRen, 3) << ", TRenGross " << Number(strake.TRenGross, 3) << "\n";
  }
  for (std::size_t i = 1; i < result.Stiffeners.size(); ++i)
    for (std::size_t k = 1; k < result.Stiffeners[i].Spans.size(); ++k) {
      const BhaSpanResult& span = result.Stiffeners[i].Spans[k];
      // Web and flange each read as-built, rule and final renewal thickness, then the ratio; keep
      // this order, as the line itself does not name the three.
      out << "  stiffener " << i << " span " << k << ": web " << Number(span.TwRenAsBuilt, 2) << "/" << Number(span.TwRenRule, 2) << "/"
          << Number(span.TwRen, 2) << " ratio " << Number(span.TwRenRatio, 3) << ", flange " << Number(span.TfRenAsBuilt, 2) << "/"
          << Number(span.TfRenRule, 2) << "/" << Number(span.TfRen, 2) << " ratio " << Number(span.TfRenRatio, 3) << ", WRen "
          << Number(span.WRen, 2) << ", WRenGross " << Number(span.WRenGross, 2) << "\n";
    }
}
} // namespace

std::string BhaResultSummary::Number(double value, int decimals)
{
  // A NaN fails the comparison with 1e9 and would go to the fixed format, where its sign or
  // spelling could vary.
  if (std::isnan(value))
    return "nan";
  char buffer[64];
  // Fixed notation would write a value like 1e38 with dozens of digits; it reads 1.000e+38
  // instead. Infinite values also take this branch and come out as "inf" or "-inf".
  const bool huge = std::fabs(value) >= 1e9;
  // std::to_chars ignores locales. Below 1e9 a value with 3 decimals needs at most 15 characters
  // with its sign, so the buffer is ample for the 2 or 3 decimals used here.
  const auto written = huge ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3)
                            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // to_chars writes no closing zero, so the text is bounded by the returned pointer. For -0.0004
  // with 3 decimals it is "-0.000", which the next step shortens to "0.000"; "-0.001" keeps its
  // sign because of the 1.
  std::string text(buffer, written.ptr);
  // A value that rounds to zero reads without its sign.
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);
  return text;
}

void BhaResultSummary::Print(std::ostream& out, const BhaRecord& bha, const BhaResults& results, const std::vector<std::string>& messages)
{
  // Counts and numbers without the user's separators, whatever the stream
  // was given; its own locale is put back at the end.
  const std::locale callers = out.imbue(std::locale::classic());
  // The options come from the results, so the heading and the choice of sections describe the run
  // that produced them.
  const BhaRunOptions& run = results.Run;
  out << "Bulkhead arrangement \"" << bha.Name << "\"\n";
  out << "Run: plating " << summaryYesNo(run.Compute[1]) << ", ordinary stiffeners " << summaryYesNo(run.Compute[2]) << ", renewal "
      << summaryYesNo(run.Compute[3]) << ", load cases " << (run.LoadCase == 0 ? std::string("all") : std::to_string(run.LoadCase))
      << ", calculation mode " << run.CalcMode << (run.CalcMode != 1 ? (run.FullReassess ? " (full)" : " (partial)") : "")
      << ", safety factors of a " << (run.PsfKind == 1 ? "long" : "short") << " ship\n";
  for (std::size_t b = 1; b < results.Bulkheads.size(); ++b) {
    out << "\n" << summaryBulkheadTitle(bha, static_cast<int>(b));
    // A bulkhead left out of the run keeps its title, so the numbering in the text has no holes.
    if (!run.chosen(static_cast<int>(b))) {
      out << ": not chosen\n";
      continue;
    }
    out << "\n";
    const BhaBulkheadResult& result = results.Bulkheads[b];
    if (run.Compute[1])
      summaryStrakes(out, result);
    if (run.Compute[2])
      summaryStiffeners(out, result);
    if (run.Compute[3])
      summaryRenewal(out, result);
  }
  out << "\nMessages: " << messages.size() << "\n";
  for (const std::string& message : messages)
    out << "  " << message << "\n";
  out.imbue(callers);
}

} // namespace Septrule

namespace Septrule {

// Takes its copy of the list before setting the handler, so lines already there are not recorded
// as new. The status is not copied: one already on show is reported at the first change of any
// kind.
MessageRecorder::MessageRecorder()
{
  mySeen = MHyperShared::mainWindow().Messages;
  MHyperShared::SetChangeHandler([this] { changed(); });
}

// The handler holds a pointer to this object and must not outlive it.
MessageRecorder::~MessageRecorder()
{
  MHyperShared::SetChangeHandler(nullptr);
}

// Runs on every change of the window's lines without being told which one, so it works out by
// comparison whether the status, the messages or both are new.
void MessageRecorder::changed()
{
  const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
  if (lines.Status != myStatus) {
    // Stored before the observer is called, so a change the observer itself sets off does not
    // report the same text again.
    myStatus = lines.Status;
    if (myStatusObserver)
      myStatusObserver(myStatus);
  }
  const std::vector<std::string>& now = lines.Messages;
  if (now == mySeen)
    return;
  // Each change adds one line at the end (the oldest may have gone) or
  // clears the list: what is new is the tail past the old lines' overlap.
  std::size_t kept = 0;
  // Tries the longest overlap first. With A B C seen and B C D now, dropping 0 fails, dropping 1
  // matches B C, and only D is new. After a clear nothing matches until the overlap is 0, which
  // always succeeds, so every line present counts as new.
  for (std::size_t dropped = 0; dropped <= mySeen.size(); ++dropped) {
    const std::size_t overlap = mySeen.size() - dropped;
    // The size test comes first because std::equal would otherwise read past the end of a list
    // that has become shorter.
    if (overlap <= now.size() && std::equal(mySeen.begin() + static_cast<std::ptrdiff_t>(dropped), mySeen.end(), now.begin())) {
      kept = overlap;
      break;
    }
  }
  // Recorded messages are only ever added to, so a cleared window list does not empty them.
  myMessages.insert(myMessages.end(), now.begin() + static_cast<std::ptrdiff_t>(kept), now.end());
  mySeen = now;
}

} // namespace Septrule
