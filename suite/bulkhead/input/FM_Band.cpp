/*
 * Shows and edits the strake bands of the current bulkhead and the strakes of the current band,
 * working directly on the records in the program state. An entered value takes an undo point, is
 * copied from the boxes into the records by GetControls, and is followed by a refresh of the whole
 * program. Selecting a row only moves the current index and redraws. RefreshControls goes the
 * other way, from records to controls, under the busy flag so that the lists' own signals are
 * ignored while it fills them. Lists count from 1, whereas list rows count from 0.
 */
#include "FM_Band.h"

#include "BhaExtent.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaRecord.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>

namespace {

// The current band of the current bulkhead, or null.
StrakeBandRecord* bandFormCurrentBand()
{
  // CurBand can be 0 or past the end, for example after a deletion, so the index is checked before
  // use. The pointer goes stale as soon as the band list grows or shrinks.
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead || bulkhead->CurBand < 1 || bulkhead->CurBand > SuiteList::upperBound(bulkhead->Bands))
    return nullptr;
  return &bulkhead->Bands[static_cast<std::size_t>(bulkhead->CurBand)];
}

// The current strake of the current band, or null.
BhaStrakeRecord* bandFormCurrentStrake()
{
  StrakeBandRecord* band = bandFormCurrentBand();
  if (!band || band->CurStrake < 1 || band->CurStrake > SuiteList::upperBound(band->Strakes))
    return nullptr;
  return &band->Strakes[static_cast<std::size_t>(band->CurStrake)];
}

// The box's number, or the stored value when the box still shows what the
// refresh wrote (its text is the value rounded to the box's format).
float bandFormRead(const ZqInput& box, const QString& shown, float stored)
{
  // A stored 2.3456 shows as 2.346; reading the box back after an edit to another box would
  // replace the stored number with the rounded one.
  return box.text() == shown ? stored : static_cast<float>(box.value());
}

QListWidget* bandFormList(QWidget* parent, const char* name)
{
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont courier(QStringLiteral("Courier New"));
  // The hint makes Qt choose another fixed-width font where Courier New is not installed, which
  // keeps the columns of numbers aligned.
  courier.setStyleHint(QFont::Monospace);
  list->setFont(courier);
  return list;
}

ZqInput* bandFormBox(QWidget* parent, const char* name, const char* format)
{
  auto* box = new ZqInput(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFormat(format);
  return box;
}

// Positions and thicknesses are stored in single precision, so this is the widest bound that still
// converts to a finite stored value.
constexpr double BandFormLargest = std::numeric_limits<float>::max();
} // namespace

namespace {
namespace BandLimits {
// A band's level lies between the band below (or the bulkhead's low end)
// and the band above (or its high end).
double Level(const BulkheadRecord& bulkhead, int band, bool lower)
{
  // With levels 3, 6 and 10 in a bulkhead from 0 to 10, band 2 may lie from 3 to 10, band 1 from 0
  // to 6. A neighbour outside the measured extent does not widen the range, because max and min
  // hold it to the extent.
  const BhaExtent::Range extent = BhaExtent::Of(bulkhead, false);
  const int bands = SuiteList::upperBound(bulkhead.Bands);
  if (lower)
    return band >= 2 && band <= bands ? std::max<double>(bulkhead.Bands[static_cast<std::size_t>(band) - 1].z, extent.low) : extent.low;
  return band >= 1 && band < bands ? std::min<double>(bulkhead.Bands[static_cast<std::size_t>(band) + 1].z, extent.high) : extent.high;
}

// A strake's end lies between its neighbours' within the bulkhead.
double End(const BulkheadRecord& bulkhead, const StrakeBandRecord& band, int strake, bool lower)
{
  // Same rule along Y: with ends 4, 7 and 12 in a bulkhead from 0 to 12, strake 2 may end anywhere
  // from 4 to 12. The first strake has only the left edge below it, the last only the right edge
  // above.
  const BhaExtent::Range extent = BhaExtent::Of(bulkhead, true);
  const int strakes = SuiteList::upperBound(band.Strakes);
  if (lower)
    return strake >= 2 && strake <= strakes ? std::max<double>(band.Strakes[static_cast<std::size_t>(strake) - 1].y, extent.low) : extent.low;
  return strake >= 1 && strake < strakes ? std::min<double>(band.Strakes[static_cast<std::size_t>(strake) + 1].y, extent.high) : extent.high;
}
} // namespace BandLimits
} // namespace

