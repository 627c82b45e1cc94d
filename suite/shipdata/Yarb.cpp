/*
 * Moves the basic ship data between the record and the main window's boxes. FillForm writes the
 * whole window, passing through ShowDredgerData, ShowCondition and SetMaterialRow; ReadForm takes
 * the boxes back and leaves the loading condition to ReadCondition. The conditions share one set
 * of boxes, and fieldsOf tells both directions which record fields those boxes stand for. Only the
 * condition chosen on the form is read back, so its values must be read before another condition
 * is shown. LockForBrowsing belongs after the filling.
 */
#include "Yarb.h"

#include "BsdRecord.h"
#include "FM_Bsd.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "YarbState.h"
#include "YarbTools.h"
#include "Outils_Yarb.h"
#include "Yarb_Frames.h"
#include "YarbWidgets.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <algorithm>

namespace {
QString trimmed(const std::string& text)
{
  return QString::fromStdString(Outils::Trim(text));
}

// Gives 0 when nothing is selected, so an empty choice is stored as code 0.
int listCode(const QComboBox& list)
{
  return static_cast<int>(Outils::GetSelectedItemData(list).value_or(0));
}

// The moment and draught fields of each condition, in the record.
struct ConditionFields
{
  // Null for a condition without fields; ShowCondition and ReadCondition test this pointer before
  // they use the others.
  float* draught = nullptr;
  float* gm = nullptr;
  float* roll = nullptr;
  float* heavyBallast = nullptr; // the fourth entry, when it is read
  int swbmColumn = 0;            // 0: no moments in this condition
  std::int16_t* behaviour = nullptr;
};

// The pointers lead into r, so writing through them changes the record, and they must not outlive
// it. Sd[17] has two roles: normally it is the fourth entry of condition 2, in KVB mode it is the
// draught of condition 4, which has no fields otherwise.
ConditionFields fieldsOf(BsdRecord& r, int condition)
{
  const bool kvb = SuiteProgram::state().KvbMode;
  switch (condition) {
  case 1:
    return {&r.Sd[6], &r.Sd[11], &r.Sd[12], nullptr, 1, &r.ShipBehaviours[1]};
  case 2:
    return {&r.Sd[7], &r.Sd[13], &r.Sd[14], kvb ? nullptr : &r.Sd[17], 0, nullptr};
  case 3:
    return {&r.Sd[8], &r.Sd[15], &r.Sd[16], nullptr, 2, &r.ShipBehaviours[2]};
  case 4:
    if (kvb)
      return {&r.Sd[17], &r.Sd[15], &r.Sd[16], nullptr, 0, nullptr};
    return {};
  default:
    return {};
  }
}

// Rows and columns count from 1 here and from 0 in the table: row 1, column 2 is item(0, 1). A
// missing item is made on demand and belongs to the table from setItem on.
QTableWidgetItem& cell(FM_Bsd& form, int row, int column)
{
  QTableWidgetItem* item = form.SPR_Mat->item(row - 1, column - 1);
  if (!item) {
    item = new QTableWidgetItem;
    form.SPR_Mat->setItem(row - 1, column - 1, item);
  }
  return *item;
}
} // namespace

std::string Yarb::ProgramTitle()
{
  return SuiteProgram::state().Title;
}

