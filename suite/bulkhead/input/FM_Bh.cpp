/*
 * Keeps the widgets of a form and the record of the current bulkhead in step. A refresh copies the
 * record into the widgets under a BusyFlagScope. User actions go the other way: an undo step is
 * saved before the record changes, the widgets are read back, and the views that depend on them
 * are refreshed. The list, stool and slope handlers do nothing while the program is busy.
 * Bulkheads are numbered from 1, and a current number of 0 means that none is chosen.
 */
#include "FM_Bh.h"

#include "BhaConstantes.h"
#include "BhaMethod.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2_Storable.h"
#include "FM_BhaCBPanel.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqUtil32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>

namespace {

// A list without a selection reads back as code 0.
std::int32_t bhFormListCode(const QComboBox& list)
{
  return std::max(list.currentIndex(), 0);
}

// Codes start at 0 and a code without a name still gets an empty row, so row and code stay equal
// whatever names are missing.
void bhFormFill(QComboBox& list, std::optional<std::string> (*text)(std::int32_t), std::int32_t count)
{
  list.clear();
  for (std::int32_t code = 0; code < count; ++code)
    list.addItem(QString::fromStdString(text(code).value_or(std::string())));
}

QLabel* bhFormLabel(const char* text, QWidget* parent, QWidget* buddy = nullptr)
{
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  // The ampersand in a caption acts as a shortcut through the buddy; a label without one would
  // show it as plain text.
  if (buddy)
    label->setBuddy(buddy);
  return label;
}
} // namespace

FM_Bh::FM_Bh(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Bh"));
  Tag = QStringLiteral("1");
  auto* layout = new QGridLayout(this);
  int row = 0;

  layout->addWidget(MakeTitle(), row++, 0, 1, 3);

  // The controls are made in the order of the tab chain.
  FTX_Name = new QLineEdit(this);
  FTX_Name->setObjectName(QStringLiteral("FTX_Name"));
  layout->addWidget(bhFormLabel("&Name :", this, FTX_Name), row, 0);
  layout->addWidget(FTX_Name, row++, 1, 1, 2);

  CB_Type = new QComboBox(this);
  CB_Type->setObjectName(QStringLiteral("CB_Type"));
  layout->addWidget(bhFormLabel("&Type :", this, CB_Type), row, 0);
  layout->addWidget(CB_Type, row++, 1, 1, 2);

  CB_Mat = new QComboBox(this);
  CB_Mat->setObjectName(QStringLiteral("CB_Mat"));
  layout->addWidget(bhFormLabel("&Material :", this, CB_Mat), row, 0);
  layout->addWidget(CB_Mat, row++, 1, 1, 2);

  CB_HorVer = new QComboBox(this);
  CB_HorVer->setObjectName(QStringLiteral("CB_HorVer"));
  layout->addWidget(bhFormLabel("&Ordinary Stiffeners are", this, CB_HorVer), row++, 0, 1, 3);
  layout->addWidget(CB_HorVer, row++, 0, 1, 3);

  CB_ForeAft = new QComboBox(this);
  CB_ForeAft->setObjectName(QStringLiteral("CB_ForeAft"));
  layout->addWidget(bhFormLabel("&Stiffeners are located in the", this, CB_ForeAft), row++, 0, 1, 3);
  layout->addWidget(CB_ForeAft, row++, 0, 1, 3);

  const char* const stoolCaptions[2] = {"Lower stool", "Upper stool"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    OP_Stool[k] = new QCheckBox(QString::fromUtf8(stoolCaptions[i]), this);
    OP_Stool[k]->setObjectName(QStringLiteral("OP_Stool_%1").arg(i));
    layout->addWidget(OP_Stool[k], row++, 0, 1, 3);
    FTX_m[k] = new ZqInput(this);
    FTX_m[k]->setObjectName(QStringLiteral("FTX_m_%1").arg(i));
    FTX_m[k]->setFormat("0.000");
    layout->addWidget(bhFormLabel("Z top / BL :", this, FTX_m[k]), row, 0);
    layout->addWidget(FTX_m[k], row, 1);
    layout->addWidget(bhFormLabel("m", this), row++, 2);
    // Qt sends clicked for user actions but not for setChecked, so RefreshStools can set the box
    // without coming back here.
    connect(OP_Stool[k], &QCheckBox::clicked, this, &FM_Bh::stoolClicked);
    // The entered value is ignored because SaveChanges reads every widget back through
    // GetControls.
    myHeights[k] = new BhaNumberEntry(*FTX_m[k], *this, [this](double) { SaveChanges(true, true); });
    // Both boxes share their caption; the warning tells them apart.
    FTX_m[k]->setFieldName(QString::fromUtf8(stoolCaptions[i]) + QStringLiteral(", Z top / BL"));
  }
  OP_UpStoolSloped = new QCheckBox(QStringLiteral("Upper stool is sloped"), this);
  OP_UpStoolSloped->setObjectName(QStringLiteral("OP_UpStoolSloped"));
  layout->addWidget(OP_UpStoolSloped, row++, 0, 1, 3);
  // After the last control, row is the first unused one; giving it the stretch keeps the controls
  // together at the top.
  layout->setRowStretch(row, 1);

  // The lists: codes are list indexes.
  bhFormFill(*CB_ForeAft, BhaConstantes::CompartmentSideName, 2);
  bhFormFill(*CB_HorVer, BhaConstantes::OrientationName, 2);
  bhFormFill(*CB_Type, BhaConstantes::BulkheadTypeName, 3);
  CB_Mat->clear();
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  // Materials are numbered from 1 and rows from 0, so material 1 is row 0. RefreshControls
  // subtracts 1 and GetControls adds it back.
  for (int m = 1; m <= bsd.SdN[9]; ++m)
    CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));

  for (QComboBox* list : {CB_Type, CB_Mat, CB_HorVer, CB_ForeAft})
    connect(list, qOverload<int>(&QComboBox::activated), this, [this, list] { listClicked(list); });
  connect(FTX_Name, &QLineEdit::textEdited, this, &FM_Bh::nameEdited);
  connect(FTX_Name, &QLineEdit::returnPressed, this, [this] { Outils::FocusNextControl(*this); });
  // Leaving the box or pressing Return ends the typing, so the next key typed takes an undo step
  // of its own.
  connect(FTX_Name, &QLineEdit::editingFinished, this, [this] { myNameUndoFor = 0; });
  connect(OP_UpStoolSloped, &QCheckBox::clicked, this, &FM_Bh::slopedClicked);
  resize(320, 420);
}

