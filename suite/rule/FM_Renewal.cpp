// The renewal window: its controls and layout for the three views and the
// two kinds of run, the current element of the view, and its handlers. What
// each view shows is in FM_Renewal_Strake.cpp and FM_Renewal_Stiff.cpp.
#include "FM_Renewal.h"

#include "KespulState.h"
#include "McontrolsForms.h"
#include "MHyperSharedForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "NamedControl.h"
#include "OutilsForms.h"
#include "ResultLabels.h"
#include "SectionWindows.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

namespace {
// The design layout, in twips; the value columns are wide enough for a
// modulus of four digits and two decimals.
constexpr int RenewalLeft = 90;
// A twip is 1/1440 inch and px() turns it into pixels: at 96 dpi this width is 304 pixels.
constexpr int RenewalWidth = 4560;
// Row r starts at 420 + 345 r, so four rows start at 420, 765, 1110 and 1455, with 45 twips
// between cells 300 high. Both group boxes use these rows.
constexpr int RenewalRowTop = 420;
constexpr int RenewalRowStep = 345;
constexpr int RenewalCellHeight = 300;
// The columns are 15 twips apart: 1755 + 840 = 2595 before 2610, and 2610 + 840 = 3450 before
// 3465. A wider cell needs the next left edge moved too.
constexpr int RenewalActualLeft = 1755;
constexpr int RenewalRenewLeft = 2610;
constexpr int RenewalCellWidth = 840;
constexpr int RenewalCaseLeft = 3465;
constexpr int RenewalThickTop = 300;
// This leaves room for PAN_Thick at its strake height, 300 + 1200 = 1500. The taller heights in
// layOut() reach past this line, but belong to views in which PAN_ThickDet is hidden.
constexpr int RenewalThickDetTop = 1550;
constexpr int RenewalThickDetHeight = 1890;
constexpr int RenewalTabTop = 3520;
constexpr int RenewalTabHeight = 2900;
// 3520 + 2900 + 60 = 6480; the navigation line follows when the tabs are moved or resized.
constexpr int RenewalButtonsTop = RenewalTabTop + RenewalTabHeight + 60;
constexpr int RenewalButtonHeight = 345;

// Tabs of TAB_Det.
enum RenewalTab { RenewalTabYielding = 0, RenewalTabModulus = 1, RenewalTabData = 2, RenewalTabThickDet = 3, RenewalTabStiffData = 4 };

// A busy flag set for the length of a scope and put back as it was, so
// that a refresh can run inside another one.
class RenewalLock
{
public:
  // The old value is kept, not assumed false. When RefreshForm() calls FillStressList(), the inner
  // lock puts back true, and the flag falls only with the outer one.
  RenewalLock() : mySaved(Kespul::busy()) { Kespul::setBusy(true); }
  ~RenewalLock() { Kespul::setBusy(mySaved); }
  // A copy would restore the flag a second time, at the end of its own life, so copying is ruled
  // out.
  RenewalLock(const RenewalLock&) = delete;
  RenewalLock& operator=(const RenewalLock&) = delete;

private:
  bool mySaved;
};
} // namespace

FM_Renewal::FM_Renewal(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Renewal");
  setWindowTitle(QStringLiteral("Rule Scantlings"));
  setAutoFillBackground(true); // docked over the drawing
  // The design layout's positions are for its 8-point font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  // The controls are placed with px(), and readRunOptions() below works on the option buttons, so
  // both need this done first.
  buildControls();
  // The positions are absolute, so the size is fixed to match: 90 * 2 + 4560 = 4740 by 6480 + 345
  // + 90 = 6915 twips, at 96 dpi 316 by 461 pixels.
  setFixedSize(px(RenewalLeft * 2 + RenewalWidth), px(RenewalButtonsTop + RenewalButtonHeight + 90));
  readRunOptions();
  // The tabs are placed at the left; their top follows the view.
  TAB_Det->move(px(RenewalLeft), TAB_Det->y());
  CB_Stress->setCurrentIndex(0);
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  MHyperShared::PositionForm(*this, false);
}

FM_Renewal::~FM_Renewal() = default;

// Rounds to the nearest pixel with the horizontal dpi, also for heights, so both directions keep
// one scale. At 96 dpi, 15 twips make a pixel: 345 gives 23 and 1755 gives 117.
int FM_Renewal::px(int twips) const
{
  return static_cast<int>(std::lround(twips * double(logicalDpiX()) / 1440.0));
}