// The condition and the frames are taken from the state's record and not from r, so r has to be
// that same record. It is also changed here: the material indexes past the material count are set
// to 0.
void Yarb::FillForm(FM_Bsd& form, BsdRecord& r)
{
  State& s = state();
  const SuiteProgram::State& program = SuiteProgram::state();
  s.FormLoading = true;
  for (int k = 0; k < 4; ++k)
    form.TX_Name[k]->setText(trimmed(r.Ident[k + 1]));
  form.TX_SecNum->setText(trimmed(r.Ident[5]).toUpper());
  form.FTX_Misc[0]->setValue(r.SdN[5]);
  form.FTX_Misc[1]->setValue(r.SailingFactor);
  Outils::SelectItemData(*form.CMD_Bulb, r.SdN[7]);
  Outils::SelectItemData(*form.CMD_Serv, r.SdN[1]);
  const bool cargoShown = r.SdN[1] == 1 && s.BrowseMode;
  form.OP_Cargo->setVisible(cargoShown);
  if (cargoShown)
    form.OP_Cargo->setChecked(r.SdN[4] != 0);
  Outils::SelectItemData(*form.CMD_Navi, r.SdN[2]);
  if (program.KvbMode) {
    Outils::SelectItemData(*form.CMD_Asf, r.SdN[10]);
    // A stored SdN[6] wins over the default: with 0 stored, the first two notations give 20 and
    // the others 0; with 35 stored, 35 is shown.
    const int notation = form.CMD_Asf->currentIndex();
    form.FTX_Grab->setValue(notation == 0 || notation == 1 ? 20 : 0);
    if (r.SdN[6] != 0)
      form.FTX_Grab->setValue(r.SdN[6]);
  }
  form.FTX_Main[0]->setValue(r.Sd[1]);
  form.FTX_Main[1]->setValue(r.Sd[2]);
  form.FTX_Main[2]->setValue(r.Sd[9]);
  form.FTX_Main[3]->setValue(r.Sd[10]);
  form.FTX_Depth[0]->setValue(r.Sd[3]);
  // Outside the military mode these two show 0, and ReadForm then stores 0 as well.
  form.FTX_Main[4]->setValue(program.MilitaryMode ? r.Sd[21] : 0.0);
  form.FTX_Main[5]->setValue(program.MilitaryMode ? r.Sd[22] : 0.0);
  form.FTX_Depth[1]->setValue(r.Sd[4]);
  form.FTX_Depth[2]->setValue(r.Sd[5]);
  form.FTX_Loc[0]->setValue(r.Sd[19]);
  form.FTX_Loc[1]->setValue(r.Sd[20]);
  ShowDredgerData(form, r);
  s.CurrentCondition = 1;
  ShowCondition(form, s.Bsd, 1);
  s.FormLoading = true;
  {
    // The page already shows condition 1: the switch must not read it back
    // as the condition shown before.
    const QSignalBlocker quiet(form.OP_Condition[0]);
    form.OP_Condition[0]->setChecked(true);
  }
  // The page laid out for condition 1, as its choice does.
  form.ConditionChosen(0);
  // The flag has to be up for the rest of the filling, whatever ConditionChosen leaves it at.
  s.FormLoading = true;
  for (int k = 0; k < 4; ++k)
    form.FTX_BowFlare[k]->setValue(r.BowFlare[k + 1]);
  // A damaged file may count more materials than the table has rows.
  const int count = std::clamp<int>(r.SdN[9], 0, 6);
  // A property is shown only for the types that use it: type 2 fills columns 2 and 3, type 3 fills
  // 2 to 4. SetMaterialRow follows the texts because, without force, it puts defaults only where a
  // cell counts as 0.
  for (int i = 1; i <= count; ++i) {
    const int t = static_cast<int>(std::lround(r.MaterialIndexes[i]));
    auto* type = qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(i - 1, 0));
    type->setCurrentIndex(t >= 0 && t <= 4 ? t : 0);
    cell(form, i, 2).setText(QString::fromStdString(Vbrt::generalNumber(r.MatProps[i][1])));
    cell(form, i, 3).setText(t > 1 ? QString::fromStdString(Vbrt::generalNumber(r.MatProps[i][2])) : QString());
    cell(form, i, 4).setText(t > 2 ? QString::fromStdString(Vbrt::generalNumber(r.MatProps[i][3])) : QString());
    SetMaterialRow(form, i, t, false);
  }
  for (int i = count + 1; i <= 6; ++i) {
    r.MaterialIndexes[i] = 0;
    qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(i - 1, 0))->setCurrentIndex(0);
    SetMaterialRow(form, i, 0, true);
  }
  Outils::SelectItemData(*form.CMD_Mat, r.SdN[8]);
  form.FTX_Frame[0]->setValue(r.FrameX0);
  form.FTX_Frame[1]->setValue(r.FirstFrame);
  RebuildFrameTable(s.Bsd);
  if (s.Bsd.NbFrameGroups > 0)
    FillFrameList(*form.LI_Frame, s.Bsd);
  s.FormLoading = false;
}