FM_Band::FM_Band(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Band"));
  Tag = QStringLiteral("1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTitle());

  // The controls are made in the order of the tab chain.
  PAN_Band = new QGroupBox(QStringLiteral("Vertical distribution"), this);
  PAN_Band->setObjectName(QStringLiteral("PAN_Band"));
  auto* bandGrid = new QGridLayout(PAN_Band);
  LI_Band = bandFormList(PAN_Band, "LI_Band");
  bandGrid->addWidget(LI_Band, 0, 0, 1, 3);
  FTX_m = bandFormBox(PAN_Band, "FTX_m", "0.000");
  Outils::AddGridRow(*bandGrid, 1, "&Z :", FTX_m, "m");
  layout->addWidget(PAN_Band);

  PAN_Strake = new QGroupBox(QStringLiteral("Horizontal distribution"), this);
  PAN_Strake->setObjectName(QStringLiteral("PAN_Strake"));
  auto* strakeGrid = new QGridLayout(PAN_Strake);
  LI_Strake = bandFormList(PAN_Strake, "LI_Strake");
  strakeGrid->addWidget(LI_Strake, 0, 0, 1, 3);
  FTX_Y = bandFormBox(PAN_Strake, "FTX_Y", "0.000");
  Outils::AddGridRow(*strakeGrid, 1, "&Y :", FTX_Y, "m");
  // Thicknesses show their decimals as typed, up to three.
  FTX_Th = bandFormBox(PAN_Strake, "FTX_Th", "0.0##");
  Outils::AddGridRow(*strakeGrid, 2, "&Thickness :", FTX_Th, "mm");
  CB_Mat = new QComboBox(PAN_Strake);
  CB_Mat->setObjectName(QStringLiteral("CB_Mat"));
  Outils::AddGridRow(*strakeGrid, 3, "&Material :", CB_Mat);
  SS_AddDel = new ZqToolbar(PAN_Strake);
  SS_AddDel->setObjectName(QStringLiteral("SS_AddDel"));
  SS_AddDel->addButton(QStringLiteral("Add strake"), false);
  SS_AddDel->setBtnToolTip(AddStrakeButton, QStringLiteral("Add"));
  SS_AddDel->addButton(QStringLiteral("Remove strake"), false);
  SS_AddDel->setBtnToolTip(RemoveStrakeButton, QStringLiteral("Delete"));
  strakeGrid->addWidget(SS_AddDel, 4, 0, 1, 3);
  layout->addWidget(PAN_Strake, 1);

  // The materials are read once, when the form is made, so the table must be filled by then.
  // Material m sits at row m - 1, an offset that RefreshControls and GetControls both rely on.
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  for (int m = 1; m <= bsd.SdN[9]; ++m)
    CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));

  // The callbacks ignore the number they receive: valueEntered reads the boxes itself through
  // GetControls and needs only the undo label. These wide bounds hold until the first refresh
  // narrows Z and Y to the neighbours.
  myZ = new BhaNumberEntry(*FTX_m, *this, [this](double) { valueEntered("Strake Band position change"); });
  myY = new BhaNumberEntry(*FTX_Y, *this, [this](double) { valueEntered("Strake position change"); });
  myThickness = new BhaNumberEntry(*FTX_Th, *this, [this](double) { valueEntered("Strake thickness change"); });
  // A band's level lies within the bulkhead, between the band below and
  // the band above; a strake's end between its neighbours' (the bounds
  // follow the current band and strake). A thickness is greater than 0.
  myZ->setBounds(-BandFormLargest, BandFormLargest);
  myY->setBounds(-BandFormLargest, BandFormLargest);
  myThickness->setBounds(0.0, BandFormLargest);
  // A lower bound of 0 alone would still accept a thickness of exactly 0.
  FTX_Th->setLowerBoundExcluded(true);

  // currentRowChanged also fires when the code clears or fills a list, which is why both slots
  // test the busy flag. The material box uses activated, which Qt raises only for a user's choice.
  connect(LI_Band, &QListWidget::currentRowChanged, this, &FM_Band::bandClicked);
  connect(LI_Strake, &QListWidget::currentRowChanged, this, &FM_Band::strakeClicked);
  connect(CB_Mat, qOverload<int>(&QComboBox::activated), this, &FM_Band::materialClicked);
  connect(SS_AddDel, &ZqToolbar::buttonClicked, this, &FM_Band::toolClicked);
  resize(320, 520);
}

