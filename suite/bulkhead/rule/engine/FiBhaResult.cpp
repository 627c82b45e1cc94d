#include "FiBhaResult.h"

#include "CRuleKernel.h"
#include "CodePage.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Vbrt.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Septrule::FiBhaResult {
namespace {

// One trace file over the program's life: how many blocks were asked of it,
// whether it has been started afresh, whether its failure has been reported
// in the present run.
struct TraceState
{
  int Count = 0;
  bool Begun = false;
  bool FailureReported = false;
};

TraceState& eppState()
{
  static TraceState state;
  return state;
}

TraceState& stiffenerState()
{
  static TraceState state;
  return state;
}

std::string& folderSetting()
{
  static std::string folder;
  return folder;
}

std::size_t traceIndex(int i)
{
  return static_cast<std::size_t>(i);
}

// Lines of text ending with CR LF, whose items may be placed at a column.
class TraceLines
{
public:
  TraceLines& operator<<(const std::string& text)
  {
    myLine += text;
    return *this;
  }
  // Blanks up to column n (1 the first character); a line already past it
  // is ended and the item goes to column n of the next one.
  TraceLines& column(int n)
  {
    const std::size_t wanted = n > 1 ? static_cast<std::size_t>(n - 1) : 0;
    if (myLine.size() > wanted)
      endLine();
    myLine.append(wanted - myLine.size(), ' ');
    return *this;
  }
  TraceLines& endLine()
  {
    myText += myLine;
    myText += "\r\n";
    myLine.clear();
    return *this;
  }
  // The lines ended so far.
  const std::string& text() const { return myText; }

private:
  std::string myText;
  std::string myLine;
};

std::string number(float value)
{
  const NearestRounding nearest;
  return Vbrt::printForm(value);
}

std::string number(int value)
{
  return Vbrt::printForm(static_cast<std::int32_t>(value));
}

std::string F(float value)
{
  const NearestRounding nearest;
  return Vbrt::format(value, "###0.000");
}

// The name and origin of load i of the bulkhead's list; empty beyond it.
std::string loadName(const std::vector<BhaLoadCase>& loadCases, int i)
{
  if (i < 1 || traceIndex(i) >= loadCases.size())
    return {};
  return CRuleKernel::LoadCaseName(loadCases[traceIndex(i)].Case, loadCases[traceIndex(i)].Variant);
}

std::string loadOrigin(const std::vector<BhaLoadCase>& loadCases, int i)
{
  if (i < 1 || traceIndex(i) >= loadCases.size())
    return {};
  return loadCases[traceIndex(i)].Label;
}

// Makes the missing folders of a path, each readable by its owner alone: the
// trace files show the user's calculation.
bool ensureFolder(const std::string& folder)
{
  struct stat info
  {
  };
  if (folder.empty() || ::stat(folder.c_str(), &info) == 0)
    return true;
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!part.empty() && ::stat(part.c_str(), &info) != 0 && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return false;
    if (slash == std::string::npos)
      break;
  }
  return true;
}

// The user's own folder under the temporary folder holds the files by
// default: other users share the temporary folder and could put a file or a
// link there under the files' fixed names.
std::string privateTraceFolder()
{
  return Outils::GetTempDir() + "VandrelHull-" + std::to_string(::getuid()) + "/";
}

