// The editing handlers of the main window: change tracking, the notation
// lists, the loading condition switch, the calculation choices, the
// frame-spacing groups, the material table and the zone icons.
#include "FM_Bsd.h"

#include "BsdRecord.h"
#include "FM_CG.h"
#include "FM_Point.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "Yarb.h"
#include "YarbState.h"
#include "YarbTools.h"
#include "Outils_Yarb.h"
#include "TextException.h"
#include "Yarb_Frames.h"
#include "YarbWidgets.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>

using Yarb::FittedText;

namespace {
// An edit of the frame table; one it refuses leaves the table as it was
// and is shown.
template <class Edit> bool frameTableEdit(Edit edit)
{
  // Only a TextException becomes a warning and a false result; other exceptions pass through to
  // the caller.
  try {
    edit();
    return true;
  } catch (const TextException& refused) {
    Outils::MsgWarning(refused.what());
    return false;
  }
}

void markModified()
{
  Yarb::state().BsdModified = true;
}

// Rows count from 1 here and from 0 in the widget. The row's first column must already hold a
// combo box, because the result of the cast is dereferenced at once.
QComboBox& typeCell(const FM_Bsd& form, int row)
{
  return *qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(row - 1, 0));
}

// The record field of a zone icon: bottom, neutral axis, deck.
std::int16_t& zoneMaterial(BsdRecord& r, int zone)
{
  // Zone 0 uses element 3, zone 1 element 1 and zone 2 element 2. The result is a reference, so
  // PlaceZoneIcon can assign through it; the value is a material row counted from 1.
  static constexpr int field[3] = {3, 1, 2};
  return r.MatIndexes[static_cast<std::size_t>(field[zone])];
}
} // namespace

// Must run once the form's widgets exist, the combo boxes of the material table included. Qt calls
// the slots of one signal in the order they were connected, so the order below matters where an
// entry has several.
void FM_Bsd::connectHandlers()
{
  Yarb::State& s = Yarb::state();
  for (ZqInput* entry : findChildren<ZqInput*>()) {
    connect(entry, &ZqInput::changed, this, [] { markModified(); });
    connect(entry, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  }
  for (int k = 0; k < 4; ++k)
    connect(TX_Name[k], &QLineEdit::textEdited, this, [this, k] {
      markModified();
      if (k == 0)
        nameChanged(1, *TX_Name[0]);
    });
  connect(TX_SecNum, &QLineEdit::textEdited, this, [this] {
    markModified();
    nameChanged(5, *TX_SecNum);
  });
  connect(FTX_Main[0], &ZqInput::changed, this, [this] { Yarb::state().Bsd.Sd[1] = static_cast<float>(FTX_Main[0]->value()); });
  connect(FTX_Modu, &ZqInput::changed, this, [this] { Yarb::state().Bsd.Modu = static_cast<float>(FTX_Modu->value()); });
  // Connected before frameEdited, so the bounds of the group entries follow the new first frame
  // before the groups themselves are trimmed.
  connect(FTX_Frame[1], &ZqInput::changed, this, [this] { firstFrameTyped(); });
  for (int k = 0; k < 2; ++k)
    connect(FTX_Frame[k], &ZqInput::changed, this, [this, k] { frameEdited(k); });

  // Filling a list by code also emits its signal, so FormLoading keeps a load from marking the
  // data modified. The extra action is captured by copy because the parameter is gone when the
  // signal fires.
  const auto listChanged = [this, &s](QComboBox* list, std::function<void()> more) {
    connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [&s, more] {
      if (s.FormLoading)
        return;
      markModified();
      if (more)
        more();
    });
  };
  for (QComboBox* list : {CMD_Bulb, CMD_Mat, CMD_Navi, CMD_Oper, CMD_SWell[0], CMD_SWell[1]})
    listChanged(list, {});
  listChanged(CMD_Serv, [this] { serviceChosen(); });
  listChanged(CMD_Asf, [this] { bulkNotationChosen(); });
  listChanged(CMD_Behavior, [this] { behaviourChosen(); });
  connect(OP_Cargo, &QCheckBox::toggled, this, [&s] {
    if (!s.FormLoading)
      markModified();
  });
  connect(OP_Vertical, &QCheckBox::toggled, this, [this] { verticalToggled(); });
  for (int i = 0; i < 4; ++i)
    connect(OP_Condition[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // Changing the condition toggles both the button going off and the one going on; acting on
      // the latter alone runs ConditionChosen once per change.
      if (on)
        ConditionChosen(i);
    });
  for (QCheckBox* each : CHK_Base)
    connect(each, &QCheckBox::clicked, this, [this] { baseOptionClicked(); });
  for (QCheckBox* each : CHK_SWBM)
    connect(each, &QCheckBox::clicked, this, [this] { swbmOptionClicked(); });
  // The dialogs read the ship's length as typed.
  connect(BT_Point[0], &QPushButton::clicked, this, [this] {
    if (!ZqInput::commitAll(*this))
      return;
    FM_Point dialog(this);
    Yarb::showModal(dialog);
  });
  connect(BT_Point[1], &QPushButton::clicked, this, [this] {
    if (!ZqInput::commitAll(*this))
      return;
    FM_CG dialog(this);
    Yarb::showModal(dialog);
  });
  connect(LI_Frame, &QListWidget::currentRowChanged, this, [this](int line) {
    if (line >= 0)
      ShowFrameGroup(line + 1);
  });
  connect(BT_Valid, &QPushButton::clicked, this, [this] { ValidFrameGroup(); });
  connect(BT_Delete, &QPushButton::clicked, this, [this] { DeleteFrameGroup(); });
  connect(SPR_Mat, &QTableWidget::cellChanged, this, [this](int row, int column) { MaterialCellChanged(column + 1, row + 1); });
  // A combo box set as a cell widget does not raise the table's cellChanged, so its changes are
  // reported here as column 1 of its row.
  for (int row = 1; row <= 6; ++row)
    connect(&typeCell(*this, row), QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, row] { MaterialCellChanged(1, row); });
  PIC_Zone->rowAt = [this](double y) { return FindMaterialRow(y); };
  PIC_Zone->dropped = [this](int zone, double y) { ZoneDropped(zone, y); };
  connect(SSToolbar1, &ZqToolbar::buttonClicked, this, [this](int tool) { ToolClicked(tool); });
  connect(BT_Compute, &QPushButton::clicked, this, [this] { ViewResults(); });
  connect(BT_PrintRes, &QPushButton::clicked, this, [this] { PrintResults(); });
  connect(BT_Print, &QPushButton::clicked, this, [this] { PrintData(); });
  connect(BT_About, &QPushButton::clicked, this, [this] { ShowAbout(); });
}

