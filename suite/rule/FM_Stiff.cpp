// The stiffener results window: its controls placed as the design has them,
// the run's options it reads, the current stiffener result it finds and
// marks on the picture, and the navigation over the stiffener results.
#include "FM_Stiff.h"

#include "CManagerGlo.h"
#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "NamedControl.h"
#include "OutilsForms.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {
// The design is laid out in twips, at this many twips to the pixel; the
// cells are wider and the frames taller than the original design so that
// the numbers of a large section and the frame titles of the desktop's
// style fit.
constexpr double StiffTwipsPerPixel = 11.0;
// The height of the tab bar, taken off the tops of the design's tab rows.
constexpr int StiffTabBarTwips = 400;
// In twips: 740 / 11 gives cells 67 pixels wide, and a row height of 285 gives 26.
constexpr int StiffCellWidth = 740;
constexpr int StiffRowHeight = 285;

// Rounds to the nearest pixel, so 60 twips become 5 pixels. Left, top, width and height are
// rounded separately, so a right edge can differ by a pixel from its own rounded twips.
int stiffPixels(int twips)
{
  return static_cast<int>(std::lround(twips / StiffTwipsPerPixel));
}

// Returns the widget it placed, so that a control can be made, placed and stored in one
// expression. The position is relative to the widget's parent: a control inside a frame counts
// from the frame's corner.
template <class W> W* stiffPlace(W* widget, int left, int top, int width, int height = StiffRowHeight)
{
  widget->setGeometry(stiffPixels(left), stiffPixels(top), stiffPixels(width), stiffPixels(height));
  return widget;
}

// The text is read as UTF-8 because the unit captions hold a superscript two.
QLabel* stiffCaption(QWidget* parent, const char* text, const char* name, int index, int left, int top, int width)
{
  return stiffPlace(ResultLabels::Caption(parent, QString::fromUtf8(text), name, index), left, top, width);
}

QLabel* stiffCell(QWidget* parent, const char* name, int index, int left, int top, int width = StiffCellWidth, bool centred = false)
{
  return stiffPlace(ResultLabels::ValueCell(parent, name, index, centred), left, top, width);
}

// The rows of a details tab: a caption and its value, a second caption
// and value, the unit.
constexpr int StiffTabLabel1 = 100, StiffTabValue1 = 620, StiffTabLabel2 = 1460, StiffTabValue2 = 1900, StiffTabUnit = 2700;
// Limited by the columns: 620 + 760 = 1380 ends before the second caption at 1460, and 1900 + 760
// = 2660 before the unit at 2700.
constexpr int StiffTabValueWidth = 760;
// The columns of the main grid inside its frames.
constexpr int StiffActual = 1560, StiffRule = 2340, StiffCase = 3120;

// Tops are given as in the design, but a tab page counts from below the tab bar: a design top of
// 570 becomes 170.
int stiffTabTop(int designTop)
{
  return designTop - StiffTabBarTwips;
}

// The run's result set of panel p, or null when the run has none.
KespRule::PanelResultSet* stiffResultSet(KespRule::RuleRunResults& run, int p)
{
  // Panels count from 1, so element 0 is refused. An empty result list gives null for whatever
  // panel is asked.
  if (p < 1 || p >= static_cast<int>(run.PanelResults.size()))
    return nullptr;
  return &run.PanelResults[static_cast<std::size_t>(p)];
}

// Bounds-checked access to the lists that count from 1: index 0, a negative index and one past the
// end give null. RefreshStiff chains these lookups and tests the pointers instead of the indexes.
template <class T> const T* stiffElement(const std::vector<T>& list, int i)
{
  return i >= 1 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}
} // namespace

// The order matters: LoadRunOptions sets lists, tabs and cells that buildControls has to make
// first, and it notes the run count, so that the closing RefreshStiff does not read the options a
// second time.
FM_Stiff::FM_Stiff(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Stiff");
  setWindowTitle(tr("Rule Scantlings"));
  buildControls();
  setAutoFillBackground(true); // docked over the drawing
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  MHyperShared::PositionForm(*this, true);

  LoadRunOptions();
  Kespul::State& state = Kespul::state();
  KespRule::RuleRunResults& run = state.Engine.Run;
  const KespRule::PanelResultSet* set = stiffResultSet(run, state.Section.CurPanel);
  // A list of one element holds no result, since element 0 is not used; the search then goes
  // forward from the current panel. The set is looked up anew below, for the panel that is current
  // after the search.
  if (set == nullptr || set->Stiffeners.size() <= 1)
    Mkespul::FindPanelWithStiffResults(run, state.Section.CurPanel, +1);
  // The window opens on the panel's first stiffener. If the panel has none after all, RefreshStiff
  // sets this back to 0.
  if (KespRule::PanelResultSet* current = stiffResultSet(run, state.Section.CurPanel))
    current->CurrentStiffener = 1;
  RefreshStiff();
}