// The folder is a real folder (not a link) of the user, open to nobody else;
// a folder of the user's that others may enter is closed to them first.
bool isPrivateFolder(const std::string& folder)
{
  struct stat info
  {
  };
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
    return false;
  return (info.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

// Appends a block to its file; the file's first block since the program
// started empties it and writes the date line before the block. A file that
// cannot be written loses the block, is reported once in the run, and stays
// unbegun so that a later block still starts it afresh.
void writeBlock(TraceState& state, const char* fileName, const TraceLines& block)
{
  ++state.Count;
  const std::string folder = TraceFolder();
  std::string path = folder;
  path += fileName;
  const bool begin = !state.Begun;
  std::string text;
  if (begin) {
    text = Outils::DateTimeLine();
    text += "\r\n";
  }
  text += block.text();
  // The files are read by Windows tools: their one non-ASCII character (the
  // degree sign) is written in the Windows code page.
  const std::string bytes = CodePage::fromUtf8Replacing(CodePage::Page::Windows1252, text);
  bool written = false;
  if (EnsureTraceFolder()) {
    std::ofstream out(path, std::ios::binary | (begin ? std::ios::trunc : std::ios::app));
    if (out)
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    written = static_cast<bool>(out);
  }
  if (!written) {
    if (!state.FailureReported)
      MHyperShared::TraceMessage("The trace file ¤ cannot be written; the calculation goes on without it.", {path});
    state.FailureReported = true;
    return;
  }
  state.Begun = true;
}

} // namespace

void WriteEppTrace(int bulkhead, int strake, int epp, const BhaEppResult& result, float shorterSide, float longerSide,
                   const std::vector<BhaLoadCase>& loadCases)
{
  TraceLines lines;
  lines.endLine();
  lines << "Bulkhead :" << number(bulkhead) << "\tStrake :" << number(strake) << "\tE.P.P. :" << number(epp) << "\tSpac :" << F(shorterSide)
        << "\tSpan :" << number(longerSide);
  lines.endLine();
  if (result.NbLoads > 0) {
    lines.column(1) << "Ps";
    lines.column(12) << "Pw";
    lines.column(24) << "Type";
    lines.column(36) << "NCase";
    lines.column(48) << "TWLoad";
    lines.endLine();
    for (int i = 1; i <= result.NbLoads && traceIndex(i) < result.Loads.size(); ++i) {
      const BhaEppLoad& load = result.Loads[traceIndex(i)];
      lines.column(1) << F(load.Ps);
      lines.column(12) << F(load.Pw);
      lines.column(24) << loadOrigin(loadCases, i);
      lines.column(36) << loadName(loadCases, i);
      lines.column(48) << F(load.TReq);
      lines.endLine();
    }
  }
  lines.endLine();
  writeBlock(eppState(), EppTraceName, lines);
}

void WriteStiffenerTrace(int bulkhead, int stiffener, const BhaStiffenerResult& result, const std::vector<BhaLoadCase>& loadCases)
{
  TraceLines lines;
  for (int j = 1; j <= result.NbSpan && traceIndex(j) < result.Spans.size(); ++j) {
    const BhaSpanResult& span = result.Spans[traceIndex(j)];
    lines.endLine();
    lines << "Bulkhead :" << number(bulkhead) << "\tStiff :" << number(stiffener) << "Span n\u00b0 : " << number(j)
          << " spac = " << number(span.Spacing) << " span = " << number(span.Span);
    lines.endLine();
    // A single load is shown by the results window; the table starts at two.
    if (result.NbLoads > 1) {
      lines.column(1) << "Ps";
      lines.column(12) << "Pw";
      lines.column(24) << "Type";
      lines.column(36) << "NCase";
      lines.column(48) << "WLoad";
      lines.column(60) << "ALoad";
      lines.endLine();
      for (int i = 1; i <= result.NbLoads; ++i) {
        const BhaSpanLoad load = traceIndex(i) < span.Loads.size() ? span.Loads[traceIndex(i)] : BhaSpanLoad{};
        const float w = load.GovW >= 1 && load.GovW <= 3 ? load.WReq[traceIndex(load.GovW)] : 0.0f;
        const float a = load.GovA >= 1 && load.GovA <= 2 ? load.AReq[traceIndex(load.GovA)] : 0.0f;
        lines.column(1) << F(load.Point[1].Ps);
        lines.column(12) << F(load.Point[1].Pw);
        lines.column(24) << loadOrigin(loadCases, i);
        lines.column(36) << loadName(loadCases, i);
        lines.column(48) << F(w);
        lines.column(60) << F(a);
        lines.endLine();
      }
    }
    lines.endLine();
  }
  writeBlock(stiffenerState(), StiffenerTraceName, lines);
}

std::string TraceFolder()
{
  const std::string& folder = folderSetting();
  if (folder.empty())
    return privateTraceFolder();
  if (folder.back() == '/')
    return folder;
  std::string withSlash = folder;
  withSlash += '/';
  return withSlash;
}

bool EnsureTraceFolder()
{
  const std::string folder = TraceFolder();
  const std::string bareFolder = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
  return ensureFolder(bareFolder) && (!folderSetting().empty() || isPrivateFolder(bareFolder));
}

void SetTraceFolder(const std::string& folder)
{
  folderSetting() = folder;
}

void BeginTraceRun()
{
  eppState().FailureReported = false;
  stiffenerState().FailureReported = false;
}

void ResetTraceCounters()
{
  eppState() = TraceState{};
  stiffenerState() = TraceState{};
}

} // namespace Septrule::FiBhaResult
