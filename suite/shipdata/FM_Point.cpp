/*
 * Lets the user choose the calculation points, as frames picked in a list and as X coordinates
 * typed in a grid. The constructor fills the list, selects the stored frames and then builds the
 * second list, which mirrors the selection. Line i of the frame list stands for frame myFirstFrame
 * + i, and both showing and storing rest on this. Ok commits the open cell, sorts the coordinates
 * and checks the limits, and only then replaces the stored points and marks the data modified.
 */
#include "FM_Point.h"

#include "BsdRecord.h"
#include "MPrintData.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "YarbState.h"
#include "YarbWidgets.h"
#include "ZqInput.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The width a list of frames needs to show its longest text whole, the
// abscissa after its tab included: the text, the item's margins, the
// frame and a vertical scroll bar.
int wholeTextWidth(const QListWidget& list)
{
  // An item view draws a tab to the next multiple of 80 pixels (the
  // default tab stop of its text layout).
  constexpr int TabStop = 80;
  const QFontMetrics metrics(list.font());
  // The sample text sets a least width, so an empty list or one with short texts still gets a
  // usable size.
  int widest = metrics.size(Qt::TextExpandTabs, QStringLiteral("Frame n\u00B0 -000\t-000.000 m"), TabStop).width();
  for (int i = 0; i < list.count(); ++i)
    widest = std::max(widest, metrics.size(Qt::TextExpandTabs, list.item(i)->text(), TabStop).width());
  const QStyle* style = list.style();
  // With a focus margin of 2 pixels this gives 2 * (2 + 1) = 6, plus one average character to
  // spare.
  const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1) + metrics.averageCharWidth();
  return widest + margins + 2 * list.frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
}
} // namespace