FM_Stiff::~FM_Stiff() = default;

// Places the controls at fixed positions, without layouts. The titles belong to the window and the
// cells to the frames, so a column title needs the frame's left edge added to the column's.
void FM_Stiff::buildControls()
{
  resize(stiffPixels(4070), stiffPixels(6060));
  const char* titles[] = {"Actual", "Rule", "Case"};
  for (int i = 0; i < 3; ++i) {
    // 60 is the frames' left edge and the columns are 780 apart, which puts the titles at 1620,
    // 2400 and 3180.
    QLabel* title = stiffCaption(this, titles[i], "LB_Gen", 4 + i, 60 + StiffActual + i * (StiffRule - StiffActual), 135, StiffCellWidth);
    title->setAlignment(Qt::AlignCenter);
    LB_Gen[static_cast<std::size_t>(4 + i)] = title;
  }
  buildGrid();
  buildTabs();

  BT_Previous = stiffPlace(named(new QPushButton(QStringLiteral("<"), this), "BT_Previous"), 60, 5640, 840, 330);
  TX_Stiff = stiffPlace(named(new QLabel(this), "TX_Stiff"), 960, 5640, 2080, 330);
  TX_Stiff->setAlignment(Qt::AlignCenter);
  BT_Next = stiffPlace(named(new QPushButton(QStringLiteral(">"), this), "BT_Next"), 3130, 5640, 840, 330);
  // The section and run are fetched at the click, not captured here, so the button works on the
  // state of that moment.
  connect(BT_Previous, &QPushButton::clicked, this, [] {
    if (!Kespul::busy())
      Mkespul::PreviousStiffener(Kespul::state().Section, Kespul::state().Engine.Run);
  });
  connect(BT_Next, &QPushButton::clicked, this, [] {
    if (!Kespul::busy())
      Mkespul::NextStiffener(Kespul::state().Section, Kespul::state().Engine.Run);
  });
}

// Fills the two frames row by row. The cell numbers are the indexes into TXT_Gen and do not follow
// the screen order: the fatigue row has its case in cell 12, before its values in 13 and 14, and
// the stress row uses 15 to 17.
void FM_Stiff::buildGrid()
{
  const auto gen = [this](int i, QLabel* label) { LB_Gen[static_cast<std::size_t>(i)] = label; };
  const auto cell = [this](QWidget* frame, int i, int left, int top, bool centred = false) {
    TXT_Gen[static_cast<std::size_t>(i)] = stiffCell(frame, "TXT_Gen", i, left, top, StiffCellWidth, centred);
  };

  // A row: its cells in the Actual, Rule and Case columns.
  const auto row = [&cell](QWidget* frame, int actual, int rule, int caseCell, int top) {
    cell(frame, actual, StiffActual, top);
    cell(frame, rule, StiffRule, top);
    cell(frame, caseCell, StiffCase, top, true);
  };
  Frame2 = stiffPlace(named(new QGroupBox(tr("Gross"), this), "Frame2"), 60, 330, 3950, 1060);
  gen(0, stiffCaption(Frame2, "Modulus", "LB_Gen", 0, 120, 300, 1400));
  row(Frame2, 0, 1, 2, 300);
  CB_Stress = stiffPlace(named(new QComboBox(Frame2), "CB_Stress"), 60, 645, 860, 300);
  CB_Stress->addItems({QStringLiteral("Sig Nor"), QStringLiteral("Sig Comb")});
  LB_Stress = stiffPlace(named(new QLabel(QString::fromUtf8("(N/mm²)"), Frame2), "LB_Stress"), 940, 645, 620);
  row(Frame2, 15, 16, 17, 645);

  Frame1 = stiffPlace(named(new QGroupBox(tr("Net"), this), "Frame1"), 60, 1410, 3950, 1770);
  CB_ModShear = stiffPlace(named(new QComboBox(Frame1), "CB_ModShear"), 60, 320, 1440, 300);
  CB_ModShear->addItems({QStringLiteral("Modulus"), QStringLiteral("Shear Area"), QStringLiteral("Thick Mini")});
  row(Frame1, 3, 4, 5, 320);
  gen(2, stiffCaption(Frame1, "Sigma Buck.", "LB_Gen", 2, 120, 665, 1400));
  row(Frame1, 6, 7, 8, 665);
  gen(3, stiffCaption(Frame1, "Ult. Strength", "LB_Gen", 3, 120, 1010, 1400));
  row(Frame1, 9, 10, 11, 1010);
  CB_Fat = stiffPlace(named(new QComboBox(Frame1), "CB_Fat"), 60, 1350, 1440, 300);
  CB_Fat->addItems({QStringLiteral("Fat Modulus"), QStringLiteral("Fat Life")});
  row(Frame1, 13, 14, 12, 1350);

  // The activated signal comes from a user's choice and not from setCurrentIndex, so resetting the
  // lists in LoadRunOptions does not end up in listChosen.
  for (QComboBox* list : {CB_Stress, CB_ModShear, CB_Fat})
    connect(list, QOverload<int>::of(&QComboBox::activated), this, [this] { listChosen(); });
}