void FM_Renewal::buildControls()
{
  using ResultLabels::Caption;
  using ResultLabels::Indexed;
  using ResultLabels::ValueCell;
  const char* views[] = {"Strake", "Longi stiffener", "Trans stiffener"};
  const int viewLefts[] = {90, 1110, 2790};
  const int viewWidths[] = {1000, 1650, 1700};
  for (int i = 0; i < 3; ++i) {
    auto* option = Indexed(new QRadioButton(QString::fromUtf8(views[i]), this), "OP_StrakeStiff", i);
    option->setGeometry(px(viewLefts[i]), px(30), px(viewWidths[i]), px(255));
    // The signal comes from a click, not from setChecked(), so RefreshForm() can check the button
    // of the current view without starting ViewChosen().
    connect(option, &QRadioButton::clicked, this, [this, i] { ViewChosen(i); });
    OP_StrakeStiff[static_cast<std::size_t>(i)] = option;
  }
  OP_StrakeStiff[0]->setChecked(true);

  // The main grid: four rows, columns "Actual" and "Renew".
  PAN_Thick = named(new QGroupBox(QStringLiteral("Thickness"), this), "PAN_Thick");
  PAN_Thick->setGeometry(px(RenewalLeft), px(RenewalThickTop), px(RenewalWidth), px(1200));
  LB_Title[1] = Caption(PAN_Thick, QStringLiteral("Actual"), "LB_Title", 1);
  LB_Title[2] = Caption(PAN_Thick, QStringLiteral("Renew"), "LB_Title", 2);
  // Titles 1 and 2 head this grid; 0 and 3 of the same array are made in buildTabs() for the
  // flange and web columns.
  for (const int i : {1, 2}) {
    LB_Title[static_cast<std::size_t>(i)]->setGeometry(px(i == 1 ? RenewalActualLeft : RenewalRenewLeft), px(170), px(RenewalCellWidth), px(240));
    LB_Title[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
  }
  // Row r: caption LB_Thick(rowCaption[r]), cells TXT_Thick(2r), (2r + 1).
  const int rowCaption[] = {0, 2, 4, 5};
  const char* rowText[] = {"Thickness (mm)", "Renewal (mm)", "Modulus (cm³)", "Sigma (N/mm²)"};
  for (int r = 0; r < 4; ++r) {
    const int top = RenewalRowTop + r * RenewalRowStep;
    QLabel* caption = Caption(PAN_Thick, QString::fromUtf8(rowText[r]), "LB_Thick", rowCaption[r]);
    caption->setGeometry(px(120), px(top), px(RenewalActualLeft - 150), px(RenewalCellHeight));
    LB_Thick[static_cast<std::size_t>(rowCaption[r])] = caption;
    for (int c = 0; c < 2; ++c) {
      // Even cells are the "Actual" column and odd ones "Renew": row 2 holds cells 4 and 5.
      QLabel* cell = ValueCell(PAN_Thick, "TXT_Thick", 2 * r + c);
      cell->setGeometry(px(c == 0 ? RenewalActualLeft : RenewalRenewLeft), px(top), px(RenewalCellWidth), px(RenewalCellHeight));
      TXT_Thick[static_cast<std::size_t>(2 * r + c)] = cell;
    }
  }
  // The stress of row 1 chosen over its caption, its unit beside.
  CB_Stress = named(new QComboBox(PAN_Thick), "CB_Stress");
  // The list takes the same place as the caption of row 1, so layOut() must show one and hide the
  // other.
  CB_Stress->setGeometry(px(120), px(RenewalRowTop + RenewalRowStep), px(960), px(RenewalCellHeight));
  LB_Thick[6] = Caption(PAN_Thick, QStringLiteral("(N/mm²)"), "LB_Thick", 6);
  LB_Thick[6]->setGeometry(px(1095), px(RenewalRowTop + RenewalRowStep), px(RenewalActualLeft - 1110), px(RenewalCellHeight));
  // Unlike clicked, this signal also comes when code fills or resets the list. Such changes are
  // therefore made under a RenewalLock, and StressChanged() returns while busy.
  connect(CB_Stress, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { StressChanged(); });

  // The requirement and renewal of each criterion of a strake.
  PAN_ThickDet = named(new QGroupBox(QStringLiteral("Thickness detailed"), this), "PAN_ThickDet");
  PAN_ThickDet->setGeometry(px(RenewalLeft), px(RenewalThickDetTop), px(RenewalWidth), px(RenewalThickDetHeight));
  const char* detTitles[] = {"ti", "tRi", "Case"};
  const int detLefts[] = {RenewalActualLeft, RenewalRenewLeft, RenewalCaseLeft};
  const int detWidths[] = {RenewalCellWidth, RenewalCellWidth, 900};
  for (int i = 0; i < 3; ++i) {
    QLabel* title = Caption(PAN_ThickDet, QString::fromUtf8(detTitles[i]), "LB_ThickDetTitle", i);
    title->setGeometry(px(detLefts[i]), px(170), px(detWidths[i]), px(240));
    title->setAlignment(Qt::AlignCenter);
    LB_ThickDetTitle[static_cast<std::size_t>(i)] = title;
  }
  const char* detRows[] = {"Minimum (mm)", "Yielding (mm)", "Buck. Comp. (mm)", "Buck. Shear (mm)"};
  for (int r = 0; r < 4; ++r) {
    const int top = RenewalRowTop + r * RenewalRowStep;
    QLabel* caption = Caption(PAN_ThickDet, QString::fromUtf8(detRows[r]), "LB_ThickDet", r);
    caption->setGeometry(px(120), px(top), px(RenewalActualLeft - 150), px(RenewalCellHeight));
    LB_ThickDet[static_cast<std::size_t>(r)] = caption;
    // The value cells fill 0 to 7 in pairs and the cases follow from 8: row 2 has cells 4, 5 and
    // 10.
    const int cells[] = {2 * r, 2 * r + 1, 8 + r};
    for (int c = 0; c < 3; ++c) {
      QLabel* cell = ValueCell(PAN_ThickDet, "TXT_ThickDet", cells[c], c == 2);
      cell->setGeometry(px(detLefts[c]), px(top), px(detWidths[c]), px(RenewalCellHeight));
      TXT_ThickDet[static_cast<std::size_t>(cells[c])] = cell;
    }
  }

  buildTabs();

  // The navigation line.
  BT_Previous = named(new QPushButton(QStringLiteral("<<"), this), "BT_Previous");
  BT_PrevSpan = named(new QPushButton(QStringLiteral("<"), this), "BT_PrevSpan");
  TX_Strake = named(new QLabel(this), "TX_Strake");
  TX_Strake->setAlignment(Qt::AlignCenter);
  BT_NextSpan = named(new QPushButton(QStringLiteral(">"), this), "BT_NextSpan");
  BT_Next = named(new QPushButton(QStringLiteral(">>"), this), "BT_Next");
  BT_Previous->setGeometry(px(RenewalLeft), px(RenewalButtonsTop), px(450), px(RenewalButtonHeight));
  BT_PrevSpan->setGeometry(px(570), px(RenewalButtonsTop), px(375), px(RenewalButtonHeight));
  TX_Strake->setGeometry(px(975), px(RenewalButtonsTop), px(2700), px(RenewalButtonHeight));
  BT_NextSpan->setGeometry(px(3705), px(RenewalButtonsTop), px(375), px(RenewalButtonHeight));
  // The line ends at 4200 + 450 = 4650 twips, level with the right edge of the group boxes at 90 +
  // 4560.
  BT_Next->setGeometry(px(4200), px(RenewalButtonsTop), px(450), px(RenewalButtonHeight));
  // Hidden until RefreshControls() meets a transverse stiffener with more than one span.
  BT_PrevSpan->hide();
  BT_NextSpan->hide();
  // One set of buttons serves the three views; the handlers look up the view kind at the click.
  connect(BT_Previous, &QPushButton::clicked, this, [this] { PreviousClicked(); });
  connect(BT_Next, &QPushButton::clicked, this, [this] { NextClicked(); });
  connect(BT_PrevSpan, &QPushButton::clicked, this, [this] { PreviousSpanClicked(); });
  connect(BT_NextSpan, &QPushButton::clicked, this, [this] { NextSpanClicked(); });
}

// The order of the five page() calls sets the tab indexes. The RenewalTab values and the table in
// SetTabs() count on it, so a new page belongs at the end or needs both changed.
void FM_Renewal::buildTabs()
{
  using ResultLabels::Caption;
  using ResultLabels::ValueCell;
  TAB_Det = named(new QTabWidget(this), "TAB_Det");
  TAB_Det->setGeometry(px(RenewalLeft), px(RenewalTabTop), px(RenewalWidth), px(RenewalTabHeight));
  const auto page = [this](const QString& title) {
    auto* widget = new QWidget(TAB_Det);
    TAB_Det->addTab(widget, title);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(px(90), px(90), px(90), px(90));
    grid->setVerticalSpacing(px(30));
    return std::make_pair(widget, grid);
  };
  // The pages are laid out by grids, so a cell gets a minimum size here instead of a fixed place
  // as in the main grid.
  const auto cell = [this](QWidget* parent, const char* name, int index, bool centred = false) {
    QLabel* label = ValueCell(parent, name, index, centred);
    label->setMinimumSize(px(RenewalCellWidth), px(RenewalCellHeight));
    return label;
  };

  // 0 "Yielding": the governing yielding case of a strake.
  {
    auto [widget, grid] = page(QStringLiteral("Yielding"));
    TXT_Yield[1] = cell(widget, "TXT_Yield", 1, true);
    grid->addWidget(TXT_Yield[1], 0, 0, 1, 3);
    // Row, caption index and text, cell index, unit index and text.
    struct Line
    {
      int caption;
      const char* text;
      int cell;
      int unit;
      const char* unitText;
    };
    // A unit of -1 means that the line has no unit label of its own. The fifth line, "pw", uses
    // the one of "ps", which starts in row 4 and covers rows 4 and 5.
    const Line lines[] = {{0, "t2", 0, 1, "(mm)"},        {4, "SigX1", 4, 6, "(N/mm²)"}, {2, "Tau1", 2, 7, "(N/mm²)"},
                          {3, "ps", 3, 11, "(KN/m²)"}, {5, "pw", 5, -1, nullptr}};
    int row = 1;
    for (const Line& line : lines) {
      LB_Yield[static_cast<std::size_t>(line.caption)] = Caption(widget, QString::fromUtf8(line.text), "LB_Yield", line.caption);
      grid->addWidget(LB_Yield[static_cast<std::size_t>(line.caption)], row, 0);
      TXT_Yield[static_cast<std::size_t>(line.cell)] = cell(widget, "TXT_Yield", line.cell);
      grid->addWidget(TXT_Yield[static_cast<std::size_t>(line.cell)], row, 1);
      if (line.unit >= 0) {
        LB_Yield[static_cast<std::size_t>(line.unit)] = Caption(widget, QString::fromUtf8(line.unitText), "LB_Yield", line.unit);
        // The pressures share one unit.
        grid->addWidget(LB_Yield[static_cast<std::size_t>(line.unit)], row, 2, line.unit == 11 ? 2 : 1, 1);
      }
      ++row;
    }
    // The row after the last line takes the spare height, which keeps the lines together at the
    // top.
    grid->setRowStretch(row, 1);
  }

  // 1 "Modulus": the governing case of a stiffener.
  {
    auto [widget, grid] = page(QStringLiteral("Modulus"));
    TXT_Mod[7] = cell(widget, "TXT_Mod", 7, true);
    grid->addWidget(TXT_Mod[7], 0, 0, 1, 6);
    // Caption index and text, cell index, grid row and column.
    struct Line
    {
      int caption;
      const char* text;
      int cell;
      int row;
      int column;
    };
    // Two blocks side by side: captions stand in column 0 or 3 and their cells one column to the
    // right.
    const Line lines[] = {{1, "W", 1, 1, 0}, {2, "SigX1", 2, 2, 0}, {5, "Spac", 5, 3, 0},
                          {3, "ps", 3, 1, 3}, {4, "pw", 4, 2, 3},   {6, "Span", 6, 3, 3}};
    for (const Line& line : lines) {
      LB_Mod[static_cast<std::size_t>(line.caption)] = Caption(widget, QString::fromUtf8(line.text), "LB_Mod", line.caption);
      grid->addWidget(LB_Mod[static_cast<std::size_t>(line.caption)], line.row, line.column);
      TXT_Mod[static_cast<std::size_t>(line.cell)] = cell(widget, "TXT_Mod", line.cell);
      grid->addWidget(TXT_Mod[static_cast<std::size_t>(line.cell)], line.row, line.column + 1);
    }
    LB_Mod[8] = Caption(widget, QStringLiteral("(KN/m²)"), "LB_Mod", 8);
    // The unit covers rows 1 and 2, where "ps" and "pw" stand; "(m)" below it belongs to "Span" in
    // row 3.
    grid->addWidget(LB_Mod[8], 1, 5, 2, 1);
    LB_Mod[9] = Caption(widget, QStringLiteral("(m)"), "LB_Mod", 9);
    grid->addWidget(LB_Mod[9], 3, 5);
    grid->setRowStretch(4, 1);
  }

  // 2 "Data": corrosion margin and net thickness.
  {
    auto [widget, grid] = page(QStringLiteral("Data"));
    LB_Data[0] = Caption(widget, QStringLiteral("Corrosion Margin (mm)"), "LB_Data", 0);
    // Caption 2 goes with cell 1, not with a cell of its own number. layOut() shows this pair for
    // strakes and hides it for stiffeners.
    LB_Data[2] = Caption(widget, QStringLiteral("Thick. Net (mm)"), "LB_Data", 2);
    TXT_Data[0] = cell(widget, "TXT_Data", 0);
    TXT_Data[1] = cell(widget, "TXT_Data", 1);
    grid->addWidget(LB_Data[0], 0, 0);
    grid->addWidget(TXT_Data[0], 0, 1);
    grid->addWidget(LB_Data[2], 1, 0);
    grid->addWidget(TXT_Data[1], 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
  }

  // 3 "Thick Det": web and flange renewal by criterion.
  {
    auto [widget, grid] = page(QStringLiteral("Thick Det"));
    LB_Title[3] = Caption(widget, QStringLiteral("Web"), "LB_Title", 3);
    LB_Title[0] = Caption(widget, QStringLiteral("Flange"), "LB_Title", 0);
    LB_Title[3]->setAlignment(Qt::AlignCenter);
    LB_Title[0]->setAlignment(Qt::AlignCenter);
    grid->addWidget(LB_Title[3], 0, 1);
    grid->addWidget(LB_Title[0], 0, 2);
    // These two captions are members 3 and 1 of the main grid's LB_Thick array, though they stand
    // on this tab.
    LB_Thick[3] = Caption(widget, QStringLiteral("% (mm)"), "LB_Thick", 3);
    LB_Thick[1] = Caption(widget, QStringLiteral("Buck (mm)"), "LB_Thick", 1);
    grid->addWidget(LB_Thick[3], 1, 0);
    grid->addWidget(LB_Thick[1], 2, 0);
    // Cell 0 of web and flange is the "%" line and cell 1 the buckling line, in grid rows 1 and 2.
    for (int i = 0; i < 2; ++i) {
      TXT_Web[static_cast<std::size_t>(i)] = cell(widget, "TXT_Web", i);
      TXT_Flange[static_cast<std::size_t>(i)] = cell(widget, "TXT_Flange", i);
      grid->addWidget(TXT_Web[static_cast<std::size_t>(i)], 1 + i, 1);
      grid->addWidget(TXT_Flange[static_cast<std::size_t>(i)], 1 + i, 2);
    }
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
  }

  // 4 "Data": the element's data, actual and as built.
  {
    auto [widget, grid] = page(QStringLiteral("Data"));
    // Stores the caption under its LB_Gen index and returns it, so it can go straight into the
    // grid.
    const auto caption = [this, widget](int i, const char* text) {
      LB_Gen[static_cast<std::size_t>(i)] = Caption(widget, QString::fromUtf8(text), "LB_Gen", i);
      return LB_Gen[static_cast<std::size_t>(i)];
    };
    grid->addWidget(caption(7, "Bending eff. (%)"), 0, 0);
    TXT_Data[10] = cell(widget, "TXT_Data", 10);
    grid->addWidget(TXT_Data[10], 0, 1);
    grid->addWidget(caption(8, "Material"), 1, 0);
    TXT_Data[11] = cell(widget, "TXT_Data", 11, true);
    grid->addWidget(TXT_Data[11], 1, 1, 1, 3);
    grid->addWidget(caption(1, "Type:"), 2, 0);
    // This text is a placeholder for the profile type; ClearValues() puts it back when the element
    // changes.
    grid->addWidget(caption(15, "Stiff Type"), 2, 1, 1, 3);
    grid->addWidget(caption(13, "Actual"), 3, 1, Qt::AlignCenter);
    grid->addWidget(caption(14, "As Built"), 3, 2, Qt::AlignCenter);
    // Row caption, unit, actual and as-built cells.
    const int rows[][4] = {{10, 16, 7, 6}, {11, 18, 5, 4}, {12, 17, 8, 9}};
    const char* texts[] = {"Web Thickness", "Flange Thickness", "Ass. Plating Thick."};
    // The three rows follow the column titles of row 3, so they stand in grid rows 4 to 6.
    for (int r = 0; r < 3; ++r) {
      grid->addWidget(caption(rows[r][0], texts[r]), 4 + r, 0);
      TXT_Data[static_cast<std::size_t>(rows[r][2])] = cell(widget, "TXT_Data", rows[r][2]);
      TXT_Data[static_cast<std::size_t>(rows[r][3])] = cell(widget, "TXT_Data", rows[r][3]);
      grid->addWidget(TXT_Data[static_cast<std::size_t>(rows[r][2])], 4 + r, 1);
      grid->addWidget(TXT_Data[static_cast<std::size_t>(rows[r][3])], 4 + r, 2);
      grid->addWidget(caption(rows[r][1], "(mm)"), 4 + r, 3);
    }
    grid->setRowStretch(7, 1);
  }
}

// Takes over from the last run what the window depends on: whether its own view buttons are
// offered, and the shear and torque switches. It also notes which run was read, for followRuns()
// to compare.
void FM_Renewal::readRunOptions()
{
  const Kespul::State& s = Kespul::state();
  const KespRule::RunOptions& options = s.Engine.Run.Options;
  // Run kinds 2 and 3 hide the view buttons.
  const bool corroded = options.RunKind == 2 || options.RunKind == 3;
  RenewalLock lock;
  for (QRadioButton* option : OP_StrakeStiff)
    option->setVisible(!corroded);
  // Hidden, the buttons keep their design state, so that the view follows
  // the kind the main window gives.
  if (corroded)
    OP_StrakeStiff[0]->setChecked(true);
  myShearOn = options.UseDesignShear;
  myTorqueOn = options.UseDaririvResults;
  // Run count and run kind are noted together; without them followRuns() would read the options
  // again at each refresh.
  myRunsRead = s.RunsDone;
  myRunKind = options.RunKind;
}

// The window outlives the runs: the options of a run that ended since they
// were read, or of another kind of run, are read again.
void FM_Renewal::followRuns()
{
  const Kespul::State& s = Kespul::state();
  if (s.RunsDone != myRunsRead || s.Engine.Run.Options.RunKind != myRunKind)
    readRunOptions();
}

// Settles the view kind, then lays out and fills the window for it. The kind is passed by
// reference and may come back changed: with the buttons shown and "Strake" checked, a caller
// asking for another view gets the strakes.
void FM_Renewal::RefreshForm(std::int32_t& kind)
{
  // This goes first because a new run may show or hide the option buttons, and the choice of the
  // view below depends on that.
  followRuns();
  // Held to the end, so that filling the stress list and setting its index do not start a refresh
  // each; RefreshControls() is called once, when the form is ready.
  RenewalLock lock;
  // isHidden() asks for the button's own state, which holds even when the window itself is not on
  // screen.
  if (!OP_StrakeStiff[0]->isHidden()) {
    if (OP_StrakeStiff[0]->isChecked())
      kind = Kespul::KindRenewalStrakes;
    // The option buttons show the view shown.
    if (kind >= Kespul::KindRenewalStrakes && kind <= Kespul::KindRenewalTransverse)
      OP_StrakeStiff[static_cast<std::size_t>(kind - Kespul::KindRenewalStrakes)]->setChecked(true);
  } else if (OP_StrakeStiff[1]->isChecked()) {
    // With the buttons hidden and button 0 checked, as readRunOptions() leaves them, neither
    // branch applies and the kind given stands.
    kind = Kespul::KindRenewalStiffeners;
  } else if (OP_StrakeStiff[2]->isChecked()) {
    kind = Kespul::KindRenewalTransverse;
  }
  // The kind given is the program's view kind.
  Kespul::setViewKind(kind);
  const bool strake = kind == Kespul::KindRenewalStrakes;
  const bool transverse = kind == Kespul::KindRenewalTransverse;
  // Run kind 1 is the gross run; layOut() and SetTabs() choose between it and all other kinds.
  const bool gross = Kespul::state().Engine.Run.Options.RunKind == 1;
  layOut(strake, transverse, gross);
  FillStressList(strake);
  SetTabs(strake, gross);
  // The list has just been refilled for the view, so the first stress is the one chosen when the
  // values are read.
  CB_Stress->setCurrentIndex(0);
  RefreshControls();
}

// S is the strake view, T the transverse view and G a gross run; a stiffener view with neither T
// nor G is the longitudinal one with four rows.
void FM_Renewal::layOut(bool S, bool T, bool G)
{
  // The corroded longitudinal view shows its web and flange below the
  // stress, in rows 2 and 3.
  const bool fourRows = !S && !G && !T;
  // The height follows the rows, 345 twips each: 1200 for two rows, 1545 for the three of a
  // transverse stiffener and 1890 for four.
  PAN_Thick->resize(PAN_Thick->width(), px(fourRows ? 1890 : S || G ? 1200 : 1545));
  PAN_Thick->setTitle(G ? QStringLiteral("Thickness") : QStringLiteral("Reassessment"));
  // A strake in a gross run shows one value per row, in the "Renew" column. Its two "Actual" cells
  // go, and further down the column titles too.
  TXT_Thick[0]->setVisible(!(S && G));
  TXT_Thick[2]->setVisible(!(S && G));
  CB_Stress->setVisible(!G && !T);
  LB_Thick[6]->setVisible(!G && !T);
  // The list lies over row 1's caption.
  LB_Thick[2]->setVisible(G || T);
  // Row 2 serves both kinds of stiffener outside a gross run; row 3 serves the longitudinal one.
  for (QLabel* row2 : {LB_Thick[4], TXT_Thick[4], TXT_Thick[5]})
    row2->setVisible(!S && !G);
  for (QLabel* row3 : {LB_Thick[5], TXT_Thick[6], TXT_Thick[7]})
    row3->setVisible(fourRows);
  PAN_ThickDet->setVisible(S);
  for (QLabel* label : {LB_ThickDet[2], LB_ThickDet[3], TXT_ThickDet[4], TXT_ThickDet[5], TXT_ThickDet[6], TXT_ThickDet[7]})
    label->setVisible(S);
  TAB_Det->move(TAB_Det->x(), px(RenewalTabTop));
  LB_Data[2]->setVisible(S);
  TXT_Data[1]->setVisible(S);
  LB_Title[1]->setVisible(!(S && G));
  LB_Title[2]->setVisible(!(S && G));
  if (S) {
    LB_Thick[2]->setText(QStringLiteral("Renewal (mm)"));
    LB_Thick[0]->setText(G ? QStringLiteral("Actual (mm)") : QStringLiteral("Tickness (mm)"));
    LB_ThickDetTitle[0]->setText(G ? QStringLiteral("ti") : QStringLiteral("Actual"));
    LB_ThickDetTitle[1]->setText(G ? QStringLiteral("tRi") : QStringLiteral("Renew"));
  }
  // The "Case" column, cells 8 to 11, belongs to strakes outside a gross run.
  LB_ThickDetTitle[2]->setVisible(S && !G);
  for (int i = 8; i <= 11; ++i)
    TXT_ThickDet[static_cast<std::size_t>(i)]->setVisible(S && !G);
  if (!S && G) {
    LB_Thick[0]->setText(QStringLiteral("Web thick (mm)"));
    LB_Thick[2]->setText(QStringLiteral("Flange thick (mm)"));
  } else if (!S) {
    LB_Thick[0]->setText(QStringLiteral("Modulus (cm³)"));
    LB_Thick[2]->setText(QStringLiteral("Web thick (mm)"));
    // Rows shift with the view: a transverse stiffener has its web in row 1 and flange in row 2,
    // while a longitudinal one has the stress in row 1, so web and flange move to rows 2 and 3.
    LB_Thick[4]->setText(fourRows ? QStringLiteral("Web thick (mm)") : QStringLiteral("Flange thick (mm)"));
    LB_Thick[5]->setText(QStringLiteral("Flange thick (mm)"));
  }
}

// Strakes get four entries and stiffeners two, so an index means different stresses: "Sig Comb" is
// entry 2 for a strake and entry 1 for a stiffener. Code that reads the index must know the view.
void FM_Renewal::FillStressList(bool isStrake)
{
  // Clearing the list and adding its first entry both change the current index, and each change
  // would otherwise run StressChanged() on a half-filled list.
  RenewalLock lock;
  CB_Stress->clear();
  CB_Stress->addItem(QStringLiteral("Sig Nor"));
  if (isStrake)
    CB_Stress->addItem(QStringLiteral("Tau Nor"));
  CB_Stress->addItem(QStringLiteral("Sig Comb"));
  if (isStrake)
    CB_Stress->addItem(QStringLiteral("Tau Comb"));
}

void FM_Renewal::SetTabs(bool isStrake, bool isGrossRun)
{
  // Per view and run, the tabs Yielding, Modulus, Data, Thick Det, Data.
  const bool shown[2][2][5] = {{{false, true, false, true, true}, {false, false, true, true, false}},
                               {{true, false, false, false, true}, {false, false, true, false, false}}};
  // The first index is the strake view, the second the gross run. A strake outside a gross run
  // gets shown[1][0], that is tabs 0 and 4; a stiffener in a gross run gets shown[0][1], tabs 2
  // and 3.
  const bool(&tabs)[5] = shown[isStrake ? 1 : 0][isGrossRun ? 1 : 0];
  for (int i = 0; i < 5; ++i)
    TAB_Det->setTabVisible(i, tabs[i]);
  // A stiffener outside a gross run opens on "Modulus" at each call. In the other cases the
  // current tab stays if it is visible, else the first visible one is taken.
  if (!isStrake && !isGrossRun)
    TAB_Det->setCurrentIndex(RenewalTabModulus);
  else if (!TAB_Det->isTabVisible(TAB_Det->currentIndex()))
    for (int i = 0; i < 5; ++i)
      if (tabs[i]) {
        TAB_Det->setCurrentIndex(i);
        break;
      }
}

// Empties the value cells and sets the captions that depend on the element back to neutral.
// RefreshControls() calls it before it fills anything, and again where there is no element to
// show.
void FM_Renewal::ClearValues()
{
  // A generic lambda, because the arrays may differ in size. The null test is needed: buildTabs()
  // makes no cell for some indexes, such as 2 and 3 of TXT_Data.
  const auto clear = [](auto& cells) {
    for (QLabel* cell : cells)
      if (cell != nullptr) {
        cell->clear();
        // QLabel::clear() leaves the tooltip, which would go on explaining the value that is gone.
        cell->setToolTip(QString());
      }
  };
  clear(TXT_Thick);
  clear(TXT_ThickDet);
  clear(TXT_Yield);
  clear(TXT_Mod);
  clear(TXT_Data);
  clear(TXT_Web);
  clear(TXT_Flange);
  // The captions of an element shown before (its profile type, the names
  // of a wheel load's forces) do not stay beside no element.
  ShowStiffenerData(false);
  LB_Gen[15]->setText(QStringLiteral("Stiff Type"));
  SetPressureLabels(std::string());
}

// Shows the current element of the view. It takes panel and element numbers from the section,
// corrects those that name nothing, writes the navigation text and hands over to ShowStrake(),
// ShowLongitudinal() or ShowTransverse() for the figures.
void FM_Renewal::RefreshControls()
{
  followRuns();
  RenewalLock lock;
  // A figure, its cause and the captions belong to the element they were
  // shown for: the cells a view leaves alone (the strake's yielding case
  // beside a stiffener) stay empty, not as the element before left them.
  ClearValues();
  bool nextSpan = false;
  bool previousSpan = false;
  Kespul::State& s = Kespul::state();
  SectionRecord& section = s.Section;
  KespRule::RuleRunResults& run = s.Engine.Run;
  // Panels count from 1 and 0 means none is current, as the ratio view can leave it. The corrected
  // number is written to the section, so other readers of CurPanel see it too.
  if (section.CurPanel == 0)
    section.CurPanel = 1;
  const int p = section.CurPanel;
  PanelRecord* panel = Item(section.Panels, p);
  KespRule::PanelResultSet* results = Item(run.PanelResults, p);
  const std::int32_t kind = Kespul::viewKind();
  if (kind == Kespul::KindRenewalStrakes) {
    if (panel != nullptr && panel->CurStrake == 0)
      panel->CurStrake = 1;
    StrakeRecord* strake = panel ? Item(panel->Strakes, panel->CurStrake) : nullptr;
    KespRule::StrakeResult* result = results && panel ? Item(results->Strakes, panel->CurStrake) : nullptr;
    // Both the strake's record and its result are needed; a panel without results from the run
    // leaves the text and the cells empty.
    if (strake != nullptr && result != nullptr) {
      TX_Strake->setText(QStringLiteral("Strake N° %1").arg(strake->AbsNo));
      ShowStrake(s.Bsd, section, run, *result, *strake, p, panel->CurStrake);
    } else {
      TX_Strake->clear();
      ClearValues();
    }
  } else if (kind == Kespul::KindRenewalStiffeners) {
    // Both numbers stay 0 when the panel has no results, and stiffener 0 then leads to "no stiff"
    // below.
    int group = 0;
    int stiffener = 0;
    if (results != nullptr)
      GetStiffenerIndexes(run, p, group, stiffener);
    if (stiffener == 0 || panel == nullptr) {
      TX_Strake->setText(QStringLiteral("no stiff"));
      ClearValues();
    } else {
      // The results pointer is not null here: a stiffener number other than 0 can only come from
      // the call made after that test.
      const int current = results->CurrentStiffener;
      // SelectStiffener() is not given the group, so the panel's current group is set ahead of the
      // call.
      panel->CurGroup = static_cast<std::int16_t>(group);
      Minul::SelectStiffener(section, stiffener, false);
      // Kind 2 is a corrugated stiffener: it is named in the navigation line but shows no figures.
      if (results->Stiffeners[static_cast<std::size_t>(current)].Kind == 2) {
        TX_Strake->setText(QStringLiteral("Corrugated stiffener"));
        ClearValues();
      } else {
        const StiffGroupRecord* record = Item(panel->Groups, group);
        const StiffenerRecord* stiff = record ? Item(record->Stiffeners, stiffener) : nullptr;
        // The text shows the stiffener's AbsNo and falls back on its number within the group if
        // there is no record.
        TX_Strake->setText(QStringLiteral("Group N° %1 Stiff N° %2").arg(group).arg(stiff ? stiff->AbsNo : stiffener));
        ShowLongitudinal(run, section, s.Bsd, current, p, group, stiffener);
      }
    }
  } else if (kind == Kespul::KindRenewalTransverse) {
    int t = panel ? panel->CurTrans : 0;
    // A number kept from before may lie past the panel's count. With 3 stiffeners, a current
    // number of 5 goes back to 1; with none it becomes 0 and "no stiff" is shown.
    if (panel != nullptr && (t == 0 || t > panel->NTrans)) {
      t = panel->NTrans > 0 ? 1 : 0;
      panel->CurTrans = static_cast<std::int16_t>(t);
    }
    KespRule::TransResult* result = results && t != 0 ? Item(results->Transverses, t) : nullptr;
    if (result != nullptr) {
      QString text = QStringLiteral("Stiff N° %1").arg(t);
      // The span is corrected in the run's result itself, where the current span is kept: 0 or a
      // span past the last becomes 1.
      if (result->CurrentSpan == 0 || result->CurrentSpan > result->SpanCount)
        result->CurrentSpan = 1;
      if (result->SpanCount > 1)
        text += QStringLiteral(" Span N° %1").arg(result->CurrentSpan);
      TX_Strake->setText(text);
      // With 3 spans and span 1 current, next is possible and previous is not; with a single span
      // both stay false.
      nextSpan = result->CurrentSpan < result->SpanCount;
      previousSpan = result->CurrentSpan > 1;
      ShowTransverse(run, section, s.Bsd, t, p);
    } else {
      TX_Strake->setText(QStringLiteral("no stiff"));
      ClearValues();
    }
  }
  // The two buttons appear together when there is more than one span; at either end one of them is
  // disabled, not hidden, so the line does not jump.
  BT_NextSpan->setVisible(nextSpan || previousSpan);
  BT_PrevSpan->setVisible(nextSpan || previousSpan);
  BT_NextSpan->setEnabled(nextSpan);
  BT_PrevSpan->setEnabled(previousSpan);
}

// Moves to the next element of the kind in view. The step is made by Mkespul on the section and
// the run, and this handler changes no control itself. Any other view kind does nothing.
void FM_Renewal::NextClicked()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  switch (Kespul::viewKind()) {
  case Kespul::KindRenewalStrakes: Mkespul::NextStrake(s.Section, s.Engine.Run, false); break;
  case Kespul::KindRenewalStiffeners: Mkespul::NextStiffener(s.Section, s.Engine.Run); break;
  case Kespul::KindRenewalTransverse: Mkespul::NextTransverse(s.Section, s.Engine.Run); break;
  default: break;
  }
}

// The counterpart of NextClicked(), with the same split by view kind; a new view needs a case in
// both.
void FM_Renewal::PreviousClicked()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  switch (Kespul::viewKind()) {
  case Kespul::KindRenewalStrakes: Mkespul::PreviousStrake(s.Section, s.Engine.Run, false); break;
  case Kespul::KindRenewalStiffeners: Mkespul::PreviousStiffener(s.Section, s.Engine.Run); break;
  case Kespul::KindRenewalTransverse: Mkespul::PreviousTransverse(s.Section, s.Engine.Run); break;
  default: break;
  }
}