// Uses the same indexes as FillForm. The service code SdN[1], the material count SdN[9] and
// FirstFrame are not taken from the form here: the record's own values stand, and SdN[9] decides
// how many material rows are read.
void Yarb::ReadForm(FM_Bsd& form, BsdRecord& r)
{
  const SuiteProgram::State& program = SuiteProgram::state();
  // A text the form shows as it shows the stored one (trimmed, the section
  // number in capitals) is left as stored; a text typed is taken as typed.
  const auto take = [](const QLineEdit& box, std::string& stored, bool capitals) {
    // Comparing with the shown form keeps an untouched text exactly as stored: a section number
    // "12a" shows as "12A", and unedited it stays "12a".
    const QString shown = capitals ? trimmed(stored).toUpper() : trimmed(stored);
    if (box.text() != shown)
      stored = Yarb::FittedText(box.text(), 30);
  };
  for (int k = 0; k < 4; ++k)
    take(*form.TX_Name[k], r.Ident[std::size_t(k + 1)], false);
  take(*form.TX_SecNum, r.Ident[5], true);
  r.SdN[5] = static_cast<std::int16_t>(std::lround(form.FTX_Misc[0]->value()));
  r.SailingFactor = static_cast<float>(form.FTX_Misc[1]->value());
  r.SdN[7] = static_cast<std::int16_t>(listCode(*form.CMD_Bulb));
  // The heavy cargo mark is only taken from its box while the box is
  // shown: hidden, it would otherwise clear a mark stored in the record.
  if (!form.OP_Cargo->isHidden())
    r.SdN[4] = form.OP_Cargo->isChecked() ? 1 : 0;
  r.SdN[2] = static_cast<std::int16_t>(listCode(*form.CMD_Navi));
  if (program.KvbMode) {
    r.SdN[10] = static_cast<std::int16_t>(listCode(*form.CMD_Asf));
    r.SdN[6] = static_cast<std::int16_t>(std::lround(form.FTX_Grab->value()));
  }
  r.Sd[1] = static_cast<float>(form.FTX_Main[0]->value());
  r.Sd[2] = static_cast<float>(form.FTX_Main[1]->value());
  r.Sd[9] = static_cast<float>(form.FTX_Main[2]->value());
  r.Sd[10] = static_cast<float>(form.FTX_Main[3]->value());
  r.Sd[21] = program.MilitaryMode ? static_cast<float>(form.FTX_Main[4]->value()) : 0.0f;
  r.Sd[22] = program.MilitaryMode ? static_cast<float>(form.FTX_Main[5]->value()) : 0.0f;
  for (int k = 0; k < 3; ++k)
    r.Sd[3 + k] = static_cast<float>(form.FTX_Depth[k]->value());
  r.Sd[19] = static_cast<float>(form.FTX_Loc[0]->value());
  r.Sd[20] = static_cast<float>(form.FTX_Loc[1]->value());
  if (FiBSD2000::IsDredger(r)) {
    r.SdN[3] = static_cast<std::int16_t>(listCode(*form.CMD_Oper));
    if (!FiBSD2000::IsSplitHopperDredger(r)) {
      for (int w = 1; w <= 2; ++w)
        r.Well[w][4] = static_cast<float>(form.FTX_Well[w - 1]->value());
    } else {
      // The boxes come in pairs, one for each well: for w = 2, boxes 1, 3, 5 and 7 go to
      // Well[2][2] to Well[2][5]. The list choice is stored from 1, so no selection (-1) becomes
      // 0.
      for (int w = 1; w <= 2; ++w) {
        r.Well[w][1] = static_cast<float>(form.CMD_SWell[w - 1]->currentIndex() + 1);
        r.Well[w][2] = static_cast<float>(form.FTX_SWell[w - 1]->value());
        r.Well[w][3] = static_cast<float>(form.FTX_SWell[w + 1]->value());
        r.Well[w][4] = static_cast<float>(form.FTX_SWell[w + 3]->value());
        r.Well[w][5] = static_cast<float>(form.FTX_SWell[w + 5]->value());
      }
    }
  }
  // The condition comes from the buttons and not from CurrentCondition. With none chosen it is 0,
  // and only Vwbm is taken.
  ReadCondition(form, r, GetCurrentCondition(form));
  const int count = std::clamp<int>(r.SdN[9], 0, 6);
  for (int i = 1; i <= count; ++i) {
    const int t = qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(i - 1, 0))->currentIndex();
    r.MaterialIndexes[i] = static_cast<float>(t);
    r.MatProps[i][1] = static_cast<float>(YarbCellNumber(cell(form, i, 2).text()));
    // Properties the type does not use keep their stored values: for type 1 the 206000 shown in
    // the locked third column is not written.
    if (t > 1)
      r.MatProps[i][2] = static_cast<float>(YarbCellNumber(cell(form, i, 3).text()));
    if (t > 2)
      r.MatProps[i][3] = static_cast<float>(YarbCellNumber(cell(form, i, 4).text()));
  }
  r.SdN[8] = static_cast<std::int16_t>(listCode(*form.CMD_Mat));
  r.FrameX0 = static_cast<float>(form.FTX_Frame[0]->value());
  for (int k = 0; k < 4; ++k)
    r.BowFlare[k + 1] = static_cast<float>(form.FTX_BowFlare[k]->value());
}