// The order in which the pages are added fixes their tab indexes, and LoadRunOptions enables and
// selects tabs by index. Moving a page here means changing the Tab constants too.
void FM_Stiff::buildTabs()
{
  TAB_Stiff = stiffPlace(named(new QTabWidget(this), "TAB_Stiff"), 60, 3300, 3950, 2130);
  // A tab's rows at the design's tops: a caption and its value, a second
  // caption and value, the unit.
  struct Row
  {
    // A null text leaves out its caption or unit, and its index is then ignored. A value is left
    // out by -1, because 0 is a valid cell index.
    const char* label1;
    int index1;
    int value1;
    const char* label2;
    int index2;
    int value2;
    const char* unit;
    int unitIndex;
    int top;
  };
  // Units are stored in the same label array as the captions, so within one tab the caption and
  // unit indexes must all differ; a repeated one would overwrite the pointer to the earlier label.
  // The parameters are generic because the arrays differ from tab to tab.
  const auto page = [this](const char* title, const char* labelName, auto& labels, const char* valueName, auto& values,
                           std::initializer_list<Row> rows) {
    // Made without a parent: addTab hands the page to the tab widget, which owns it from then on.
    auto* tab = new QWidget;
    for (const Row& row : rows) {
      const int top = stiffTabTop(row.top);
      if (row.label1 != nullptr)
        labels[static_cast<std::size_t>(row.index1)] = stiffCaption(tab, row.label1, labelName, row.index1, StiffTabLabel1, top, 560);
      if (row.value1 >= 0)
        values[static_cast<std::size_t>(row.value1)] = stiffCell(tab, valueName, row.value1, StiffTabValue1, top, StiffTabValueWidth);
      if (row.label2 != nullptr)
        labels[static_cast<std::size_t>(row.index2)] = stiffCaption(tab, row.label2, labelName, row.index2, StiffTabLabel2, top, 460);
      if (row.value2 >= 0)
        values[static_cast<std::size_t>(row.value2)] = stiffCell(tab, valueName, row.value2, StiffTabValue2, top, StiffTabValueWidth);
      if (row.unit != nullptr)
        labels[static_cast<std::size_t>(row.unitIndex)] = stiffCaption(tab, row.unit, labelName, row.unitIndex, StiffTabUnit, top, 900);
    }
    TAB_Stiff->addTab(tab, QString::fromLatin1(title));
    return tab;
  };

  // The governing case's text takes the right of the first row.
  QWidget* modulus = page("Modulus", "LB_Mod", LB_Mod, "TXT_Mod", TXT_Mod,
                          {{"W", 0, 1, nullptr, 0, -1, nullptr, 0, 570},
                           {"ps", 3, 3, "pw", 4, 4, "(KN/m²)", 11, 915},
                           {"SigX1", 2, 2, nullptr, 0, -1, "(N/mm²)", 1, 1260},
                           {"Spac", 5, 5, "Span", 6, 6, "(m)", 12, 1605}});
  // The index must be one the rows above leave free: 7 here and on the shear tab, 4 on the
  // ultimate strength tab. The first row has no second caption or value, so the wide cell covers
  // nothing.
  TXT_Mod[7] = stiffCell(modulus, "TXT_Mod", 7, StiffTabValue2, stiffTabTop(570), 1560, true);
  QWidget* shear = page("Shear A.", "LB_Shear", LB_Shear, "TXT_Shear", TXT_Shear,
                        {{"S Area", 0, 2, nullptr, 0, -1, nullptr, 0, 570},
                         {"ps", 3, 3, "pw", 4, 4, "(KN/m²)", 11, 915},
                         {"Spac", 5, 5, "Span", 6, 6, "(m)", 12, 1605}});
  TXT_Shear[7] = stiffCell(shear, "TXT_Shear", 7, StiffTabValue2, stiffTabTop(570), 1560, true);
  QWidget* ultimate = page("Ult. Str.", "LB_Ult", LB_Ult, "TXT_Ult", TXT_Ult,
                           {{"SigU", 0, 0, nullptr, 0, -1, nullptr, 0, 570},
                            {"ps", 1, 1, "pw", 4, 5, "(KN/m²)", 5, 915},
                            {"SigX1", 2, 2, nullptr, 0, -1, "(N/mm²)", 6, 1260},
                            {"Spac", 3, 3, "Span", 7, 6, "(m)", 8, 1605}});
  TXT_Ult[4] = stiffCell(ultimate, "TXT_Ult", 4, StiffTabValue2, stiffTabTop(570), 1560, true);

  // This page is built by hand, since its gross and net columns do not fit the pattern of a
  // caption, value and unit per row.
  auto* data = new QWidget;
  const auto gen = [this, data](const char* text, int i, int left, int designTop, int width) {
    LB_Gen[static_cast<std::size_t>(i)] = stiffCaption(data, text, "LB_Gen", i, left, stiffTabTop(designTop), width);
  };
  const auto value = [this, data](int i, int left, int designTop, int width) {
    TXT_Data[static_cast<std::size_t>(i)] = stiffCell(data, "TXT_Data", i, left, stiffTabTop(designTop), width);
  };
  // Gross ends at 2150 + 760 = 2910, just short of the net column at 2980.
  constexpr int gross = 2150, netColumn = 2980, width = 760;
  gen("Bending eff. (%)", 7, 100, 428, 1300);
  value(0, 1420, 428, 520);
  gen("Material", 8, 2020, 428, 620);
  value(1, 2660, 428, 1180);
  TXT_Data[1]->setAlignment(Qt::AlignCenter);
  gen("Type:", 1, 100, 772, 600);
  gen("Stiff Type", 15, 720, 772, 1400);
  gen("Gross", 14, gross, 772, width);
  gen("Net", 13, netColumn, 772, width);
  LB_Gen[14]->setAlignment(Qt::AlignCenter);
  LB_Gen[13]->setAlignment(Qt::AlignCenter);
  // The thickness rows: caption, unit, gross and net values.
  const auto thickness = [&](const char* text, int caption, int unit, int grossValue, int netValue, int designTop) {
    gen(text, caption, 100, designTop, 1460);
    gen("(mm)", unit, 1560, designTop, 560);
    value(grossValue, gross, designTop, width);
    value(netValue, netColumn, designTop, width);
  };
  // In these rows the gross value has the odd cell and the net value the even one below it: 7 and
  // 6, 5 and 4, 3 and 2.
  thickness("Web Thickness", 12, 16, 7, 6, 1035);
  thickness("Flange Thickness", 11, 18, 5, 4, 1380);
  thickness("Ass. Plating Thick.", 10, 17, 3, 2, 1725);
  TAB_Stiff->addTab(data, QStringLiteral("Data"));
  // Connected last: adding the first page already changes the current tab, and tabChosen would
  // then refresh cells that do not exist yet.
  connect(TAB_Stiff, &QTabWidget::currentChanged, this, [this] { tabChosen(); });
}