void FM_Bsd::nameChanged(int field, const QLineEdit& entry)
{
  Yarb::state().Bsd.Ident[static_cast<std::size_t>(field)] = FittedText(entry.text(), 30);
  Yarb::SetCaption(*this);
}

void FM_Bsd::firstFrameTyped()
{
  FTX_FramDef[0]->setBounds(FTX_Frame[1]->value(), 32767);
  FTX_FramDef[1]->setBounds(FTX_Frame[1]->value(), 32767);
}

void FM_Bsd::frameEdited(int index)
{
  Yarb::State& s = Yarb::state();
  BsdRecord& r = s.Bsd;
  if (s.BrowseMode)
    return;
  if (index == 0) {
    const float x0 = static_cast<float>(FTX_Frame[0]->value());
    const bool changed = x0 != r.FrameX0;
    r.FrameX0 = x0;
    if (changed)
      Yarb::FillFrameList(*LI_Frame, r);
    return;
  }
  const auto first = static_cast<std::int16_t>(std::lround(FTX_Frame[1]->value()));
  if (first == r.FirstFrame)
    return;
  // The new first frame is stored first, then the groups ending before it go. With groups ending
  // at 5, 20 and 40 and a first frame of 10, group 1 is deleted; one ending at 10 would stay. A
  // refused deletion stops the loop, but the list is still refilled.
  r.FirstFrame = first;
  // From the last group down, so that a removal does not renumber a group
  // still to be looked at.
  for (int g = r.NbFrameGroups; g >= 1; --g)
    if (r.FrameGroupLast[static_cast<std::size_t>(g)] < first && !frameTableEdit([&] { Yarb::DeleteFrameGroup(r, g); }))
      break;
  Yarb::FillFrameList(*LI_Frame, r);
}