bool FM_Bh::CanRemove()
{
  return SuiteList::upperBound(BhaProgram::state().Bha.Bulkheads) > 0;
}

void FM_Bh::RefreshControls()
{
  // After a refresh the box may show another name or another bulkhead, so typing must start a new
  // undo step.
  myNameUndoFor = 0;
  BhaRecord& bha = BhaProgram::state().Bha;
  const int n = SuiteList::upperBound(bha.Bulkheads);
  if (n < 1) {
    const BusyFlagScope filling;
    Outils::EnableControls(*this, false, true);
    for (QComboBox* list : {CB_Type, CB_Mat, CB_HorVer, CB_ForeAft})
      list->setCurrentIndex(-1);
    for (QCheckBox* box : {OP_Stool[0], OP_Stool[1], OP_UpStoolSloped})
      box->setChecked(false);
    return;
  }
  // Everything is enabled first; RefreshStools then disables the height of a stool that is off. In
  // the reverse order those boxes would be open for input.
  Outils::EnableControls(*this, true);
  // RemoveItem leaves 0 here after the last bulkhead of the list is removed; the first one then
  // becomes current.
  if (bha.CurBulkhead == 0)
    bha.CurBulkhead = 1;
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const BusyFlagScope filling;
  FTX_Name->setText(QString::fromStdString(bulkhead->Name));
  Outils::SetListIndex(*CB_Mat, bulkhead->Material - 1);
  Outils::SetListIndex(*CB_HorVer, bulkhead->HV);
  Outils::SetListIndex(*CB_ForeAft, bulkhead->Side);
  Outils::SetListIndex(*CB_Type, bulkhead->Type);
  RefreshStools();
}