// Turns the run's options and the ship's length into the window's switches and enables the
// controls to match. Called by the constructor and by RefreshStiff when the run count has changed.
void FM_Stiff::LoadRunOptions()
{
  // The earlier state is put back at the end rather than false, so that a caller that was already
  // busy stays so.
  const bool wasBusy = Kespul::busy();
  Kespul::setBusy(true); // the list changes below refresh nothing
  const Kespul::State& state = Kespul::state();
  const KespRule::RunOptions& options = state.Engine.Run.Options;
  const float L = state.Bsd.Sd[1];
  // Both limits are inclusive. A length of 100 turns the buckling row on and leaves the ultimate
  // strength row shaded; 150 turns on both.
  BucklingOn = L >= 65.0f;
  UltimateOn = L >= 150.0f;
  LongShip = options.PsfKind == 1;
  TorqueOn = options.UseDaririvResults;
  PlatingOn = options.RunFlags[5];
  YieldingOn = options.RunFlags[3];
  FatigueOn = options.RunFlags[7];
  NoStress = QString::fromStdString(KespRule::CManagerGlo::HullGirderStressNotComputed(state.Engine.Run));
  myRunsRead = state.RunsDone;

  // Each new run puts the lists back to their first entry, so a list that gets disabled below
  // cannot stay on a later choice.
  for (QComboBox* list : {CB_Stress, CB_ModShear, CB_Fat})
    list->setCurrentIndex(0);
  CB_Stress->setEnabled(YieldingOn);
  CB_Fat->setEnabled(FatigueOn);
  CB_ModShear->setEnabled(PlatingOn);
  for (int t : {TabModulus, TabShear, TabUltimate})
    TAB_Stiff->setTabEnabled(t, PlatingOn);
  // Data is the one tab that is not disabled above, so it can be shown whatever the run computed.
  // The tab change is ignored by tabChosen because the window is still busy.
  if (!PlatingOn)
    TAB_Stiff->setCurrentIndex(TabData);

  // Rows of checks the ship's length leaves out are shaded; a later run on
  // a longer ship takes the shade away.
  constexpr std::uint32_t InactiveBorder = 0x8000000B;
  const auto shade = [this](int first, bool on) {
    // Shades a whole row of three cells: 6 to 8 for buckling, 9 to 11 for ultimate strength.
    for (int i = first; i < first + 3; ++i) {
      QLabel& cell = *TXT_Gen[static_cast<std::size_t>(i)];
      if (on)
        cell.setAutoFillBackground(false);
      else
        Outils::SetBackColor(cell, InactiveBorder);
    }
  };
  shade(6, BucklingOn);
  shade(9, UltimateOn);
  // Figures of the former run must not stay beside the new options; RefreshStiff fills the cells
  // again when there is a result.
  ClearValues();
  Kespul::setBusy(wasBusy);
}

