/*
 * Holds one record of a main window's status line, hint and message list, and calls a single
 * change handler once new values are in it. Message functions first turn a catalogue number or a
 * text into its final wording, then pass it to the message list, the hint or, with
 * StatusLineMessages set, the check that colours the status line. FillModelList borrows the same
 * status line while it reads a database. Beside this shared state stand functions that place
 * docked windows, word profiles and find spans from their arguments and the catalogue texts.
 */
#include "MHyperShared.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "SuiteProgram.h"
#include "TextException.h"
#include "Vbrt.h"
#include "WinSysColors.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
MHyperShared::MainWindowLines freshMainWindow()
{
  MHyperShared::MainWindowLines fresh;
  // The struct's own default colour is 0. With the button-text colour set here, the first
  // SetStatusText does not take a fresh window for a recoloured one.
  fresh.StatusColour = WinSysColors::GetSysColor(WinSysColors::ButtonText);
  return fresh;
}

MHyperShared::MainWindowLines& lines()
{
  // Built on first use, so it does not depend on the order in which static objects of different
  // files are initialised.
  static MHyperShared::MainWindowLines theLines = freshMainWindow();
  return theLines;
}

std::function<void()>& changeHandler()
{
  static std::function<void()> handler;
  return handler;
}

void changed()
{
  if (changeHandler())
    changeHandler()();
}

// A program with windows paints the new text before the calling step goes
// on; without an application there is nothing to run.
void runPendingEvents()
{
  if (QCoreApplication::instance())
    QCoreApplication::processEvents();
}

// The text of a message given as a text: the catalogue text when it reads as
// a number, otherwise the text itself.
std::string messageText(const std::string& message)
{
  const std::optional<std::int32_t> number = DLL_GrKesp::TextNumber(message);
  return number ? DLL_GrKesp::GetResString(*number) : message;
}

void setHint(const std::string& text)
{
  if (lines().Hint == text)
    return;
  lines().Hint = text;
  changed();
}
} // namespace

// The reference is to the live record: later calls change what it shows, and a line of Messages
// may move or go when another is added. Copy a text that has to last.
const MHyperShared::MainWindowLines& MHyperShared::mainWindow()
{
  return lines();
}

void MHyperShared::SetStatusSwitch(bool on)
{
  if (lines().StatusSwitch == on)
    return;
  lines().StatusSwitch = on;
  changed();
}

// One handler at a time: a new one replaces the old, and an empty function ends the notices.
// Whatever the handler refers to must live until it is replaced.
void MHyperShared::SetChangeHandler(std::function<void()> handler)
{
  changeHandler() = std::move(handler);
}

void MHyperShared::ResetMainWindow()
{
  lines() = freshMainWindow();
  changed();
}

void MHyperShared::SetStatusText(const std::string& text)
{
  MainWindowLines& window = lines();
  const std::uint32_t normal = WinSysColors::GetSysColor(WinSysColors::ButtonText);
  // The colour goes back to normal even while the switch is off or the text is not shown again, so
  // this flag makes sure that the handler still hears of it on the early return.
  const bool recoloured = window.StatusColour != normal;
  window.StatusColour = normal;
  // Compared with the text itself, not with what is shown: the same text
  // again is shown again (and painted), the empty text only once.
  if (!window.StatusSwitch || window.Status == text) {
    if (recoloured)
      changed();
    return;
  }
  std::string shown = text;
  if (!shown.empty())
    shown += "...";
  window.Status = shown;
  changed();
  // Comes after changed(), since the handler must have passed the new text on before there is
  // anything to paint. Running events can also start other event handlers before this call
  // returns.
  runPendingEvents();
}

void MHyperShared::ShowStatusText(const std::string& text)
{
  SetStatusText(text);
}

void MHyperShared::FlagStatusLine(const std::string& text)
{
  MainWindowLines& window = lines();
  // Status keeps the "..." that SetStatusText adds, so a line showing "Reading..." is flagged by
  // the text "Reading" but not by "Reading...". A line already flagged is left alone, which spares
  // the handler a call.
  if (window.Status == text || window.StatusColour == FlaggedStatusColour)
    return;
  window.StatusColour = FlaggedStatusColour;
  changed();
}

void MHyperShared::TraceMessage(int number, const Outils::Args& arguments)
{
  if (SuiteProgram::state().StatusLineMessages) {
    // 0 empties a message list; without one there is nothing to do.
    if (number != 0)
      FlagStatusLine(Outils::FormatMessage(DLL_GrKesp::GetResString(number), arguments));
    return;
  }
  if (number == 0) {
    lines().Messages.clear();
    lines().SelectedMessage = -1;
    changed();
    return;
  }
  AddMessageLine(Outils::FormatMessage(DLL_GrKesp::GetResString(number), arguments));
}