void FM_Bsd::serviceChosen()
{
  Yarb::State& s = Yarb::state();
  BsdRecord& r = s.Bsd;
  r.SdN[1] = static_cast<std::int16_t>(CMD_Serv->currentData().toLongLong());
  OP_Cargo->setVisible(r.SdN[1] == 1 && s.BrowseMode);
  r.ServiceText = FittedText(QString::fromStdString(FiBSD2000::GetServiceText(r.SdN[1])), 50);
  Yarb::ShowDredgerData(*this, r);
  if (FiBSD2000::IsDredger(r) && OP_Condition[2]->isChecked())
    OP_Condition[0]->setChecked(true);
  if (FiBSD2000::IsSplitHopperDredger(r))
    for (int w = 1; w <= 2; ++w)
      if (!(r.Well[static_cast<std::size_t>(w)][1] > 0.0f)) {
        r.Well[static_cast<std::size_t>(w)][1] = 1.0f;
        CMD_SWell[static_cast<std::size_t>(w - 1)]->setCurrentIndex(0);
      }
}

void FM_Bsd::bulkNotationChosen()
{
  const int notation = CMD_Asf->currentIndex();
  FTX_Grab->setValue(notation == 0 || notation == 1 ? 20 : 0);
  markModified();
}

void FM_Bsd::behaviourChosen()
{
  Outils::EnableCombo(*FTX_m[2], CMD_Behavior->currentData().toLongLong() != 1);
}

void FM_Bsd::verticalToggled()
{
  // While loading, the zeros below could overwrite moments that have just been loaded.
  if (Yarb::state().FormLoading)
    return;
  PAN_VWBM->setVisible(!OP_Vertical->isChecked());
  if (PAN_VWBM->isHidden()) {
    // Both wave moments zero stand for the rule values.
    FTX_m[3]->setValue(0);
    FTX_m[4]->setValue(0);
  }
}

void FM_Bsd::ConditionChosen(int index)
{
  Yarb::State& s = Yarb::state();
  const bool kvb = SuiteProgram::state().KvbMode;
  // The entries still belong to the condition being left, so they are read into the record before
  // CurrentCondition changes. In the other order they would overwrite the values of the condition
  // being entered.
  Yarb::ReadCondition(*this, s.Bsd, s.CurrentCondition);
  s.CurrentCondition = index + 1;
  if (index < 3 || kvb) {
    static const char* const captions[4] = {"Scantling draught", "Minimum ballast draught", "Dredging draught", "Heavy ballast draught"};
    const int c = index + 1;
    PAN_Ship->setEnabled(c == 1 || c == 3);
    PAN_VWBM->setEnabled(c == 1);
    PAN_SWBM->setEnabled(c == 1 || c == 3);
    for (int k = 0; k < 5; ++k)
      FTX_m[k]->setEnabled(c == 1 || (c == 3 && k < 3));
    LAB_Draft[0]->setText(captions[index]);
    const bool heavyShown = c == 2 && !kvb && s.BrowseMode;
    for (QWidget* each : std::initializer_list<QWidget*>{FTX_Draft[3], LAB_Draft[6], LAB_Draft[7]})
      each->setVisible(heavyShown);
  }
  Yarb::ShowCondition(*this, s.Bsd, s.CurrentCondition);
}

void FM_Bsd::baseOptionClicked()
{
  for (QCheckBox* each : CHK_SWBM)
    each->setEnabled(CHK_Base[4]->isChecked());
}

void FM_Bsd::swbmOptionClicked()
{
  Outils::EnableCombo(*FTX_Modu, CHK_SWBM[2]->isChecked());
}

// A group starts at the frame where the one before it ends, so neighbours share that frame. With a
// first frame of 0 and groups ending at 10 and 25, group 2 shows 10 to 25. Numbers outside 1 to 40
// are ignored.
void FM_Bsd::ShowFrameGroup(int k)
{
  const BsdRecord& r = Yarb::state().Bsd;
  if (k < 1 || k > 40)
    return;
  const auto g = static_cast<std::size_t>(k);
  FTX_FramDef[0]->setValue(k == 1 ? r.FirstFrame : r.FrameGroupLast[g - 1]);
  FTX_FramDef[1]->setValue(r.FrameGroupLast[g]);
  FTX_FramDef[2]->setValue(r.FrameSpacing[g]);
}