// For a ship that is no dredger the entries are only hidden and keep their former contents;
// ReadForm passes over them by the same IsDredger test.
void Yarb::ShowDredgerData(FM_Bsd& form, const BsdRecord& r)
{
  const bool d = FiBSD2000::IsDredger(r);
  form.TAB_Bsd->setTabVisible(FM_Bsd::HopperWells, d);
  form.CMD_Oper->setEnabled(d);
  form.CMD_Oper->setVisible(d);
  if (QLabel* caption = form.findChild<QLabel*>("LAB_Not_1"))
    caption->setVisible(d);
  form.LAB_Not2->setVisible(d);
  form.OP_Condition[2]->setVisible(d);
  if (!d)
    return;
  Outils::SelectItemData(*form.CMD_Oper, r.SdN[3]);
  // One well panel is open at a time, chosen by the test ReadForm repeats, so the boxes enabled
  // here are the ones read back.
  const bool split = FiBSD2000::IsSplitHopperDredger(r);
  form.PAN_Well[1]->setEnabled(split);
  form.PAN_Well[0]->setEnabled(!split);
  for (ZqInput* each : form.FTX_SWell)
    Outils::EnableCombo(*each, split);
  for (QComboBox* each : form.CMD_SWell)
    Outils::EnableCombo(*each, split);
  for (ZqInput* each : form.FTX_Well)
    Outils::EnableCombo(*each, !split);
  if (!split) {
    for (int w = 1; w <= 2; ++w)
      form.FTX_Well[w - 1]->setValue(r.Well[w][4]);
    return;
  }
  for (int w = 1; w <= 2; ++w) {
    // The record counts the choice from 1 and the list from 0: a stored 2 asks for index 1, a
    // stored 0 for -1.
    Outils::SetListIndex(*form.CMD_SWell[w - 1], static_cast<int>(std::lround(r.Well[w][1])) - 1);
    form.FTX_SWell[w - 1]->setValue(r.Well[w][2]);
    form.FTX_SWell[w + 1]->setValue(r.Well[w][3]);
    form.FTX_SWell[w + 3]->setValue(r.Well[w][4]);
    form.FTX_SWell[w + 5]->setValue(r.Well[w][5]);
  }
}

// Vwbm belongs to no single condition, so it is shown even when the condition has no fields; the
// other boxes then keep their contents. Moments are shown without their sign.
void Yarb::ShowCondition(FM_Bsd& form, const BsdRecord& record, int condition)
{
  BsdRecord& r = const_cast<BsdRecord&>(record); // only read here
  // Both values must reach 0.001 to count as given: 0 and 500 still tick the box and hide the
  // panel.
  const bool rule = !(std::fabs(r.Vwbm[1]) >= 0.001f && std::fabs(r.Vwbm[2]) >= 0.001f);
  {
    const QSignalBlocker quiet(form.OP_Vertical);
    form.OP_Vertical->setChecked(rule);
  }
  form.PAN_VWBM->setVisible(!rule);
  form.FTX_m[3]->setValue(std::fabs(r.Vwbm[1]));
  form.FTX_m[4]->setValue(std::fabs(r.Vwbm[2]));
  const ConditionFields f = fieldsOf(r, condition);
  if (!f.draught)
    return;
  if (f.swbmColumn > 0) {
    for (int k = 0; k < 3; ++k)
      form.FTX_m[k]->setValue(std::fabs(r.Swbm[k + 1][f.swbmColumn]));
    Outils::SelectItemData(*form.CMD_Behavior, *f.behaviour);
    if (condition == 1) {
      Outils::EnableCombo(*form.FTX_m[2], r.ShipBehaviours[1] != 1);
      if (r.ShipBehaviours[1] != 1)
        form.FTX_m[2]->setValue(std::fabs(r.Swbm[3][1]));
    }
  }
  form.FTX_Draft[0]->setValue(*f.draught);
  form.FTX_Draft[1]->setValue(*f.gm);
  form.FTX_Draft[2]->setValue(*f.roll);
  // Without a fourth entry the box shows 0; ReadCondition makes the same null test, so this 0 is
  // not written back.
  form.FTX_Draft[3]->setValue(f.heavyBallast ? *f.heavyBallast : 0.0f);
}

// The condition must be the one whose values the boxes hold at this moment, otherwise they land in
// another condition's fields.
void Yarb::ReadCondition(FM_Bsd& form, BsdRecord& r, int condition)
{
  r.Vwbm[1] = static_cast<float>(form.FTX_m[3]->value());
  r.Vwbm[2] = static_cast<float>(form.FTX_m[4]->value());
  const ConditionFields f = fieldsOf(r, condition);
  if (!f.draught)
    return;
  if (f.swbmColumn > 0) {
    for (int k = 0; k < 3; ++k)
      r.Swbm[k + 1][f.swbmColumn] = static_cast<float>(form.FTX_m[k]->value());
    *f.behaviour = static_cast<std::int16_t>(listCode(*form.CMD_Behavior));
  }
  *f.draught = static_cast<float>(form.FTX_Draft[0]->value());
  *f.gm = static_cast<float>(form.FTX_Draft[1]->value());
  *f.roll = static_cast<float>(form.FTX_Draft[2]->value());
  if (f.heavyBallast)
    *f.heavyBallast = static_cast<float>(form.FTX_Draft[3]->value());
}