QString FM_Band::ItemText(int number, double value)
{
  return QString::fromStdString(Vbrt::format(static_cast<std::int32_t>(number), "#0")) + QStringLiteral(" - ") +
         PrintUtilities::FormatNumber(value);
}

bool FM_Band::CanRemove()
{
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  return bulkhead && SuiteList::upperBound(bulkhead->Bands) >= 2;
}

void FM_Band::RefreshControls(bool keepBandList, bool keepStrakeList)
{
  BhaRecord& bha = BhaProgram::state().Bha;
  // An arrangement without bulkheads has no bulkhead 1 to fall back on.
  if (bha.CurBulkhead < 1 && SuiteList::upperBound(bha.Bulkheads) > 0)
    bha.CurBulkhead = 1;
  // Held until the function returns, on the early return too, so that no row change made below is
  // taken for a click.
  const BusyFlagScope filling;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  const int bands = bulkhead ? SuiteList::upperBound(bulkhead->Bands) : 0;
  // Nothing of another bulkhead is left on show.
  const auto clearStrakes = [this] {
    LI_Strake->clear();
    for (ZqInput* box : {FTX_Y, FTX_Th}) {
      box->clear();
      box->setEnabled(false);
    }
    CB_Mat->setCurrentIndex(-1);
    CB_Mat->setEnabled(false);
    SS_AddDel->setBtnEnabled(RemoveStrakeButton, false);
    myShownY.clear();
    myShownThickness.clear();
  };
  if (bands < 1) {
    LI_Band->clear();
    FTX_m->clear();
    FTX_m->setEnabled(false);
    myShownZ.clear();
    SS_AddDel->setBtnEnabled(AddStrakeButton, false);
    clearStrakes();
    return;
  }
  // RemoveItem leaves 0 here after deleting the last band; the form then falls back to band 1.
  if (bulkhead->CurBand < 1 || bulkhead->CurBand > bands)
    bulkhead->CurBand = 1;
  StrakeBandRecord& band = bulkhead->Bands[static_cast<std::size_t>(bulkhead->CurBand)];
  // The last band's level is the plating's top.
  FTX_m->setEnabled(bulkhead->CurBand < bands);
  myZ->setBounds(BandLimits::Level(*bulkhead, bulkhead->CurBand, true), BandLimits::Level(*bulkhead, bulkhead->CurBand, false));
  FTX_m->setValue(band.z);
  // Taken from the box after setValue, so that it is the formatted text that bandFormRead later
  // compares with.
  myShownZ = FTX_m->text();

  const int strakes = SuiteList::upperBound(band.Strakes);
  SS_AddDel->setBtnEnabled(AddStrakeButton, true);
  // Removal stays disabled at one strake, so a band cannot be emptied from the toolbar.
  SS_AddDel->setBtnEnabled(RemoveStrakeButton, strakes > 1);
  if (strakes >= 1) {
    if (band.CurStrake < 1 || band.CurStrake > strakes)
      band.CurStrake = 1;
    const BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(band.CurStrake)];
    // The last strake's end is the plating's right edge.
    FTX_Y->setEnabled(band.CurStrake < strakes);
    myY->setBounds(BandLimits::End(*bulkhead, band, band.CurStrake, true), BandLimits::End(*bulkhead, band, band.CurStrake, false));
    FTX_Y->setValue(strake.y);
    myShownY = FTX_Y->text();
    FTX_Th->setEnabled(true);
    FTX_Th->setValue(strake.Th);
    myShownThickness = FTX_Th->text();
    CB_Mat->setEnabled(true);
    // Material numbers start at 1, so material 3 selects row 2 and material 0 gives row -1, no
    // selection.
    Outils::SetListIndex(*CB_Mat, strake.Material - 1);
    if (!keepStrakeList) {
      LI_Strake->clear();
      for (int s = 1; s <= strakes; ++s) {
        const BhaStrakeRecord& row = band.Strakes[static_cast<std::size_t>(s)];
        LI_Strake->addItem(ItemText(row.Number, row.y) + QLatin1Char(' ') + QString::fromStdString(Vbrt::format(row.Th, "#0.0")));
      }
    }
    Outils::SetListIndex(*LI_Strake, band.CurStrake - 1);
  } else {
    clearStrakes();
  }

  if (!keepBandList) {
    LI_Band->clear();
    for (int b = 1; b <= bands; ++b)
      LI_Band->addItem(ItemText(b, bulkhead->Bands[static_cast<std::size_t>(b)].z));
  }
  // The row is set after any rebuild, since clearing a list also drops its selection.
  Outils::SetListIndex(*LI_Band, bulkhead->CurBand - 1);
}