// From the second stiffener on there is one before it in the same panel; otherwise an earlier
// panel must have results. The panel is passed by value, so asking leaves the section's current
// panel alone.
bool FM_Stiff::HasPreviousStiffener(const KespRule::RuleRunResults& results, std::int16_t panel, int s)
{
  return s >= 2 || Mkespul::FindPanelWithStiffResults(results, panel, -1);
}

bool FM_Stiff::HasNextStiffener(const KespRule::RuleRunResults& results, std::int16_t panel, int s)
{
  // The last index is the size less one: with 4 elements it is 3, so stiffener 3 has a next one
  // only if a later panel has results. A panel out of range counts as having none.
  const int last = panel >= 0 && panel < static_cast<int>(results.PanelResults.size())
                       ? static_cast<int>(results.PanelResults[static_cast<std::size_t>(panel)].Stiffeners.size()) - 1
                       : 0;
  return s < last || Mkespul::FindPanelWithStiffResults(results, panel, +1);
}

// Goes from the current panel to its current result, from there to the occurrence, and from the
// occurrence to the group and stiffener number, which lead to the record and net thicknesses. A
// step that finds nothing leaves the later ones empty. It also writes the corrected selection back
// to the program state.
void FM_Stiff::RefreshStiff()
{
  Kespul::State& state = Kespul::state();
  // Done before anything is looked up, because it clears the cells and resets the lists that the
  // display below depends on.
  if (state.RunsDone != myRunsRead)
    LoadRunOptions();
  SectionRecord& section = state.Section;
  KespRule::RuleRunResults& run = state.Engine.Run;
  // Panel 0 means all panels, but this window shows one stiffener of one panel. A section without
  // panels stays at 0 and ends as "No stiffener".
  if (section.CurPanel == 0 && section.NPanels > 0)
    section.CurPanel = 1;

  Current shown;
  shown.panel = section.CurPanel;
  int s = 0;
  if (KespRule::PanelResultSet* set = stiffResultSet(run, shown.panel)) {
    const int last = static_cast<int>(set->Stiffeners.size()) - 1;
    // Brings the stored index back into range, as a new run may have fewer results: with 3
    // stiffeners, 0 or 5 becomes 1 while 2 is kept. Without results it becomes 0.
    if (last <= 0)
      set->CurrentStiffener = 0;
    else if (set->CurrentStiffener <= 0 || set->CurrentStiffener > last)
      set->CurrentStiffener = 1;
    s = set->CurrentStiffener;
    shown.result = stiffElement(set->Stiffeners, s);
  }
  // Checked against both the panel count and the size of the list, since the two are separate
  // values.
  PanelRecord* panel = shown.panel >= 1 && shown.panel <= section.NPanels && shown.panel < static_cast<int>(section.Panels.size())
                           ? &section.Panels[static_cast<std::size_t>(shown.panel)]
                           : nullptr;
  const KespRule::PanelNetScantlings* net =
      shown.panel >= 1 && shown.panel < static_cast<int>(run.Net.size()) ? &run.Net[static_cast<std::size_t>(shown.panel)] : nullptr;
  if (shown.result != nullptr) {
    shown.corrugation = shown.result->Kind == 2;
    if (shown.panel < static_cast<int>(run.Occurrences.size()))
      shown.occurrence = stiffElement(run.Occurrences[static_cast<std::size_t>(shown.panel)], shown.result->Occur);
    if (shown.occurrence != nullptr) {
      // A corrugation belongs to no group and is numbered by AbsNu; an ordinary stiffener is found
      // by its group I1 and its number I2 within that group.
      shown.group = shown.corrugation ? 0 : shown.occurrence->I1;
      shown.n = shown.corrugation ? shown.occurrence->AbsNu : shown.occurrence->I2;
    }
  }
  if (panel != nullptr)
    panel->CurGroup = shown.group;
  // Called before the return for a missing result, so the section's selection is also updated when
  // nothing was found.
  Minul::SelectStiffener(section, shown.n, shown.corrugation);

  // The record of the stiffener and its net web and flange; any of them
  // missing leaves its cells empty.
  if (panel != nullptr && shown.corrugation) {
    // A corrugation's record comes from the run's net scantlings, not from the panel's groups, so
    // without them both the record and the thicknesses are missing.
    if (net != nullptr) {
      if (const KespRule::CorrugationStiffener* c = stiffElement(net->Corrugations, shown.n)) {
        shown.record = &c->Record;
        shown.netWeb = c->NetWeb;
        shown.netFlange = c->NetFlange;
        shown.netKnown = true;
      }
    }
  } else if (panel != nullptr && shown.result != nullptr) {
    if (const StiffGroupRecord* group = stiffElement(panel->Groups, shown.group))
      shown.record = stiffElement(group->Stiffeners, shown.n);
    // A list of groups, each with its own list of stiffeners, both counted from 1. The record
    // above and the thicknesses here are found independently, so one can be present without the
    // other.
    if (net != nullptr && shown.group >= 1 && shown.group < static_cast<int>(net->Stiffeners.size())) {
      if (const KespRule::StiffenerNetScantlings* ns = stiffElement(net->Stiffeners[static_cast<std::size_t>(shown.group)], shown.n)) {
        shown.netWeb = ns->Web;
        shown.netFlange = ns->Flange;
        shown.netKnown = true;
      }
    }
  }

  // Set before the return below, so that the user can still leave a panel without results.
  BT_Next->setEnabled(HasNextStiffener(run, shown.panel, s));
  BT_Previous->setEnabled(HasPreviousStiffener(run, shown.panel, s));
  if (shown.result == nullptr) {
    TX_Stiff->setText(QStringLiteral("No stiffener"));
    ClearValues();
    return;
  }
  if (shown.corrugation) {
    TX_Stiff->setText(QString::fromUtf8("Corrugated Stiff N° %1").arg(shown.n));
  } else {
    // Without a record the group is still shown and the stiffener number stays blank.
    const QString number = shown.record != nullptr ? QString::number(shown.record->AbsNo) : QString();
    TX_Stiff->setText(QString::fromUtf8("Group N° %1 Stiff N° %2").arg(shown.group).arg(number));
  }
  ShowStiffenerResults(shown);
}

// A list choice refreshes the drawing as well as the window, whereas a change of tab refreshes the
// window alone.
void FM_Stiff::listChosen()
{
  if (Kespul::busy())
    return;
  RefreshStiff();
  Mkespul::RefreshViews();
}

void FM_Stiff::tabChosen()
{
  // Also reached when the program changes the tab, as LoadRunOptions does; the busy flag keeps
  // that from starting a refresh inside another.
  if (Kespul::busy())
    return;
  RefreshStiff();
}
