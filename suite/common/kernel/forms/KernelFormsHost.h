#pragma once
// What the rule kernel's drawing and windows need of the section rule
// program: its state (the current section, ship, run results, view options
// and view mode, database and item, the title block that lives as long as
// the program) and the windows and refreshes it owns (the ratio and stress
// windows, the main caption, the redraw, the title-block dialog, the modal
// preview). The program implements it; tests give a host of their own.

#include "BsdRecord.h"
#include "DrawingRecords.h"
#include "GetRatio.h"
#include "Mcontrols.h"
#include "RatioResults.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FM_Preview;

struct KernelProgram
{
  SectionRecord Section;
  BsdRecord Bsd;
  RuleRunResults Results;
  RatioResults Ratios;
  ViewOptions View;        // the screen drawing's options
  ViewSwitches Always;     // the always-displayed elements (FM_View)
  float GridStep = 0.0f;   // m; 0 for no grid
  RatioView Ratio;         // the detailed-view flag of the ratio colouring
  std::int32_t ViewMode = 0;
  std::string DatabasePath;
  std::int16_t ItemNumber = 0; // 0: none
  bool Changed = false;
  bool SwitchV = false;        // started with "/V"
  CartoucheRecord TitleBlock;  // kept from one plot to the next
  std::string SettingsFile = "VandrelHull.ini";
};

// The texts and choices of the title-block dialog: the caption, the seven
// texts, the element check boxes (the view dialog's OP_View order), the
// normal-scale and preview options and the printer.
struct TitleBlockEdit
{
  std::string Caption;
  std::int32_t Mode = 0; // the view mode plotted
  std::array<std::string, 7> Texts;
  ViewSwitches Elements;
  bool NormalScale = false;
  bool Preview = false;
  std::string Printer; // empty: the current printer
};

class KernelFormsHost
{
public:
  virtual ~KernelFormsHost() = default;
  virtual KernelProgram& program() = 0;
  // FM_Ratio: its choices, and the short text of a criterion.
  virtual const RatioWindow& ratioWindow() const = 0;
  virtual std::string easyRatioString(int family, int option) const = 0;
  // FM_Shear: the name of a stress component and of the load inducing it.
  virtual std::string stressName(int component) const = 0;
  virtual std::string stressLoadName(int component) const = 0;
  // The main window's caption; the recolouring and redraw of every view.
  virtual void setMainCaption(const std::string& caption) = 0;
  virtual void refreshViews() = 0;
  // The title-block dialog, shown modally on the record's texts; false
  // when it was cancelled.
  virtual bool editTitleBlock(TitleBlockEdit& edit) = 0;
  // Shows the preview window modally.
  virtual void showPreview(FM_Preview& preview) = 0;
  // The program's own colouring of each panel in its default views (the
  // section, panel, current-panel flag, mode and options); empty for the
  // shared colouring.
  virtual std::function<void(SectionRecord&, int, bool, std::int32_t, const ViewOptions&)> panelColouring() const { return {}; }
  // The program's own title of the plotted drawing of a view mode; empty
  // for the shared one.
  virtual std::string ownResultTitle(std::int32_t /*mode*/) const { return {}; }
  // The program's own changes to the title block's default texts, made
  // after the shared ones and before the dialog shows them.
  virtual void completeTitleBlock(CartoucheRecord& /*cartouche*/) const {}
  // Lines the program adds to the legend of the plotted drawing of a view
  // mode (what its diagram's values are); none for the shared drawing.
  virtual std::vector<LegendEntry> ownLegend(std::int32_t /*mode*/) const { return {}; }
};