FM_Point::FM_Point(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Point");
  setWindowTitle("Calculation points");
  auto* layout = new QGridLayout(this);
  auto* frames = new QGroupBox("Selection of frames", this);
  frames->setObjectName("PAN_Point_0");
  auto* framesLayout = new QGridLayout(frames);
  LI_Frame = new QListWidget(frames);
  LI_Frame->setObjectName("LI_Frame");
  // In this mode a click toggles one line and leaves the others selected.
  LI_Frame->setSelectionMode(QAbstractItemView::MultiSelection);
  LI_Sel = new QListWidget(frames);
  LI_Sel->setObjectName("LI_Sel");
  LB_Sel = new QLabel("Selected frames :", frames);
  LB_Sel->setObjectName("LB_Sel");
  framesLayout->addWidget(LI_Frame, 0, 0, 2, 1);
  framesLayout->addWidget(LB_Sel, 0, 1);
  framesLayout->addWidget(LI_Sel, 1, 1);
  auto* points = new QGroupBox("X coordinates", this);
  points->setObjectName("PAN_Point_1");
  auto* pointsLayout = new QVBoxLayout(points);
  SPR_Point = new QTableWidget(GridRows, 1, points);
  SPR_Point->setObjectName("SPR_Point");
  SPR_Point->setHorizontalHeaderLabels({"X (m)"});
  // An abscissa lies within the ship's length; an empty row is no point.
  YarbNumberCells(*SPR_Point, [](int) { return YarbAlongTheShip(); });
  // The cells are later read without a null test, so each needs its item from the start.
  for (int row = 0; row < GridRows; ++row)
    SPR_Point->setItem(row, 0, new QTableWidgetItem);
  pointsLayout->addWidget(SPR_Point);
  BT_OK = new QPushButton("&Ok", this);
  BT_OK->setObjectName("BT_OK");
  BT_Cancel = new QPushButton("&Cancel", this);
  BT_Cancel->setObjectName("BT_Cancel");
  layout->addWidget(frames, 0, 0);
  layout->addWidget(points, 0, 1);
  layout->addWidget(BT_OK, 1, 0);
  layout->addWidget(BT_Cancel, 1, 1);
  connect(BT_OK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(LI_Frame, &QListWidget::itemSelectionChanged, this, [this] { frameClicked(); });
  // The order matters: stored frames can be selected only once their lines exist, and frameClicked
  // is called by hand because it returns early while myFilling is set. The width is measured after
  // this, on the real texts.
  FillFrameList();
  ShowStoredPoints();
  frameClicked();
  // Both lists show each frame's abscissa after its number, not cut off.
  const int listWidth = wholeTextWidth(*LI_Frame);
  LI_Frame->setMinimumWidth(listWidth);
  LI_Sel->setMinimumWidth(listWidth);
  resize(std::max(620, sizeHint().width()), 420);
  Outils::CenterForm(*this);
}

void FM_Point::FillFrameList()
{
  const BsdRecord& r = Yarb::state().Bsd;
  Outils::FrameArray spacings;
  Outils::FrameArray positions;
  Outils::ComputeFramePositions(r, spacings, positions);
  myFilling = true;
  LI_Frame->clear();
  myFirstFrame = r.FirstFrame;
  if (r.NbFrameGroups != 0) {
    const int last = r.FrameGroupLast[static_cast<std::size_t>(r.NbFrameGroups)];
    for (int frame = r.FirstFrame; frame <= last; ++frame) {
      // A frame outside the computed positions is still listed, with abscissa 0, so that the lines
      // stay in step with the frame numbers.
      const float x = positions.isDimensioned() && frame >= positions.lower && frame <= positions.upper() ? positions(frame) : 0.0f;
      LI_Frame->addItem(QStringLiteral("Frame n° %1\t%2").arg(frame).arg(MPrintData::FormatMetres(x)));
    }
  }
  myFilling = false;
}

void FM_Point::ShowStoredPoints()
{
  const BsdRecord& r = Yarb::state().Bsd;
  myFilling = true;
  if (r.NbFrameGroups != 0) {
    const int last = r.FrameGroupLast[static_cast<std::size_t>(r.NbFrameGroups)];
    for (int k = 1; k <= std::min<int>(r.NbSelFrames, 25); ++k) {
      const int frame = r.SelFrames[static_cast<std::size_t>(k)];
      // A frame outside the listed range has no item to select, and the reading of stored frames
      // ends there.
      if (frame < r.FirstFrame || frame > last)
        break;
      LI_Frame->item(frame - r.FirstFrame)->setSelected(true);
    }
  }
  for (int k = 1; k <= std::min<int>(r.NbXLoc, 15); ++k)
    SPR_Point->item(k - 1, 0)->setText(QString::fromStdString(Vbrt::generalNumber(r.XLoc[static_cast<std::size_t>(k)])));
  myFilling = false;
}

void FM_Point::frameClicked()
{
  // Each setSelected in ShowStoredPoints emits the selection signal; without this test the second
  // list would be rebuilt for every stored frame.
  if (myFilling)
    return;
  LI_Sel->clear();
  for (int i = 0; i < LI_Frame->count(); ++i)
    if (LI_Frame->item(i)->isSelected())
      LI_Sel->addItem(LI_Frame->item(i)->text());
  const int n = LI_Sel->count();
  LB_Sel->setText(QStringLiteral("%1 selected frame%2 :").arg(n).arg(n >= 2 ? "s" : ""));
}

// Ascending by value, the empty cells after the numbers.
void FM_Point::sortPoints()
{
  // The numbers are gathered before any cell is rewritten, so 30, blank, 12.5 becomes 12.5, 30,
  // blank. Equal values are both kept. A cell holding only spaces comes out truly empty, which
  // StorePoints needs because it tests the text untrimmed.
  std::vector<double> values;
  for (int row = 0; row < SPR_Point->rowCount(); ++row) {
    const QString text = SPR_Point->item(row, 0)->text().trimmed();
    if (!text.isEmpty())
      values.push_back(YarbCellNumber(text));
  }
  std::stable_sort(values.begin(), values.end());
  for (int row = 0; row < SPR_Point->rowCount(); ++row)
    SPR_Point->item(row, 0)->setText(row < static_cast<int>(values.size()) ? QString::fromStdString(Vbrt::generalNumber(values[static_cast<std::size_t>(row)]))
                                                                              : QString());
}

bool FM_Point::StorePoints()
{
  std::vector<std::int16_t> frames;
  for (int i = 0; i < LI_Frame->count(); ++i) {
    if (!LI_Frame->item(i)->isSelected())
      continue;
    // The test comes before the push, so 25 frames pass and the 26th is refused.
    if (frames.size() == 25) {
      Outils::MsgWarning("Maximum number of selected frames is 25");
      return false;
    }
    frames.push_back(static_cast<std::int16_t>(myFirstFrame + i));
  }
  std::vector<float> abscissae;
  for (int row = 0; row < SPR_Point->rowCount(); ++row) {
    const QString text = SPR_Point->item(row, 0)->text();
    if (text.isEmpty())
      continue;
    if (abscissae.size() == 15) {
      Outils::MsgWarning("Maximum number of X locations is 15");
      return false;
    }
    abscissae.push_back(static_cast<float>(YarbCellNumber(text)));
  }
  // The two lists have their own limits of 25 and 15, but together they may not pass 30: 20 frames
  // with 10 coordinates are accepted, with 11 refused.
  if (frames.size() + abscissae.size() >= 31) {
    Outils::MsgWarning("Maximum number of calculation points is 30");
    return false;
  }
  // Every limit holds: the whole selection replaces the stored one.
  BsdRecord& r = Yarb::state().Bsd;
  // Clearing first leaves no old values past the new counts. The copies start at element 1, as the
  // record's arrays count from 1, and element 0 stays zero.
  r.SelFrames.fill(0);
  r.XLoc.fill(0.0f);
  r.NbSelFrames = static_cast<std::int16_t>(frames.size());
  r.NbXLoc = static_cast<std::int16_t>(abscissae.size());
  std::copy(frames.begin(), frames.end(), r.SelFrames.begin() + 1);
  std::copy(abscissae.begin(), abscissae.end(), r.XLoc.begin() + 1);
  return true;
}

void FM_Point::OkClicked()
{
  if (!ZqInput::commitAll(*this))
    return;
  // Sorting comes after the commit, so that it includes the cell being edited, and before the
  // store, so that the record receives ascending values. If a limit is passed the dialog stays
  // open with the sorted grid.
  sortPoints();
  if (!StorePoints())
    return;
  Yarb::state().BsdModified = true;
  accept();
}