void FM_Band::GetControls()
{
  StrakeBandRecord* band = bandFormCurrentBand();
  if (!band)
    return;
  // The level is stored before the strake is looked up, so a band without strakes still takes its
  // new Z.
  band->z = bandFormRead(*FTX_m, myShownZ, band->z);
  BhaStrakeRecord* strake = bandFormCurrentStrake();
  if (!strake)
    return;
  strake->y = bandFormRead(*FTX_Y, myShownY, strake->y);
  strake->Th = bandFormRead(*FTX_Th, myShownThickness, strake->Th);
  // With nothing selected the index is -1 and the material becomes 0, the same value that
  // RefreshControls shows as no selection.
  strake->Material = static_cast<std::int16_t>(CB_Mat->currentIndex() + 1);
}

void FM_Band::AddItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // A band can only be put below one that exists.
  const int k = bulkhead->CurBand;
  if (k < 1 || k > SuiteList::upperBound(bulkhead->Bands))
    return;
  // After the insertion the new element is at k and the former band k at k + 1. CurBand is left
  // alone and so now points at the new band.
  ZqUtil32::InsertElement(bulkhead->Bands, k);
  std::vector<StrakeBandRecord>& bands = bulkhead->Bands;
  const auto at = static_cast<std::size_t>(k);
  const float lower = k >= 2 ? bands[at - 1].z : bulkhead->Box[3];
  // The copy brings the strakes along, but also the level, which the next line must replace. With
  // a lower limit of 0 and a current level of 4, the new band ends at 2 and the old one keeps 2 to
  // 4.
  bands[at] = bands[at + 1];
  bands[at].z = (lower + bands[at + 1].z) / 2.0f;
  // The new band is never the last: its level can be typed at once.
  FTX_m->setEnabled(true);
  BhaProgramControls::FocusControl(this, FTX_m);
}

void FM_Band::RemoveItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const int index = bulkhead->CurBand;
  if (index < 1 || index > SuiteList::upperBound(bulkhead->Bands))
    return;
  const WinPrompts::Answer answer = WinPrompts::message({"Are you sure to erase band " + std::to_string(index) + " ?", BhaProgram::title(),
                                                         WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return;
  if (!ZqUtil32::RemoveElement(bulkhead->Bands, index))
    DLL_GrKesp::ShowErrorRes("RemoveElement failed for Band ¤", {index});
  // Deleting band 3 of 3 leaves CurBand past the end, so it becomes 0, meaning none. Deleting band
  // 2 of 3 keeps 2, which is now the former band 3.
  if (bulkhead->CurBand > SuiteList::upperBound(bulkhead->Bands))
    bulkhead->CurBand = 0;
}

void FM_Band::AddStrake()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  StrakeBandRecord* band = bandFormCurrentBand();
  if (!bulkhead || !band)
    return;
  // A strake can only be put before one that exists.
  const int k = band->CurStrake;
  if (k < 1 || k > SuiteList::upperBound(band->Strakes))
    return;
  ZqUtil32::InsertElement(band->Strakes, k);
  std::vector<BhaStrakeRecord>& strakes = band->Strakes;
  const auto at = static_cast<std::size_t>(k);
  // For a strake from 3 to 7 the new one ends at 5: it covers 3 to 5 and the old one keeps 5 to 7.
  const float lower = k > 1 ? strakes[at - 1].y : bulkhead->Box[1];
  // These references are taken only after the insertion, because a growing vector may move its
  // elements and leave earlier references dangling.
  BhaStrakeRecord& added = strakes[at];
  const BhaStrakeRecord& next = strakes[at + 1];
  added.Th = next.Th;
  added.Material = next.Material;
  added.y = (lower + next.y) / 2.0f;
  // The new strake is never the last: its end can be typed at once.
  FTX_Y->setEnabled(true);
  BhaProgramControls::FocusControl(this, FTX_Y);
}