// Entries are committed first, because the values checked below are read from them. A failed check
// or a refused SetFrameSpacingRange returns with the entries as typed, ready to be corrected.
void FM_Bsd::ValidFrameGroup()
{
  Yarb::State& s = Yarb::state();
  BsdRecord& r = s.Bsd;
  const std::string& title = SuiteProgram::state().Title;
  if (!ZqInput::commitAll(*this))
    return;
  const auto spacing = static_cast<float>(FTX_FramDef[2]->value());
  const auto from = static_cast<int>(std::lround(FTX_FramDef[0]->value()));
  if (from < r.FirstFrame) {
    WinPrompts::message({"Invalid starting frame", title, WinPrompts::Buttons::OK, WinPrompts::Icon::None});
    return;
  }
  const auto to = static_cast<int>(std::lround(FTX_FramDef[1]->value()));
  if (to < r.FirstFrame) {
    WinPrompts::message({"Invalid ending frame", title, WinPrompts::Buttons::OK, WinPrompts::Icon::None});
    return;
  }
  if (r.NbFrameGroups == 40) {
    std::string full = "Actual data are to the maximum number of frame groups : ";
    full += "40 be sure that new data will not exceed";
    if (WinPrompts::message({full, title, WinPrompts::Buttons::OKCancel, WinPrompts::Icon::Critical}) == WinPrompts::Answer::Cancel)
      return;
    if (WinPrompts::message({"Data exceeding maximum number of group will be ignored", title, WinPrompts::Buttons::OKCancel,
                             WinPrompts::Icon::Critical}) == WinPrompts::Answer::Cancel)
      return;
  }
  if (!frameTableEdit([&] { Yarb::SetFrameSpacingRange(r, from, to, spacing); }))
    return;
  Yarb::FillFrameList(*LI_Frame, r);
  s.BsdModified = true;
  // The end becomes the next start, so after a range 0 to 10 the start shows 10 and the new end
  // can be typed at once. The copy must come before the clear.
  FTX_FramDef[0]->setText(FTX_FramDef[1]->text());
  FTX_FramDef[1]->clear();
  FTX_FramDef[1]->setFocus();
}

void FM_Bsd::DeleteFrameGroup()
{
  Yarb::State& s = Yarb::state();
  const int line = LI_Frame->currentRow();
  // In Qt a line can be current without being selected; a group is deleted only if its line is
  // both.
  if (line < 0 || !LI_Frame->item(line)->isSelected()) {
    Outils::MsgWarning("No frame group selected");
    return;
  }
  if (!frameTableEdit([&] { Yarb::DeleteFrameGroup(s.Bsd, line + 1); }))
    return;
  Yarb::FillFrameList(*LI_Frame, s.Bsd);
  s.BsdModified = true;
}

void FM_Bsd::MaterialCellChanged(int column, int row)
{
  Yarb::State& s = Yarb::state();
  if (s.FormLoading || s.BrowseMode)
    return;
  markModified();
  QApplication::processEvents();
  BsdRecord& r = s.Bsd;
  // The count first grows to reach the edited row; if a new type then moves up to an empty row,
  // materialTypeChosen lowers it again.
  if (r.SdN[9] < row)
    r.SdN[9] = static_cast<std::int16_t>(row);
  if (column != 1)
    return;
  materialTypeChosen(row);
}

void FM_Bsd::materialTypeChosen(int row)
{
  Yarb::State& s = Yarb::state();
  BsdRecord& r = s.Bsd;
  const int t = typeCell(*this, row).currentIndex();
  Yarb::SetMaterialRow(*this, row, t, false);
  // Clearing row 2 of three materials sends its zones to material 1, then moves material 3 and its
  // zones to row 2, and the count goes from 3 to 2. As the loop goes down the table, a zone just
  // moved up is not matched a second time.
  if (t == 0) {
    RemoveMaterial(row);
    // The materials below move up one row with their zones, or they would
    // lie past the count and be lost at the save.
    for (int below = row + 1; below <= 6 && typeCell(*this, below).currentIndex() > 0; ++below) {
      moveMaterialRow(below, below - 1);
      for (int zone = 0; zone < 3; ++zone)
        if (zoneMaterial(r, zone) == below)
          PlaceZoneIcon(zone, below - 2);
    }
    return;
  }
  // Materials stand from row 1 on without gaps, and only the first SdN(9)
  // rows are saved: a type chosen below empty rows moves up to the first
  // of them.
  int firstEmpty = 0;
  for (int above = 1; above < row && firstEmpty == 0; ++above)
    if (typeCell(*this, above).currentIndex() < 1)
      firstEmpty = above;
  // With rows 1 and 2 filled and a type chosen in row 5, the count has been raised to 5; the
  // material moves to row 3 and the count becomes 3.
  if (firstEmpty > 0) {
    moveMaterialRow(row, firstEmpty);
    for (int zone = 0; zone < 3; ++zone)
      if (zoneMaterial(r, zone) == row)
        PlaceZoneIcon(zone, firstEmpty - 1);
    r.SdN[9] = static_cast<std::int16_t>(firstEmpty);
  }
  // An icon may stand beside a row that had no type until now; dropping the icons again where they
  // stand links such a zone to the new material.
  dropZonesAgain();
}