void MHyperShared::TraceMessage(const std::string& message, const Outils::Args& arguments)
{
  // A text that reads as 0 thus reaches the number overload too and clears the list, just as the
  // number does.
  if (const std::optional<std::int32_t> number = DLL_GrKesp::TextNumber(message)) {
    TraceMessage(*number, arguments);
    return;
  }
  if (SuiteProgram::state().StatusLineMessages) {
    FlagStatusLine(Outils::FormatMessage(message, arguments));
    return;
  }
  AddMessageLine(Outils::FormatMessage(message, arguments));
}

void MHyperShared::AddMessageLine(const std::string& text)
{
  std::string line = text;
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::vector<std::string>& messages = lines().Messages;
  messages.push_back(std::move(line));
  // Lines come in one at a time, so dropping one is enough: the 41st line makes the first go, 40
  // remain and the selection becomes index 39.
  if (messages.size() > MaxMessageLines)
    messages.erase(messages.begin());
  lines().SelectedMessage = static_cast<int>(messages.size()) - 1;
  changed();
}

void MHyperShared::ShowHint(int number, const Outils::Args& arguments)
{
  setHint(number == 0 ? std::string() : Outils::FormatMessage(DLL_GrKesp::GetResString(number), arguments));
}

void MHyperShared::ShowHint(const std::string& message, const Outils::Args& arguments)
{
  // Zero is caught before messageText, which would otherwise look up catalogue text 0 instead of
  // clearing the hint.
  const std::optional<std::int32_t> number = DLL_GrKesp::TextNumber(message);
  if (number && *number == 0) {
    setHint("");
    return;
  }
  setHint(Outils::FormatMessage(messageText(message), arguments));
}

void MHyperShared::CloseSplashAndWarn(const std::string& text)
{
  SuiteProgram::state().SplashShown = false;
  Outils::MsgWarning(text);
}

std::string MHyperShared::FormatValue(float value)
{
  return Vbrt::format(value, DLL_GrKesp::GetResString(801));
}

// --- The items of a database ---------------------------------------------------

std::vector<MHyperShared::ModelListEntry> MHyperShared::FillModelList(const std::string& databasePath, int kindFilter)
{
  DLL_GrKesp::ShowStatusRes(621, {databasePath});
  DatabaseItemList items;
  const int count = FIke2::ListItems(databasePath, items);
  std::vector<ModelListEntry> entries;
  // Items count from 1, and index 0 of Kinds and Names is not read. Where a list is shorter than
  // the count, the item is taken as a section or gets an empty name instead of being read past the
  // end.
  for (int i = 1; i <= count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const int kind = at < items.Kinds.size() ? items.Kinds[at] : ItemSection;
    if (kindFilter != AllItems && kind != kindFilter)
      continue;
    std::string text = at < items.Names.size() ? items.Names[at] : std::string();
    if (kindFilter == AllItems && kind == ItemBha)
      text += " (bulkhead)";
    else if (kindFilter == AllItems && kind == ItemDaririv)
      text += " (torsion)";
    // The database number is kept, not the place in the result: with kinds 0, 1, 0 and the filter
    // 0, the two entries carry the items 1 and 3.
    entries.push_back({std::move(text), i});
  }
  SetStatusText("");
  return entries;
}

// --- Docked windows ------------------------------------------------------------

MHyperShared::FormBounds MHyperShared::PositionForm(const FormBounds& form, const std::string& formTag, bool atRight, int clientWidth,
                                                    int clientHeight, const FormBounds& panelChooser)
{
  FormBounds placed = form;
  placed.Left = atRight ? clientWidth - form.Width : panelChooser.Left;
  // With a client height of 600 and a chooser 150 high, the tag "2" gives top 150 and height 450,
  // while the tag "0" gives top 0 and height 600. Height is worked out from Top, so Top has to be
  // set first.
  placed.Top = Vbrt::val(formTag) == 0.0 ? 0 : panelChooser.Height;
  placed.Height = clientHeight - placed.Top;
  return placed;
}

// --- Profiles and spans --------------------------------------------------------

std::string MHyperShared::ProfileToText(const ScantlingRecord& scantling, const BsdRecord& bsd, bool dashSeparator, bool wholeNumbers,
                                        bool withoutLetter)
{
  // The lambda may hold bsd by reference because the other overload calls it only before returning
  // and does not store it.
  return ProfileToText(
      scantling, [&bsd](int n) { return FiBSD2000::GetMaterialName(n, bsd); }, dashSeparator, wholeNumbers, withoutLetter);
}

