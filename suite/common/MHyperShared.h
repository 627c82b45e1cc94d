#pragma once
// The status line, hint line and message list of a suite program's main
// window, as the shared modules use them, and the small shared procedures
// of the main-window code: the list of a database's items, the place of a
// docked window, the default number format, the short text of a scantling
// and the span at a position of a panel. The texts are kept here; a program
// with windows shows them (it is told of each change).

#include "OutilsArgs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BsdRecord;
struct ScantlingRecord;
struct SectionRecord;

namespace MHyperShared {
// The message list keeps the newest lines only.
inline constexpr std::size_t MaxMessageLines = 40;

struct MainWindowLines
{
  std::string Status; // the status line, as shown
  // The status line's switch: status texts are shown only while it is set.
  bool StatusSwitch = true;
  std::uint32_t StatusColour = 0;    // the status line's text colour
  std::string Hint;                  // the hint line (the object under the mouse)
  std::vector<std::string> Messages; // the message list, oldest first
  int SelectedMessage = -1;          // the selected line of the list, -1 for none
};

const MainWindowLines& mainWindow();
// The switch of the status line (a program turns it off while status texts
// must not be shown).
void SetStatusSwitch(bool on);
// Called after each change of the status line, the hint or the message list.
void SetChangeHandler(std::function<void()> handler);
// Back to an empty status line, hint and message list, the switch on and the
// status line in the button-text colour (a new program, a test).
void ResetMainWindow();

// The status line in the button-text colour; then, while the switch is on
// and the line does not already read `text` itself, the text followed by
// "..." (nothing for the empty text), and the pending events run so that it
// is painted while the calling step goes on.
void SetStatusText(const std::string& text);
// The same as SetStatusText.
void ShowStatusText(const std::string& text);
// The status line turns red when it does not read `text` already; its text
// stays. A program without a message list (the shell) is told of its
// messages so.
void FlagStatusLine(const std::string& text);
// The colour of a flagged status line.
inline constexpr std::uint32_t FlaggedStatusColour = 0x0000FFu; // red, as 0x00BBGGRR

// The message, a catalogue number or a text (a text that reads as a number
// is the catalogue number), its "¤" places filled from the arguments, added
// to the message list; the number 0 clears the list. A program without a
// message list (SuiteProgram's StatusLineMessages) flags its status line
// with the text instead.
void TraceMessage(int number, const Outils::Args& arguments = {});
void TraceMessage(const std::string& message, const Outils::Args& arguments = {});
// One line at the end of the message list, its carriage returns made blanks,
// and selected; the oldest line goes when the list would hold more than
// MaxMessageLines.
void AddMessageLine(const std::string& text);
// As TraceMessage, for the hint line; the number 0 clears it.
void ShowHint(int number, const Outils::Args& arguments = {});
void ShowHint(const std::string& message, const Outils::Args& arguments = {});
// The splash form taken away, then the text in a warning box.
void CloseSplashAndWarn(const std::string& text);

// The value through the number format of text 801 ("###0.0##").
std::string FormatValue(float value);

// --- The items of a database ---------------------------------------------------

// Item kinds of a database as a list filter: every item, or one kind
// (0 sections, 1 bulkhead arrangements, 2 torsion models).
inline constexpr int AllItems = -1;

struct ModelListEntry
{
  std::string Text;
  int Item = 0; // the item's number in the database
};

// The database's items of the kind (every kind for AllItems, bulkhead
// arrangements then marked " (bulkhead)" and torsion models " (torsion)"),
// in file order, each with its item number; the status line tells of the
// reading and is cleared after it.
std::vector<ModelListEntry> FillModelList(const std::string& databasePath, int kindFilter);

// --- Docked windows ------------------------------------------------------------

struct FormBounds
{
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const FormBounds&) const = default;
};

// Where a result or option window docks in the main window's client area
// (clientWidth by clientHeight): against the right side when atRight,
// otherwise at the panel chooser's left edge; at the top when its tag reads
// as the number 0 (an empty tag does), otherwise under the panel chooser;
// down to the bottom of the client area. Its width stays.
FormBounds PositionForm(const FormBounds& form, const std::string& formTag, bool atRight, int clientWidth, int clientHeight,
                        const FormBounds& panelChooser);

// --- Profiles and spans --------------------------------------------------------

// Profile types with a text of their own.
inline constexpr std::int32_t PlateScantling = 100;

// The name of a ship material by its number (1 to 6), from the basic ship
// data the caller holds.
using MaterialNameLookup = std::function<std::string(int)>;

// The short text of a scantling line: type letter, web height "×" web
// thickness, and for angles and tees the flange width "×" flange thickness
// ("F 200.0×12.0", "T-300×12-100×15"); a blank and the type's name for the
// types without dimensions. A plate line (type PlateScantling) gives its
// material name ("(def)" for material 0) and its thickness (" (pan)" for the
// panel's own, -1).
std::string ProfileToText(const ScantlingRecord& scantling, const MaterialNameLookup& materialName, bool dashSeparator = false,
                          bool wholeNumbers = false, bool withoutLetter = false);
// The same with the material names of the ship's basic data.
std::string ProfileToText(const ScantlingRecord& scantling, const BsdRecord& bsd, bool dashSeparator = false, bool wholeNumbers = false,
                          bool withoutLetter = false);
// The catalogue name of a profile type ("Unknown" for a type that has none).
std::string ProfileTypeName(std::int32_t type);
// The profile types whose flange the result windows, tables and renewal
// show: angle (3), T-bar (4) and corrugation (20); a flat bar or a bulb has
// none.
bool ProfileHasFlange(std::int32_t type);
// The ship state of the main data: 1 "Project", 2 "As Built", 3 "Survey",
// any other value "Unknown".
std::string ShipStateText(std::int32_t state);
// The symmetry of the main data: 0 "Half section", 1 "Full section",
// 2 "Thin walled structure", any other value "Unknown".
std::string SymmetryText(std::int32_t symmetry);

// The scale 1:s with which a drawing of that extent (m; half of the width
// for a half section, symmetry other than 1) fits a page of that size (cm)
// less the margins: 100, 50, 100/3, 25, 20 or 15 times a power of ten. A
// drawing that does not fit by its width is scaled on its height; one that
// exactly fills the usable height fits. A page or drawing too small to have
// a scale (no usable width, no drawing) gives 0.
float FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, int symmetry, double widthMarginCm,
                      double heightMarginCm);

// The span at abscissa s of panel i: the first special span zone with a span
// of its own that holds s gives its SpanL, or its SpanS when SpanL is nearly
// 0; elsewhere the panel's SpanS. Fails for a panel that does not exist.
float GetSpanAt(const SectionRecord& section, std::int16_t i, float s);
// The SpanS at abscissa s of panel i (of the first special span zone with a
// SpanS that holds s, else the panel's) minus the reference.
float GetSpanOffsetAt(const SectionRecord& section, std::int16_t i, float s, float reference);
} // namespace MHyperShared
