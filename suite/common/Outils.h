#pragma once
// Outils: the general procedures every suite program carries — command line
// and start-up, files and folders, texts, numbers and the frames of the ship.
// Folders are separated by "/" on this platform where the Windows programs
// wrote "\".

#include "OutilsArgs.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct BsdRecord;

namespace Outils {
// --- Command line and start-up ---------------------------------------------

// True when `switchText` stands in the line (its first occurrence, any case,
// or only in its own case with `exactCase`) followed by a blank or the end of
// the line; it is then replaced by blanks and the line trimmed. The section
// input program reads its switches in their exact case.
bool ExtractSwitch(std::string& commandLine, const std::string& switchText, bool exactCase = false);
// The debug and military switches, then the arguments: quoted ones first,
// then the words. Returns the first; the elements of `arguments` receive the
// next ones (an empty text where none is left). A quoted argument ends at the
// first quote of its kind that stands before a blank or at the end of the
// line, so a path holding a quote keeps it. `exactCase` as for ExtractSwitch.
std::string SplitCommandLine(const std::string& commandLine, bool& debug, bool& military, std::vector<std::string>& arguments,
                             bool exactCase = false);
// The program's arguments (after its own name) as the one command line the
// suite's programs read: separated by blanks, an argument holding a blank
// quoted again, as it was when typed.
std::string CommandLineFromArguments(int argc, const char* const* argv);
// True when another instance of this program (same title) runs on the same
// desktop for the same user: the title then becomes "...duplicate
// instance" and the caller ends.
bool CheckSingleInstance();
// The desktop the program's windows go to: the X display, else the Wayland
// display, else the login session; empty when none is named.
std::string DesktopName();
// The program's version text: major.minor and the revision letter, or the
// given version number through "#0.0###" ("Unknown ver." for 0).
std::string FormatVersion();
std::string FormatVersion(float version);

// A failure caught by a procedure's error trap.
struct Failure
{
  long Number = 0;
  std::string Description;
  std::string Source; // the program or library that raised it
  int Line = 0;       // 0 when the statement has no line number
  static Failure from(const std::exception& error);
};
// With the debug switch: the error box; No ends the program. Otherwise
// nothing, and the caller goes on as its error trap says.
void ReportError(const std::string& procedureText, const Failure& failure);

// --- Files, folders and programs ---------------------------------------------

// True for a regular file that can be opened for reading; a named pipe, a
// device or a folder is none.
bool FileExist(const std::string& path);
void ExKill(const std::string& path);
// Moves the source over the target: the target is replaced whole (through a
// temporary file in its folder, flushed, then renamed over it) or left as it
// was; the source goes once the target holds it. False when it could not.
bool MoveFile(const std::string& source, const std::string& target);
bool IsFolder(const std::string& path);
// A new, empty file in the system's temporary folder, named after the
// program's title; it is created here, once, and the caller writes it.
std::string GetTempFileName();
std::string PromptForFileName(const std::string& defaultExtension, const std::string& proposedPath, const std::string& title,
                              const std::string& filter, int flags);
// Runs the command line and returns when the program has ended, in the
// working folder when one is given (the current folder comes back after).
void ExShell(const std::string& commandLine, int windowStyle, const std::string& workingFolder = "");
void ChangeToDirectory(const std::string& folder);
std::string GetIniString(const std::string& section, const std::string& key, const std::string& defaultValue, const std::string& file);
std::string GetFolder(const std::string& path);
// The path made absolute and normal, to be kept while other folders become
// current; the path as given when it is empty or cannot be made so.
std::string AbsolutePath(const std::string& path);
// The system's temporary folder with exactly one trailing "/".
std::string GetTempDir();
std::string GetFileName(const std::string& path);
std::string GetExtension(const std::string& path);
std::string RemoveExtension(const std::string& path);
std::string AddBackslash(const std::string& path);
std::string StripBackslash(const std::string& path);
// Reads lines from the stream until one begins with `prefix`, case not
// counting (a line shorter than the prefix is compared whole): true with
// that line in `line` and the stream just after it. At the end of the
// stream: false, `line` holding the last line read (unchanged when none
// was). A `position` above 0 is the byte (from 1) to search from; 0 or less
// searches on from where the stream stands. Either line end is read.
bool FindLineStartingWith(std::istream& file, const std::string& prefix, std::string& line, long long position = 0);

// --- Texts ---------------------------------------------------------------------

// "²" a carriage return, "§" a tab (each doubled for itself), "¤" the next
// argument; arguments left over are appended after a blank each.
std::string FormatMessage(const std::string& text, const Args& arguments);
std::string ExpandLineBreaks(const std::string& text);
// Writes the replacement over each occurrence, keeping the text's length.
void ReplaceText(std::string& text, const std::string& find, const std::string& replacement);
std::string ShortenText(const std::string& text, int n);
std::string CleanName(const std::string& text);
std::string CaptionToTitle(const std::string& caption);
std::string CutAtNull(const std::string& text);
// Trimmed, in lower case, its first character in upper case; a blank text
// gives the empty text.
std::string Capitalize(const std::string& text);
// The runtime's Trim: blanks off both ends.
std::string Trim(const std::string& text);
// Conversions between the OEM code page of the old DOS databases (850) and
// the program's texts, cut at a character 0 and trimmed; a character the
// OEM page cannot hold becomes "?".
std::string OemToAnsi(const std::string& oemBytes);
std::string AnsiToOem(const std::string& text);
// The OEM bytes of a field of the old database, up to its first 0, as text.
std::string OemBytesToString(const std::vector<std::uint8_t>& bytes);
// The text's OEM bytes ended by 0. An empty array is made as long as that
// needs; an array of fixed size keeps its size, the text cut to leave room
// for the 0 and the rest filled with 0.
void StringToOemBytes(const std::string& text, std::vector<std::uint8_t>& bytes);
// "dd/mm/yyyy" (the short date form of this platform is the same).
std::string FormatDate(int year, int month, int day, bool shortFlag);
// "Date :" and today's date, a tab, "Time :" and the time of day: the first
// line of the calculation files.
std::string DateTimeLine();
// The default pointer, then a warning box with the text ("²" made line
// breaks) and the program's title.
void MsgWarning(const std::string& text);
void MouseWait();
void MouseDefault();
// Where a splash form of the given size stands on the screen.
struct Position
{
  int left = 0;
  int top = 0;
};
Position CenterSplash(int screenWidth, int screenHeight, int formWidth, int formHeight);

// --- Numbers -------------------------------------------------------------------

// The numbers of a line into values(1..400), every other element 0; returns
// how many were found.
int ParseValues(const std::string& line, std::vector<double>& values);
// A number the user typed in a box, read as the numeric boxes read it
// (Vbrt::typedNumber): wholly one decimal number with "." as its point
// ("1,5" is refused, not read as 15), finite; blanks around it are ignored.
// Nothing when the text is no such number.
std::optional<double> ReadTypedNumber(const std::string& text);
float RoundTo(float value, int n);
bool IsZero(double value, double tolerance = 0.001);
bool IsInRange(double value, double a, double b, double tolerance);
double ArrayMin(double start, const std::vector<double>& values);
double ArrayMax(double start, const std::vector<double>& values);
template <class T> void SwapValues(T& a, T& b)
{
  T kept = a;
  a = b;
  b = kept;
}
// Exchange sort in place, ascending unless `order` is 0 or less; equal
// elements are never exchanged. An empty array is left alone.
template <class T> void SortValues(std::vector<T>& values, std::optional<int> order = std::nullopt)
{
  const bool ascending = !order || *order > 0;
  for (std::size_t i = 0; i < values.size(); ++i)
    for (std::size_t j = values.size() - 1; j > i; --j)
      if (ascending ? values[j] < values[i] : values[i] < values[j])
        SwapValues(values[i], values[j]);
}
// The largest (smallest) element from `first` on and its index; only a
// strictly larger (smaller) element takes the place of the one found, so
// the first of equals wins. 0 and the index unchanged when there is none.
float MaxSingle(const std::vector<float>& values, int& index, int first = 1);
float MinSingle(const std::vector<float>& values, int& index, int first = 1);
// a > b, strictly.
bool IsGreater(float a, float b);
// A ship of the long-ship rules: a rule length of 90 m or more, or of 65 m
// or more when the program runs with the military ship rules ("/mil").
bool IsLongShip(float ruleLength);
// target(1..n + 1) = source(0..n) as 16-bit integers; target(0) unused.
void ToIntegerArray(std::vector<std::int16_t>& target, const std::vector<int>& source);
// `saved` takes the flag, which is then set: the re-entry guard of an event
// handler, which restores the flag from `saved` when done.
inline void LockFlag(bool& flag, bool& saved)
{
  saved = flag;
  flag = true;
}

// --- Frames --------------------------------------------------------------------

// Values indexed by frame number, from `lower` on; not dimensioned while
// empty.
struct FrameArray
{
  int lower = 0;
  std::vector<float> values;

  bool isDimensioned() const { return !values.empty(); }
  int upper() const { return lower + static_cast<int>(values.size()) - 1; }
  float& operator()(int frame) { return values[static_cast<std::size_t>(frame - lower)]; }
  float operator()(int frame) const { return values[static_cast<std::size_t>(frame - lower)]; }
};
void ComputeFramePositions(const BsdRecord& bsd, FrameArray& spacings, FrameArray& positions);
// The frame whose position is nearest to x (the first of equals) and the
// distance to it; 0 when the positions are not dimensioned.
int FindNearestValue(float x, const FrameArray& positions, float& distance);
int FindNearestFrame(float x, const BsdRecord& bsd, float& distance);
std::string GetMaterialZoneText(int n);
} // namespace Outils