std::string MHyperShared::ProfileToText(const ScantlingRecord& scantling, const MaterialNameLookup& materialName, bool dashSeparator,
                                        bool wholeNumbers, bool withoutLetter)
{
  if (scantling.Type == PlateScantling) {
    // A plate line holds its material number and thickness in the first two
    // dimensions.
    const int material = static_cast<int>(scantling.hweb);
    // Only a plate with a material other than 0 calls the lookup, so an empty materialName throws
    // here but does no harm for the other types.
    std::string text = material == 0 ? std::string("(def)") : materialName(material);
    text += scantling.tweb == -1.0f ? std::string(" (pan)") : Vbrt::format(scantling.tweb, " ###");
    return text;
  }
  if (scantling.Type == 0 || scantling.Type == 5) {
    std::string text = " ";
    text += ProfileTypeName(scantling.Type);
    return text;
  }
  const std::string separator = dashSeparator ? "-" : " ";
  const char* const f = wholeNumbers ? "#0" : "###0.0#";
  const auto pair = [f](float first, float second) {
    std::string text = Vbrt::format(first, f);
    text += "\u00D7";
    text += Vbrt::format(second, f);
    return text;
  };
  std::string text;
  if (!withoutLetter) {
    // The index is the profile type, and the test for 1 to 4 keeps it inside the table. Type 6
    // gets its letter without a separator, as in "P200.0×10.0"; any other type that comes this far
    // starts directly with its dimensions.
    static constexpr const char* Letters[] = {"", "F", "B", "A", "T"};
    if (scantling.Type >= 1 && scantling.Type <= 4) {
      text = Letters[scantling.Type];
      text += separator;
    } else if (scantling.Type == 6) {
      text = "P";
    }
  }
  text += pair(scantling.hweb, scantling.tweb);
  if (scantling.Type == 3 || scantling.Type == 4) {
    text += separator;
    text += pair(scantling.hflan, scantling.tflan);
  }
  return text;
}

bool MHyperShared::ProfileHasFlange(std::int32_t type)
{
  return type == 3 || type == 4 || type == 20;
}

std::string MHyperShared::ProfileTypeName(std::int32_t type)
{
  switch (type) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4:
    // The first five names are consecutive catalogue texts, so type 3 reads text 284; the other
    // types have numbers of their own.
    return DLL_GrKesp::GetResString(281 + type);
  case 5:
    return DLL_GrKesp::GetResString(298);
  case 6:
    return DLL_GrKesp::GetResString(380);
  case 20:
    return DLL_GrKesp::GetResString(299);
  default:
    return DLL_GrKesp::GetResString(125);
  }
}

namespace {
const PanelRecord& spanPanel(const SectionRecord& section, std::int16_t i)
{
  // Panels is indexed from 1, so i is used as it stands. Both NPanels and the real size of the
  // vector are checked, because either may be the smaller.
  require(i >= 1 && i <= section.NPanels && static_cast<std::size_t>(i) < section.Panels.size(),
          "The span is asked of a panel the section does not have");
  return section.Panels[static_cast<std::size_t>(i)];
}

// The first special span zone of panel i that passes `has` and holds s.
const SpecialSpanRecord* spanZoneAt(const SectionRecord& section, std::int16_t i, float s, bool (*has)(const SpecialSpanRecord&))
{
  const PanelRecord& panel = spanPanel(section, i);
  // Zones also count from 1. A negative NSpan is raised to 0 before the cast, which would make it
  // huge, and an empty vector is treated apart because size() - 1 would wrap round. With NSpan 3
  // and a vector of 3 elements, zones 1 and 2 are searched.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(panel.NSpan, 0)),
                                                  panel.Spans.empty() ? 0 : panel.Spans.size() - 1);
  for (std::size_t k = 1; k <= count; ++k) {
    const SpecialSpanRecord& zone = panel.Spans[k];
    // The order of the zones matters: where two overlap, the lower index wins. The cheap test for
    // a span comes first, so zones without one never reach the position test.
    if (has(zone) && MCompute::IsInZone(section.Panels, i, s, zone, section.Tolerance))
      return &zone;
  }
  return nullptr;
}
} // namespace

float MHyperShared::GetSpanAt(const SectionRecord& section, std::int16_t i, float s)
{
  const SpecialSpanRecord* zone = spanZoneAt(section, i, s, [](const SpecialSpanRecord& z) { return z.SpanS != 0.0f || z.SpanL != 0.0f; });
  if (!zone)
    return spanPanel(section, i).SpanS;
  // A zone with SpanS 2.4 and SpanL 3.0 gives 3.0; with SpanL 0 it gives 2.4.
  return Outils::IsZero(zone->SpanL) ? zone->SpanS : zone->SpanL;
}

float MHyperShared::GetSpanOffsetAt(const SectionRecord& section, std::int16_t i, float s, float reference)
{
  // Stricter than the test in GetSpanAt: a zone that has only a SpanL is passed over, and a later
  // zone or the panel supplies the SpanS. A SpanS of 3.0 against a reference of 2.5 gives 0.5.
  const SpecialSpanRecord* zone = spanZoneAt(section, i, s, [](const SpecialSpanRecord& z) { return z.SpanS != 0.0f; });
  return (zone ? zone->SpanS : spanPanel(section, i).SpanS) - reference;
}

std::string MHyperShared::ShipStateText(std::int32_t state)
{
  // States 1 to 3 read the texts 158 to 160.
  return DLL_GrKesp::GetResString(state >= 1 && state <= 3 ? 157 + state : 125);
}

std::string MHyperShared::SymmetryText(std::int32_t symmetry)
{
  return DLL_GrKesp::GetResString(symmetry >= 0 && symmetry <= 2 ? 325 + symmetry : 125);
}