// Moves the type and the three texts; the zones and the count are left to the caller. FormLoading
// gets its former value back rather than false, so a move made during a load does not end it.
void FM_Bsd::moveMaterialRow(int from, int to)
{
  Yarb::State& s = Yarb::state();
  const bool loading = s.FormLoading;
  s.FormLoading = true;
  {
    // The blocker silences the table's own cellChanged but not the combo boxes, which are separate
    // objects; for those, FormLoading makes MaterialCellChanged return early.
    const QSignalBlocker quiet(SPR_Mat);
    typeCell(*this, to).setCurrentIndex(typeCell(*this, from).currentIndex());
    for (int column = 1; column < 4; ++column) {
      SPR_Mat->item(to - 1, column)->setText(SPR_Mat->item(from - 1, column)->text());
      SPR_Mat->item(from - 1, column)->setText(QString());
    }
    typeCell(*this, from).setCurrentIndex(0);
  }
  Yarb::SetMaterialRow(*this, to, typeCell(*this, to).currentIndex(), false);
  Yarb::SetMaterialRow(*this, from, 0, false);
  s.FormLoading = loading;
}

void FM_Bsd::dropZonesAgain()
{
  for (int zone = 0; zone < 3; ++zone)
    ZoneDropped(zone, PIC_Zone->iconTop(zone));
}

// The zones of the removed material go to the one above it. For row 1 the target is -1, which
// PlaceZoneIcon ignores, so those zones stay on 1 and take the material that moves up. The gap is
// closed by materialTypeChosen, not here.
void FM_Bsd::RemoveMaterial(int m)
{
  Yarb::State& s = Yarb::state();
  BsdRecord& r = s.Bsd;
  for (int zone = 0; zone < 3; ++zone)
    if (zoneMaterial(r, zone) == m)
      PlaceZoneIcon(zone, m - 2);
  const bool loading = s.FormLoading;
  s.FormLoading = true;
  {
    const QSignalBlocker quiet(SPR_Mat);
    typeCell(*this, m).setCurrentIndex(0);
    for (int column = 1; column < 4; ++column)
      SPR_Mat->item(m - 1, column)->setText(QString());
  }
  Yarb::SetMaterialRow(*this, m, 0, false);
  s.FormLoading = loading;
  r.SdN[9] = static_cast<std::int16_t>(r.SdN[9] - 1);
}

// The last line lying above y gives the row, counted from 0. A height above the first line, or a
// row without a type, gives -1; a height far below stays with the last row.
int FM_Bsd::FindMaterialRow(double y) const
{
  int row = -1;
  for (int i = 0; i <= 5; ++i)
    if (y > YarbZonePicture::lineTop(i))
      row = i;
  if (row >= 0 && typeCell(*this, row + 1).currentIndex() < 1)
    row = -1;
  return row;
}

void FM_Bsd::PlaceZoneIcon(int zone, int row)
{
  if (row < 0)
    return;
  const double rowHeight = YarbZonePicture::lineTop(1) - YarbZonePicture::lineTop(0);
  // With rows 20 apart the icon's top stands 3 below its row's line. FindMaterialRow wants a
  // height strictly past the line, so it finds the same row from that top.
  const int top = YarbZonePicture::lineTop(row) + static_cast<int>(std::lround(0.15 * rowHeight));
  PIC_Zone->moveIcon(zone, top);
  zoneMaterial(Yarb::state().Bsd, zone) = static_cast<std::int16_t>(row + 1);
}

void FM_Bsd::ZoneDropped(int zone, double y)
{
  if (Yarb::state().BrowseMode)
    return;
  markModified();
  // Without a material at that height the zone keeps the one it had, though the data is already
  // marked modified.
  const int row = FindMaterialRow(y);
  if (row >= 0)
    PlaceZoneIcon(zone, row);
}