// Shows the stools and also completes the record: a stored height of zero is replaced by its
// default, even for a stool that is off. Callers that compute with the heights therefore run this
// first.
void FM_Bh::RefreshStools()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const BusyFlagScope filling;
  // Both heights share these limits. With 1.5 and 12.0, a lower stool stored as 0 becomes 1.5 and
  // an upper one becomes 12.0.
  const float zMin = bulkhead->Box[2];
  const float zMax = bulkhead->Box[5];
  std::int16_t* const enabled[2] = {&bulkhead->Stool1On, &bulkhead->Stool2On};
  float* const height[2] = {&bulkhead->Stool1Z, &bulkhead->Stool2Z};
  for (std::size_t i = 0; i < 2; ++i) {
    myHeights[i]->setBounds(zMin, zMax);
    const bool on = *enabled[i] != SuiteFalse;
    OP_Stool[i]->setChecked(on);
    // A stool without a height sits on the contour's bottom (lower) or top
    // (upper).
    const float byDefault = i == 0 ? zMin : zMax;
    if (Outils::IsZero(*height[i]))
      *height[i] = byDefault;
    // A stool that is off shows the default while the record keeps its own height. With a stored
    // 3.5, switching the stool off and on again brings 3.5 back, provided GetControls has not read
    // the box in between.
    FTX_m[i]->setValue(on ? *height[i] : byDefault);
    FTX_m[i]->setEnabled(on);
  }
  OP_UpStoolSloped->setChecked(bulkhead->Flag3 != SuiteFalse);
  // The slope can be changed only while the upper stool is on, but its stored flag is kept when
  // that stool goes off.
  OP_UpStoolSloped->setEnabled(bulkhead->Stool2On != SuiteFalse);
}

// Copies the whole form, not just the widget that changed, so the widgets must already show the
// current bulkhead. The slope flag is not among the values copied; slopedClicked writes it.
void FM_Bh::GetControls()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // The record gets the trimmed name, while the box keeps the text as typed, so a space typed
  // between two words is not lost under the cursor.
  bulkhead->Name = Outils::Trim(FTX_Name->text().toStdString());
  bulkhead->Stool1Z = static_cast<float>(FTX_m[0]->value());
  bulkhead->Stool2Z = static_cast<float>(FTX_m[1]->value());
  // Without a selection the index is -1, which stores material 0.
  bulkhead->Material = static_cast<std::int16_t>(CB_Mat->currentIndex() + 1);
  bulkhead->HV = bhFormListCode(*CB_HorVer);
  bulkhead->Side = bhFormListCode(*CB_ForeAft);
  bulkhead->Type = bhFormListCode(*CB_Type);
  GetStoolFlags();
}

// Kept apart from GetControls so that stoolClicked can store the flags without reading the
// heights. A box of a stool that is off shows a default, which would otherwise overwrite the
// stored height.
void FM_Bh::GetStoolFlags()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  bulkhead->Stool1On = OP_Stool[0]->isChecked() ? SuiteTrue : SuiteFalse;
  bulkhead->Stool2On = OP_Stool[1]->isChecked() ? SuiteTrue : SuiteFalse;
}

// The undo step comes before GetControls, so that it holds the former values. A full refresh takes
// precedence and makes refreshDrawing irrelevant; without it the caption is refreshed in either
// case.
void FM_Bh::SaveChanges(bool refreshDrawing, bool refreshAll)
{
  if (!BhaProgram::currentBulkhead())
    return;
  // This save takes its own undo step, so later typing in the name must not count as part of an
  // earlier one.
  myNameUndoFor = 0;
  BhaProgramControls::SaveUndo("Bulkhead data changes");
  GetControls();
  if (refreshAll) {
    BhaProgramControls::RefreshAll();
    return;
  }
  if (refreshDrawing)
    BhaProgramControls::RefreshDrawing();
  BhaProgramControls::RefreshCaption();
}

void FM_Bh::listClicked(QComboBox* list)
{
  if (BhaProgram::busy())
    return;
  // The stiffener direction asks for the full refresh; the other three lists store their value and
  // refresh the caption.
  if (list == CB_HorVer) {
    SaveChanges(true, true);
    return;
  }
  SaveChanges(false, false);
  // The type decides between the ordinary stiffener and the corrugation
  // editor, which the menus offer.
  if (list == CB_Type && BhaProgram::window().RefreshMenuToolBar)
    BhaProgram::window().RefreshMenuToolBar();
}