int Yarb::GetCurrentCondition(const FM_Bsd& form)
{
  for (int i = 0; i < 4; ++i)
    if (form.OP_Condition[i]->isChecked())
      return i + 1;
  return 0;
}

// Columns 2 to 4 are first all opened and then locked from firstLocked on, so a change of type
// leaves no old lock behind. Browse mode returns at once, which keeps the cells locked and adds no
// defaults to the stored values.
void Yarb::SetMaterialRow(FM_Bsd& form, int row, int type, bool force)
{
  if (state().BrowseMode)
    return;
  // Without this, the table would signal the changes made here as it signals typed ones.
  const QSignalBlocker quiet(form.SPR_Mat);
  const QPalette colours = form.SPR_Mat->palette();
  for (int column = 2; column <= 4; ++column) {
    QTableWidgetItem& item = cell(form, row, column);
    item.setFlags(item.flags() | Qt::ItemIsEditable);
    item.setBackground(colours.color(QPalette::Base));
  }
  // Type 1 gives 3, leaving only column 2 open; type 2 gives 4; from type 3 on the result is 5 and
  // the loop below locks nothing.
  const int firstLocked = type <= 0 ? 2 : type == 1 ? 3 : type == 2 ? 4 : 5;
  for (int column = firstLocked; column <= 4; ++column) {
    QTableWidgetItem& item = cell(form, row, column);
    item.setFlags(item.flags() & ~Qt::ItemIsEditable);
    item.setBackground(colours.color(QPalette::Button));
  }
  const auto fill = [&](int column, const char* value) {
    QTableWidgetItem& item = cell(form, row, column);
    if (force || YarbCellNumber(item.text()) == 0.0)
      item.setText(value);
  };
  if (type == 1 || type == 2) {
    fill(2, "235");
    fill(3, "206000");
  } else if (type == 3 || type == 4) {
    fill(2, "100");
    fill(3, "70000");
    fill(4, "0.4");
  }
}

// The texts come from the state's record, so a name typed in the form appears here only once it
// has been read back.
void Yarb::SetCaption(FM_Bsd& form)
{
  const BsdRecord& r = state().Bsd;
  std::string caption = ProgramTitle();
  caption += " - ";
  caption += Outils::Trim(r.Ident[1]);
  caption += " - ";
  caption += Outils::Trim(r.Ident[5]);
  form.setWindowTitle(QString::fromStdString(caption));
}

// There is no way back from this lock. It has to follow FillForm, which makes and enables some of
// what is locked here. The search goes through nested widgets too, so the type lists inside the
// material table are disabled with the rest.
void Yarb::LockForBrowsing(FM_Bsd& form, const QColor& background)
{
  for (QLineEdit* each : form.findChildren<QLineEdit*>()) {
    each->setReadOnly(true);
    if (!qobject_cast<ZqInput*>(each)) {
      QPalette colours = each->palette();
      colours.setColor(QPalette::Base, background);
      each->setPalette(colours);
    }
  }
  // A list cannot be made read-only: it is disabled, and so shows locked.
  for (QComboBox* each : form.findChildren<QComboBox*>())
    each->setEnabled(false);
  for (QRadioButton* each : form.findChildren<QRadioButton*>())
    each->setEnabled(false);
  // The record's check boxes; the calculation choices stay free, as
  // computing and printing write nothing.
  for (QCheckBox* each : form.findChildren<QCheckBox*>())
    if (each->objectName().startsWith("OP_"))
      each->setEnabled(false);
  for (QTableWidget* each : form.findChildren<QTableWidget*>()) {
    // This also covers cells that have no item yet, which the loop below passes over.
    each->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < each->rowCount(); ++row)
      for (int column = 0; column < each->columnCount(); ++column)
        if (QTableWidgetItem* item = each->item(row, column)) {
          item->setFlags(item->flags() & ~Qt::ItemIsEditable);
          item->setBackground(background);
        }
  }
  form.PIC_Zone->setDropEnabled(false);
  form.BT_Valid->setEnabled(false);
  form.BT_Delete->setEnabled(false);
  form.SSToolbar1->actions().at(0)->setVisible(false);
}