bool FM_Band::RemoveStrake()
{
  StrakeBandRecord* band = bandFormCurrentBand();
  const BhaStrakeRecord* strake = bandFormCurrentStrake();
  if (!band || !strake)
    return false;
  const int index = band->CurStrake;
  const WinPrompts::Answer answer = WinPrompts::message({"Are you sure to erase strake " + std::to_string(strake->Number) + " ?",
                                                         BhaProgram::title(), WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return false;
  // The undo point only once the user has confirmed: a strake kept is no
  // change to undo or to save.
  BhaProgramControls::SaveUndo("Strake deletion");
  // Looked up again after the undo point, so that the removal does not depend on a pointer
  // obtained before it. The strake pointer is not used past this step for the same reason.
  band = bandFormCurrentBand();
  if (!ZqUtil32::RemoveElement(band->Strakes, index))
    DLL_GrKesp::ShowErrorRes("RemoveElement failed for strake ¤", {index});
  if (band->CurStrake > SuiteList::upperBound(band->Strakes))
    band->CurStrake = 0;
  return true;
}

void FM_Band::bandClicked(int row)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (BhaProgram::busy() || !bulkhead || row < 0)
    return;
  // Selecting a band is not an edit, so no undo point is taken.
  bulkhead->CurBand = row + 1;
  // The band list is kept because its rows have not changed; the strake list is rebuilt, since it
  // must now show another band's strakes.
  RefreshControls(true, false);
  BhaProgramControls::RefreshDrawing();
}

void FM_Band::strakeClicked(int row)
{
  StrakeBandRecord* band = bandFormCurrentBand();
  if (BhaProgram::busy() || !band || row < 0)
    return;
  band->CurStrake = static_cast<std::int16_t>(row + 1);
  // Both lists keep their rows here; only the boxes, their bounds and the buttons follow the new
  // strake.
  RefreshControls(true, true);
  BhaProgramControls::RefreshDrawing();
}

void FM_Band::valueEntered(const char* label)
{
  if (!bandFormCurrentBand())
    return;
  // The undo point must come before GetControls, which overwrites the records; taken afterwards,
  // it would hold the new value and Undo would restore nothing.
  BhaProgramControls::SaveUndo(label);
  GetControls();
  BhaProgramControls::RefreshAll();
}

void FM_Band::materialClicked()
{
  if (BhaProgram::busy() || !bandFormCurrentStrake())
    return;
  BhaProgramControls::SaveUndo("Strake material change");
  GetControls();
}

void FM_Band::toolClicked(int index)
{
  if (!bandFormCurrentBand())
    return;
  if (index == AddStrakeButton) {
    // Without a current strake there is nothing to add before.
    if (!bandFormCurrentStrake())
      return;
    // Taken before AddStrake changes the list, and only once a current strake is known to exist,
    // so a click that adds nothing leaves no undo point.
    BhaProgramControls::SaveUndo("Strake creation");
    AddStrake();
    BhaProgramControls::RefreshAll();
  } else if (index == RemoveStrakeButton && RemoveStrake()) {
    // RemoveStrake takes its own undo point after the confirmation, so only the refresh is left to
    // do; a refused question skips that as well.
    BhaProgramControls::RefreshAll();
  }
}