// Runs for each edit by the user; Qt does not send textEdited for setText, so putting the former
// name back below does not call it again.
void FM_Bh::nameEdited()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // A name the database cannot hold would only be refused by the next save,
  // after the user has gone on: it is refused here.
  try {
    // The name is checked trimmed, in the form in which GetControls would store it.
    FIke2::Detail::checkFieldName(Outils::Trim(FTX_Name->text().toStdString()),
                                  "name of bulkhead " + std::to_string(BhaProgram::state().Bha.CurBulkhead));
  } catch (const DatabaseError& refused) {
    {
      // The inner block ends the busy state before the focus moves and the message is shown.
      const BusyFlagScope filling;
      // The record still holds the last accepted name, so only the refused edit is lost.
      FTX_Name->setText(QString::fromStdString(bulkhead->Name));
    }
    BhaProgramControls::FocusControl(this, FTX_Name);
    DLL_GrKesp::ShowErrorRes(std::string(refused.what()));
    return;
  }
  // The name is stored as typed, before the chooser is refilled, so that the
  // chooser shows it; the first key of the name keeps the arrangement as it
  // was, so that one Undo gives the whole former name back.
  const int current = BhaProgram::state().Bha.CurBulkhead;
  // Typing "ABC" for bulkhead 2 saves one step at "A" and sets the mark to 2; "B" and "C" find the
  // mark and save nothing. Another current bulkhead makes the numbers differ and starts a new
  // step.
  if (myNameUndoFor != current) {
    BhaProgramControls::SaveUndo("Bulkhead data changes");
    myNameUndoFor = current;
  }
  GetControls();
  BhaProgramControls::RefreshCaption();
  if (BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser)
    chooser->RefreshControls();
}

// The order matters: the flags are stored before RefreshStools reads them, and RefreshStools fills
// in a missing height before the geometry is computed from the record.
void FM_Bh::stoolClicked()
{
  if (BhaProgram::busy() || !BhaProgram::currentBulkhead())
    return;
  BhaProgramControls::SaveUndo("Enable stool changes");
  GetStoolFlags();
  RefreshStools();
  recomputeAndRedraw();
}

void FM_Bh::slopedClicked()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (BhaProgram::busy() || !bulkhead)
    return;
  BhaProgramControls::SaveUndo("Enable upper stool sloped changes");
  // Written directly, since neither GetControls nor GetStoolFlags carries this flag.
  bulkhead->Flag3 = OP_UpStoolSloped->isChecked() ? SuiteTrue : SuiteFalse;
  RefreshStools();
  recomputeAndRedraw();
}

void FM_Bh::recomputeAndRedraw()
{
  BhaProgram::State& state = BhaProgram::state();
  BhaMethod::ComputeGeometry(state.Bha, state.GeometryValid, state.Bsd.MatIndexes[1],
                             [](const std::string& text, const Outils::Args& arguments) { MHyperShared::TraceMessage(text, arguments); });
  BhaProgramControls::RefreshDrawing();
  // Pending events, user input included, are handled before this returns, so another handler may
  // run meanwhile. Both callers end with this call and use no bulkhead pointer after it.
  QCoreApplication::processEvents();
}

void FM_Bh::AddItem()
{
  BhaProgram::State& state = BhaProgram::state();
  BhaRecord& bha = state.Bha;
  const int n = SuiteList::upperBound(bha.Bulkheads) + 1;
  // Slot 0 of the list is not a bulkhead. With two bulkheads n is 3 and the list gets four slots.
  // Resizing may move the records, so the reference is taken afterwards and pointers obtained
  // earlier must not be used.
  bha.Bulkheads.resize(static_cast<std::size_t>(n) + 1);
  bha.CurBulkhead = static_cast<std::int16_t>(n);
  BulkheadRecord& added = bha.Bulkheads[static_cast<std::size_t>(n)];
  added = BulkheadRecord{};
  added.Name = "New Bulkhead " + std::to_string(n);
  // The new bulkhead starts with the same material index that recomputeAndRedraw passes to the
  // geometry.
  added.Material = state.Bsd.MatIndexes[1];
}

void FM_Bh::RemoveItem()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  const int index = bha.CurBulkhead;
  // Checked before asking, so that the user is not questioned about a bulkhead that does not
  // exist.
  if (index < 1 || index > SuiteList::upperBound(bha.Bulkheads))
    return;
  const WinPrompts::Answer answer = WinPrompts::message({"Are you sure to erase bulkhead " + std::to_string(index) + " ?",
                                                         BhaProgram::title(), WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return;
  if (!ZqUtil32::RemoveElement(bha.Bulkheads, index))
    DLL_GrKesp::ShowErrorRes("RemoveElement failed for Bh ¤", {index});
  // Removing bulkhead 3 of 3 leaves the number past the end, so it becomes 0 and the next refresh
  // chooses 1. Removing 2 of 4 leaves the number at 2.
  if (bha.CurBulkhead > SuiteList::upperBound(bha.Bulkheads))
    bha.CurBulkhead = 0;
}