// No test of the view kind is needed, because RefreshControls() shows the span buttons for
// transverse stiffeners alone.
void FM_Renewal::NextSpanClicked()
{
  if (Kespul::busy())
    return;
  Mkespul::NextSpan(Kespul::state().Section, Kespul::state().Engine.Run);
}

void FM_Renewal::PreviousSpanClicked()
{
  if (Kespul::busy())
    return;
  Mkespul::PreviousSpan(Kespul::state().Section, Kespul::state().Engine.Run);
}

// Refreshes the values and not the form: RefreshForm() would refill the list and set it back to
// its first entry, and the stress just chosen would be lost.
void FM_Renewal::StressChanged()
{
  if (Kespul::busy())
    return;
  RefreshControls();
}

void FM_Renewal::ViewChosen(int i)
{
  if (Kespul::busy())
    return;
  // The three view kinds must be consecutive and in the order of the buttons; RefreshForm() relies
  // on the same when it subtracts. A local variable is needed because RefreshForm() takes the kind
  // by reference.
  std::int32_t kind = Kespul::KindRenewalStrakes + i;
  Kespul::setViewKind(kind);
  // The clicked button is already checked at this point, so RefreshForm() finds button and kind in
  // agreement and keeps the kind.
  RefreshForm(kind);
  Mkespul::RefreshViews();
}
