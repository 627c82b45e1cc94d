#pragma once
// The state of the basic ship data program for its whole run: the record
// being edited and the file it came from, the program's modes and flags,
// and the services the window calls that live outside it (the frame-spacing
// table, the hull girder computation, the printed reports, modal dialogs,
// the end of the program). The program fills the services at start; a test
// fills them with recorders.

#include "BsdRecord.h"

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QListWidget;
class QPaintDevice;

namespace Yarb {
// The settings file of the suite.
inline const char* const SettingsFile = "VandrelHull.ini";

struct State
{
  BsdRecord Bsd;
  std::string BsdPath;
  bool BrowseMode = false;
  bool BsdModified = false;
  bool FormLoading = false;
  int CurrentCondition = 0; // 1 scantling, 2 ballast, 3 dredging, 4 heavy ballast
  std::vector<bool> ComputeOptions;
  int SwbmOption = 0;
};

// Where a report goes: the printer, or the picture of the results window.
enum class PrintTarget { Printer, Preview };

struct Services
{
  // The frame-spacing table: normalised, shown as one line per group,
  // a group removed (1-based), a range of frames given a spacing.
  std::function<void(BsdRecord&)> RebuildFrameTable;
  std::function<void(const BsdRecord&, QListWidget&)> FillFrameList;
  std::function<void(BsdRecord&, int group)> DeleteFrameGroup;
  std::function<void(BsdRecord&, int from, int to, float spacing)> SetFrameSpacingRange;
  // A frame's abscissa as the printed data show it.
  std::function<std::string(float metres)> FormatMetres;
  // The rule values and hull girder loads for the chosen options.
  std::function<void(BsdRecord&, int swbmOption, const std::vector<bool>& options)> ComputeHullGirder;
  // The printed reports: chapter titles ("Cancel" past the last) and the
  // reports themselves on a target (the preview's picture when Preview).
  std::function<std::string(int chapter)> DataChapterTitle;
  std::function<std::string(int chapter)> ResultChapterTitle;
  std::function<void(PrintTarget, QPaintDevice*, const BsdRecord&)> PrintBasicShipData;
  std::function<void(PrintTarget, QPaintDevice*, const BsdRecord&, int swbmOption)> PrintResults;
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
  // The program ends (the main window has closed).
  std::function<void()> EndProgram;
};

State& state();
Services& services();
// Shows the dialog modally through the services, or by its own loop.
void showModal(QDialog& dialog);
} // namespace Yarb
