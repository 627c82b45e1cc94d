/*
 * Edits the ordinary stiffeners of the current bulkhead, several at a time. The selection is kept
 * in each stiffener's ResultSwitch flag and the list widget mirrors it, so a refill restores the
 * highlighted rows from the records. The current detail chooses the view, which decides what the
 * rows show and which panels are visible, and CurLevel names the bay used by the span views.
 * Handlers that change data save an undo point first, then store the controls or alter the flagged
 * stiffeners, then refresh what is affected. A busy flag keeps changes made by code from being
 * handled as the user's.
 */
#include "FM_Second.h"

#include "BhaMethod.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "FM_SecondWiz.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <string>

namespace {

ZqInput* secondBox(QWidget* parent, const QString& name, const std::string& format)
{
  auto* box = new ZqInput(parent);
  box->setObjectName(name);
  box->setFormat(format);
  return box;
}

// A label with a buddy passes its Alt shortcut on to that widget, so the & in a caption puts the
// cursor in the box.
QLabel* secondLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

// Profile dimensions (mm) and lengths (m) are never negative.
constexpr double SecondLargest = 99999.0;
} // namespace

FM_Second::FM_Second(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Second"));
  Tag = QStringLiteral("1");
  // Held for the whole construction, so that filling the combos and choosing the first view does
  // not run viewChosen on a half-built form.
  const BusyFlagScope filling;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTitle());

  LI_Stiff = new QListWidget(this);
  LI_Stiff->setObjectName(QStringLiteral("LI_Stiff"));
  // Lets the user pick several rows, since an edit applies to the whole selection.
  LI_Stiff->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  // With characters of equal width, the zero-padded numbers of the rows line up in columns.
  fixed.setFixedPitch(true);
  LI_Stiff->setFont(fixed);
  // This signal also comes when code changes the selection, which is why listClicked tests the
  // busy flag.
  connect(LI_Stiff, &QListWidget::itemSelectionChanged, this, [this] { listClicked(); });
  layout->addWidget(LI_Stiff, 1);

  CB_Tab = new QComboBox(this);
  CB_Tab->setObjectName(QStringLiteral("CB_Tab"));
  for (const char* view : {"Stiff. scantling", "Stiff. upper bracket", "Stiff. lower bracket", "by span scantling", "by span bracket"})
    CB_Tab->addItem(QString::fromUtf8(view));
  // The row number itself becomes the view code in viewChosen, so the captions must stay in the
  // order of the view constants.
  connect(CB_Tab, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) { viewChosen(index); });
  layout->addWidget(CB_Tab);

  auto* positions = new QGridLayout;
  const char* const positionCaptions[2] = {"&Z :", "&Spacing :"};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    FTX_m[k] = secondBox(this, QStringLiteral("FTX_m_%1").arg(i), "0.000");
    LB_yz[k] = secondLabel(QString::fromUtf8(positionCaptions[i]), FTX_m[k], this);
    LB_yz[k]->setObjectName(QStringLiteral("LB_yz_%1").arg(i));
    positions->addWidget(LB_yz[k], i, 0);
    positions->addWidget(FTX_m[k], i, 1);
    // Box 0 moves the selected stiffeners and box 1 respaces them; positionEntered tells them
    // apart by the index.
    myPositions[k] = new BhaNumberEntry(*FTX_m[k], *this, [this, i](double value) { positionEntered(i, value); });
  }
  // A spacing is greater than 0. An empty spacing or dimension box stands
  // for the selected stiffeners' own differing values: entered empty, it
  // changes none of them.
  myPositions[1]->setBounds(0.0, SecondLargest);
  FTX_m[1]->setLowerBoundExcluded(true);
  FTX_m[1]->setEmptyAccepted(true);
  layout->addLayout(positions);

  // Boxes 0 to 3 are web height, web thickness, flange width and flange thickness; 4 is the length
  // of a bracket, 5 and 6 are the lower and upper bracket lengths of a span, 7 is the span
  // reduction. They are created together here and handed to their panels further down, so the
  // index, not the place on the form, identifies a box.
  for (int i = 0; i < 8; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // One decimal for the millimetre boxes, three for the lengths in metres.
    FTX_Stiff[k] = secondBox(this, QStringLiteral("FTX_Stiff_%1").arg(i), i < 4 ? "0.0" : "0.000");
    myDimensions[k] = new BhaNumberEntry(*FTX_Stiff[k], *this, [this, i](double) { dimensionEntered(i); });
    myDimensions[k]->setBounds(0.0, SecondLargest);
    // Web and flange dimensions are greater than 0; bracket lengths and the
    // span reduction are never negative.
    FTX_Stiff[k]->setLowerBoundExcluded(i < 4);
    // The two boxes of a profile line share its caption: each is named apart.
    if (i < 4)
      FTX_Stiff[k]->setFieldName(QString::fromLatin1(i < 2 ? "Web " : "Flange ") + QString::fromLatin1(i == 0 ? "height" : i == 2 ? "width" : "thickness") +
                                 QStringLiteral(" (mm)"));
    FTX_Stiff[k]->setEmptyAccepted(true);
  }

  PIC_Scant = new QWidget(this);
  PIC_Scant->setObjectName(QStringLiteral("PIC_Scant"));
  {
    auto* grid = new QGridLayout(PIC_Scant);
    grid->setContentsMargins(0, 0, 0, 0);
    LB_Type = new QLabel(QStringLiteral("Type :"), PIC_Scant);
    LB_Type->setObjectName(QStringLiteral("LB_Type"));
    SS_type = new ZqToolbar(PIC_Scant);
    SS_type->setObjectName(QStringLiteral("SS_type"));
    // A tool is known by its place in this list, which is the index toolClicked receives.
    for (const char* tool : {"Flat", "Bulb", "Angle", "T bar", "Null"})
      SS_type->addButton(QString::fromUtf8(tool));
    connect(SS_type, &ZqToolbar::buttonClicked, this, [this](int index) { toolClicked(index); });
    grid->addWidget(LB_Type, 0, 0);
    grid->addWidget(SS_type, 0, 1, 1, 2);
    for (int i = 0; i < 4; ++i)
      FTX_Stiff[static_cast<std::size_t>(i)]->setParent(PIC_Scant);
    grid->addWidget(secondLabel(QStringLiteral("&Web (mm)"), FTX_Stiff[0], PIC_Scant), 1, 0);
    grid->addWidget(FTX_Stiff[0], 1, 1);
    grid->addWidget(FTX_Stiff[1], 1, 2);
    grid->addWidget(secondLabel(QStringLiteral("Fl&ange (mm)"), FTX_Stiff[2], PIC_Scant), 2, 0);
    grid->addWidget(FTX_Stiff[2], 2, 1);
    grid->addWidget(FTX_Stiff[3], 2, 2);
  }
  layout->addWidget(PIC_Scant);

  // The bracket and material panels stand in the span panel's place; the
  // span bracket panel and, with the span panel, the material panel come
  // directly under it. Hidden panels take no room in the column.
  PIC_Span = new QWidget(this);
  PIC_Span->setObjectName(QStringLiteral("PIC_Span"));
  {
    auto* grid = new QGridLayout(PIC_Span);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* const stepCaptions[2] = {"<&<", "&>>"};
    for (int i = 0; i < 2; ++i) {
      // A reference to the array slot, so that BT_Span keeps the button for later enabling and
      // disabling.
      QPushButton*& button = BT_Span[static_cast<std::size_t>(i)];
      button = new QPushButton(QString::fromUtf8(stepCaptions[i]), PIC_Span);
      button->setObjectName(QStringLiteral("BT_Span_%1").arg(i));
      connect(button, &QPushButton::clicked, this, [this, i] { stepClicked(i); });
    }
    LB_Span = new QLabel(PIC_Span);
    LB_Span->setObjectName(QStringLiteral("LB_Span"));
    LB_Span->setAlignment(Qt::AlignCenter);
    OP_Span = new QCheckBox(QStringLiteral("&Default scantling"), PIC_Span);
    OP_Span->setObjectName(QStringLiteral("OP_Span"));
    // A check box emits clicked for the user's action but not when code sets its state, so a
    // refresh does not come back through this handler.
    connect(OP_Span, &QCheckBox::clicked, this, [this] { spanClicked(); });
    grid->addWidget(BT_Span[0], 0, 0);
    grid->addWidget(LB_Span, 0, 1);
    grid->addWidget(BT_Span[1], 0, 2);
    grid->addWidget(OP_Span, 1, 0, 1, 3);
  }
  layout->addWidget(PIC_Span);

  PIC_Brack = new QWidget(this);
  PIC_Brack->setObjectName(QStringLiteral("PIC_Brack"));
  {
    auto* grid = new QGridLayout(PIC_Brack);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* const brackCaptions[2] = {"&Fixed support", "&No bracket"};
    for (int i = 0; i < 2; ++i) {
      QCheckBox*& box = OP_Brack[static_cast<std::size_t>(i)];
      box = new QCheckBox(QString::fromUtf8(brackCaptions[i]), PIC_Brack);
      box->setObjectName(QStringLiteral("OP_Brack_%1").arg(i));
      // Index 0 is the fixed support and 1 is the absence of a bracket; bracketClicked gives index
      // 1 extra treatment.
      connect(box, &QCheckBox::clicked, this, [this, i] { bracketClicked(i); });
      grid->addWidget(box, i, 0, 1, 2);
    }
    FTX_Stiff[4]->setParent(PIC_Brack);
    grid->addWidget(secondLabel(QStringLiteral("Length :"), FTX_Stiff[4], PIC_Brack), 2, 0);
    grid->addWidget(FTX_Stiff[4], 2, 1);
  }
  layout->addWidget(PIC_Brack);

  PIC_SpanBrack = new QWidget(this);
  PIC_SpanBrack->setObjectName(QStringLiteral("PIC_SpanBrack"));
  {
    auto* grid = new QGridLayout(PIC_SpanBrack);
    grid->setContentsMargins(0, 0, 0, 0);
    FTX_Stiff[5]->setParent(PIC_SpanBrack);
    FTX_Stiff[6]->setParent(PIC_SpanBrack);
    grid->addWidget(secondLabel(QStringLiteral("&Lower bracket length :"), FTX_Stiff[5], PIC_SpanBrack), 0, 0);
    grid->addWidget(FTX_Stiff[5], 0, 1);
    grid->addWidget(secondLabel(QStringLiteral("&Upper bracket length :"), FTX_Stiff[6], PIC_SpanBrack), 1, 0);
    grid->addWidget(FTX_Stiff[6], 1, 1);
  }
  layout->addWidget(PIC_SpanBrack);

  PIC_Mat = new QWidget(this);
  PIC_Mat->setObjectName(QStringLiteral("PIC_Mat"));
  {
    auto* row = new QHBoxLayout(PIC_Mat);
    row->setContentsMargins(0, 0, 0, 0);
    CB_Mat = new QComboBox(PIC_Mat);
    CB_Mat->setObjectName(QStringLiteral("CB_Mat"));
    // As activated is emitted for a user's choice and not for setCurrentIndex, showing a material
    // does not store it again.
    connect(CB_Mat, qOverload<int>(&QComboBox::activated), this, [this] { materialClicked(); });
    row->addWidget(secondLabel(QStringLiteral("&Material"), CB_Mat, PIC_Mat));
    row->addWidget(CB_Mat, 1);
  }
  layout->addWidget(PIC_Mat);

  PIC_SpanBrack1 = new QWidget(this);
  PIC_SpanBrack1->setObjectName(QStringLiteral("PIC_SpanBrack1"));
  {
    auto* row = new QHBoxLayout(PIC_SpanBrack1);
    row->setContentsMargins(0, 0, 0, 0);
    FTX_Stiff[7]->setParent(PIC_SpanBrack1);
    row->addWidget(secondLabel(QStringLiteral("Span reduction  (m):"), FTX_Stiff[7], PIC_SpanBrack1));
    row->addWidget(FTX_Stiff[7], 1);
  }
  layout->addWidget(PIC_SpanBrack1);

  fr_conn = new QGroupBox(QStringLiteral("Stiff. connection"), this);
  fr_conn->setObjectName(QStringLiteral("fr_conn"));
  {
    auto* row = new QHBoxLayout(fr_conn);
    CB_typeConn = new QComboBox(fr_conn);
    CB_typeConn->setObjectName(QStringLiteral("CB_typeConn"));
    connect(CB_typeConn, qOverload<int>(&QComboBox::activated), this, [this](int index) { connectionChosen(index); });
    row->addWidget(CB_typeConn);
  }
  layout->addWidget(fr_conn);

  BT_Wizard = new QPushButton(QStringLiteral("Stiffener Wi&zard..."), this);
  BT_Wizard->setObjectName(QStringLiteral("BT_Wizard"));
  connect(BT_Wizard, &QPushButton::clicked, this, [this] { wizardClicked(); });
  layout->addWidget(BT_Wizard);

  Outils::SetListIndex(*CB_Tab, 0);
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  CB_Mat->clear();
  // Materials are numbered from 1 and combo rows from 0, so material m stands in row m - 1.
  for (int m = 1; m <= bsd.SdN[9]; ++m)
    CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));
  FillSecCB_typeConn();
  resize(320, 640);
}

void FM_Second::FillSecCB_typeConn()
{
  // Clearing first lets the method be called again without doubling the entries.
  CB_typeConn->clear();
  // The row number is what connectionChosen stores as TypeConn, and row 1 is the one it treats as
  // a soft toe. The order is therefore part of the data.
  CB_typeConn->addItem(QString::fromStdString(MCompute::SoftToeName(0)));
  CB_typeConn->addItem(QString::fromStdString(MCompute::SoftToeName(1)));
}

bool FM_Second::CanRemove()
{
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  // Asks whether there are stiffeners at all, not whether one is selected; RemoveItem deals with
  // an empty selection itself.
  return bulkhead && SuiteList::upperBound(bulkhead->Stiffeners) > 0;
}

// Finds the span in two steps: SpanOfBay turns the bay into a span number, which then indexes
// Spans. If SpanOfBay[3] is 2, bay 3 is covered by Spans[2], and other bays may name the same
// span. Both numbers are 1-based and both are checked, so the result is null for an unknown bay as
// well as for a bay without a valid span, and callers must test it.
BhaSpanRecord* FM_Second::BaySpan(SecondaryStiffRecord& stiffener, std::int32_t bay)
{
  if (bay < 1 || bay > SuiteList::upperBound(stiffener.SpanOfBay))
    return nullptr;
  const int span = stiffener.SpanOfBay[static_cast<std::size_t>(bay)];
  if (span < 1 || span > SuiteList::upperBound(stiffener.Spans))
    return nullptr;
  return &stiffener.Spans[static_cast<std::size_t>(span)];
}

// Gives the profile that a view shows, as a pointer into the stiffener itself, so a change made
// through it changes the record. The result is null when the bay has no span and for the span
// bracket view, which deals in two lengths and has no profile.
ScantlingRecord* FM_Second::ViewScantling(SecondaryStiffRecord& stiffener, std::int32_t view, std::int32_t bay)
{
  switch (view) {
  case StiffenerScantling:
    return &stiffener.Scant;
  case UpperBracket:
    // Brackets uses 1 for the lower end and 2 for the upper one.
    return &stiffener.Brackets[2].Scant;
  case LowerBracket:
    return &stiffener.Brackets[1].Scant;
  case SpanScantling: {
    BhaSpanRecord* span = BaySpan(stiffener, bay);
    return span ? &span->Scant : nullptr;
  }
  default:
    return nullptr;
  }
}

// The order matters: the view and its tools are settled first, then the list is filled, then the
// selection is shown, and the panels are made visible last. Along the way CurBulkhead and CurLevel
// are raised to 1 where they were lower.
void FM_Second::RefreshControls()
{
  const BusyFlagScope filling;
  BhaRecord& bha = BhaProgram::state().Bha;
  if (bha.CurBulkhead < 1 && SuiteList::upperBound(bha.Bulkheads) > 0)
    bha.CurBulkhead = 1;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  const std::int32_t view = BhaProgram::currentDetail();
  // The view can also differ because it was set outside this combo. The busy flag held here stops
  // viewChosen from starting a second refresh.
  if (CB_Tab->currentIndex() != view)
    Outils::SetListIndex(*CB_Tab, view);

  LB_yz[0]->setText(bulkhead && bulkhead->HV != 0 ? QStringLiteral("&Y :") : QStringLiteral("&Z :"));
  // The tools of the view first, so that the selection never presses a
  // tool the view hides.
  const bool brackets = view == UpperBracket || view == LowerBracket;
  // The span bracket view hides the profile panel, so its tools are left as they are.
  if (view != SpanBracket)
    ShowAllProfileTypes(!brackets);
  if (!bulkhead) {
    // No bulkhead: nothing to list or edit.
    LI_Stiff->clear();
    LI_Stiff->setEnabled(false);
    // An empty list and bay 1 take the selection controls through the same path as a bulkhead
    // without stiffeners.
    std::vector<SecondaryStiffRecord> none;
    std::int32_t bay = 1;
    ShowSelection(none, bay);
    BT_Span[0]->setEnabled(false);
    BT_Span[1]->setEnabled(false);
  } else {
    LI_Stiff->setEnabled(SuiteList::upperBound(bulkhead->Stiffeners) > 0);
    if (bulkhead->CurLevel < 1)
      bulkhead->CurLevel = 1;
    // The bay can step back from 2 upwards and forward while a further level exists: with 3
    // levels, bay 1 disables the first button and bay 3 the second. stepClicked has no upper limit
    // of its own and relies on this.
    BT_Span[0]->setEnabled(bulkhead->CurLevel >= 2);
    BT_Span[1]->setEnabled(bulkhead->CurLevel < SuiteList::upperBound(bulkhead->Levels));
    // The bay label in the colour the drawing gives the current span.
    const std::vector<std::uint32_t>& colours = BhaProgram::state().View.Colors.Color;
    // The colour list may be shorter than the index used, in which case the label keeps its
    // present colour.
    if (colours.size() > 17)
      Outils::SetForeColor(*LB_Span, colours[17]);
    FillStiffenerList(bulkhead->Stiffeners, bulkhead->CurLevel);
    ShowSelection(bulkhead->Stiffeners, bulkhead->CurLevel);
  }
  BhaProgramControls::FocusControl(this, FTX_m[0]);

  // Profile boxes belong to every view but the span bracket one, materials to the stiffener and
  // span profiles, and the bay buttons to the two span views.
  const bool scantling = view != SpanBracket;
  const bool material = view == StiffenerScantling || view == SpanScantling;
  const bool spans = view == SpanScantling || view == SpanBracket;
  PIC_Scant->setVisible(scantling);
  PIC_Mat->setVisible(material);
  PIC_Brack->setVisible(brackets);
  PIC_Span->setVisible(spans);
  // Set just for the two views that show PIC_Span; in the others the check box is hidden along
  // with its panel.
  if (view == SpanScantling)
    OP_Span->setVisible(true);
  else if (view == SpanBracket)
    OP_Span->setVisible(false);
  PIC_SpanBrack->setVisible(view == SpanBracket);
  if (view == SpanScantling)
    fr_conn->setVisible(true);
  else if (view != StiffenerScantling)
    fr_conn->setVisible(false);
  PIC_SpanBrack1->setVisible(true);
}

// Writes one row per stiffener. The list is rebuilt when the number of stiffeners, the bay or the
// view has changed; otherwise just the rows of flagged stiffeners get new text, which spares a
// long list a full refill after each entry.
void FM_Second::FillStiffenerList(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t& bay)
{
  // Clearing and reselecting rows raises selection signals. Without the flag, listClicked would
  // copy a half-filled list back over the records' flags.
  const BusyFlagScope filling;
  if (bay == 0)
    bay = 1;
  const std::int32_t view = BhaProgram::currentDetail();
  const int n = SuiteList::upperBound(stiffeners);
  const bool rebuild = n != LI_Stiff->count() || bay != myListBay || view != myListView;
  // Remembered for the next call, which compares against them to decide on a rebuild.
  myListBay = bay;
  myListView = view;
  if (rebuild)
    LI_Stiff->clear();
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  const NearestRounding nearest;
  const std::string bayText = Vbrt::format(static_cast<std::int32_t>(bay), "00");
  for (int i = 1; i <= n; ++i) {
    SecondaryStiffRecord& stiffener = stiffeners[static_cast<std::size_t>(i)];
    if (!rebuild && stiffener.ResultSwitch == 0)
      continue;
    std::string text = Vbrt::format(static_cast<std::int32_t>(i), "00") + " ";
    const BhaSpanRecord* span = BaySpan(stiffener, bay);
    // The order of these tests matters: a missing span is caught before OwnScant is read through
    // the pointer. A span without its own profile shows as default and a disabled bracket as no
    // bracket, so a third stiffener on the default profile reads "03 default".
    if (view == SpanBracket) {
      text +=
          span ? Vbrt::format(span->LowerBrackLen, "00.0") + " " + Vbrt::format(span->UpperBrackLen, "00.0") : "invalid span " + bayText;
    } else if (view == SpanScantling && !span) {
      text += "invalid span " + bayText;
    } else if (view == SpanScantling && span->OwnScant == 0) {
      text += "default";
    } else if ((view == UpperBracket || view == LowerBracket) && stiffener.Brackets[view == UpperBracket ? 2 : 1].Enabled == 0) {
      text += "no bracket";
    } else if (const ScantlingRecord* scantling = ViewScantling(stiffener, view, bay)) {
      text += MHyperShared::ProfileToText(*scantling, bsd, true, true);
    }
    // List rows count from 0 and stiffeners from 1, hence i - 1 whenever a row is addressed.
    if (rebuild)
      LI_Stiff->addItem(QString::fromStdString(text));
    else
      LI_Stiff->item(i - 1)->setText(QString::fromStdString(text));
  }
  // The flags are the lasting selection, so the highlighting is put back from them after a rebuild
  // has dropped it. The loop stops at the shorter of the two lists.
  for (int i = 1; i <= n && i <= LI_Stiff->count(); ++i)
    LI_Stiff->item(i - 1)->setSelected(stiffeners[static_cast<std::size_t>(i)].ResultSwitch != 0);
}

int FM_Second::CountSelected(const std::vector<SecondaryStiffRecord>& stiffeners)
{
  int count = 0;
  for (int i = 1; i <= SuiteList::upperBound(stiffeners); ++i)
    if (stiffeners[static_cast<std::size_t>(i)].ResultSwitch != 0)
      ++count;
  return count;
}

// Brings the first selected stiffener in list order to the given position and shifts the other
// selected ones by the same distance, so their spacing is kept. With 2.0, 3.0 and 5.0 selected,
// position 2.5 gives a shift of 0.5 and the results 2.5, 3.5 and 5.5. The list is not sorted here;
// positionEntered does that afterwards.
void FM_Second::MoveSelected(std::vector<SecondaryStiffRecord>& stiffeners, double position)
{
  bool first = true;
  double d = 0.0;
  for (int i = 1; i <= SuiteList::upperBound(stiffeners); ++i) {
    SecondaryStiffRecord& stiffener = stiffeners[static_cast<std::size_t>(i)];
    if (stiffener.ResultSwitch == 0)
      continue;
    if (first) {
      // The shift is worked out before the first stiffener moves, as afterwards the difference
      // would be 0.
      d = position - stiffener.Pos;
      first = false;
    }
    stiffener.Pos = static_cast<float>(stiffener.Pos + d);
  }
}

// Leaves the first selected stiffener in place and sets each further one at the given distance
// from the selected one before it, skipping those not selected. With 1.0, 1.5 and 4.0 selected,
// spacing 0.8 gives 1.0, 1.8 and 2.6. A single selected stiffener does not move.
void FM_Second::RespaceSelected(std::vector<SecondaryStiffRecord>& stiffeners, double spacing)
{
  const SecondaryStiffRecord* previous = nullptr;
  for (int i = 1; i <= SuiteList::upperBound(stiffeners); ++i) {
    SecondaryStiffRecord& stiffener = stiffeners[static_cast<std::size_t>(i)];
    if (stiffener.ResultSwitch == 0)
      continue;
    if (previous)
      stiffener.Pos = static_cast<float>(previous->Pos + spacing);
    // Points at a stiffener already in its new place, so the distances add up along the row. The
    // list is not resized in the loop, which keeps the pointer valid.
    previous = &stiffener;
  }
}

void FM_Second::AddItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  std::vector<SecondaryStiffRecord>& stiffeners = bulkhead->Stiffeners;
  // Element 0 is unused, so n is both the new count and the index of the added stiffener.
  const int n = SuiteList::upperBound(stiffeners) + 1;
  stiffeners.resize(static_cast<std::size_t>(n) + 1);
  // Taken after the resize, which may move the records.
  SecondaryStiffRecord& added = stiffeners[static_cast<std::size_t>(n)];
  added = SecondaryStiffRecord{};
  // Follows the reset of the record, which would wipe out a flag set earlier.
  BhaMethod::ToggleSelection(stiffeners, n, true, false);
  added.Brackets[1].Fixed = SuiteTrue;
  added.Brackets[2].Fixed = SuiteTrue;
  // Material numbers start at 1, so the new stiffener gets the first one.
  added.Material = 1;
  // The first stiffener starts at an edge of the plating box, chosen by the bulkhead's
  // orientation. A later one goes 1 m beyond the last in the list, whatever is selected: after a
  // last one at 6.5 it stands at 7.5.
  if (n == 1)
    added.Pos = bulkhead->HV != 0 ? bulkhead->Box[1] : bulkhead->Box[3];
  else
    added.Pos = stiffeners[static_cast<std::size_t>(n - 1)].Pos + 1.0f;
  // From here on the reference to the added stiffener may name a different one, as sorting can
  // change the places.
  BhaMethod::SortStiffeners(stiffeners);
}

void FM_Second::RemoveItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  std::vector<SecondaryStiffRecord>& stiffeners = bulkhead->Stiffeners;
  const int n = CountSelected(stiffeners);
  // Nothing selected: nothing to erase, nothing to ask.
  if (n == 0)
    return;
  const WinPrompts::Answer answer = WinPrompts::message({"Are you sure to erase " + std::to_string(n) + " ordinary stiff(s) ?",
                                                         BhaProgram::title(), WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return;
  // Runs backwards because a removal moves the later stiffeners down by one. Going forwards with 2
  // and 3 selected, removing 2 would put the old 3 in its place and the loop would step over it.
  for (int i = SuiteList::upperBound(stiffeners); i >= 1; --i)
    if (stiffeners[static_cast<std::size_t>(i)].ResultSwitch != 0 && !ZqUtil32::RemoveElement(stiffeners, i))
      DLL_GrKesp::ShowErrorRes("RemoveElement failed for second ¤", {i});
}

// A lighter refresh than RefreshControls: it leaves the view, the panels and the drawing alone,
// and the caller picks the rows, the edit controls or both.
void FM_Second::ShowCurrent(bool list, bool selection)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  if (selection)
    ShowSelection(bulkhead->Stiffeners, bulkhead->CurLevel);
  if (list)
    FillStiffenerList(bulkhead->Stiffeners, bulkhead->CurLevel);
}

// --- Handlers -------------------------------------------------------------------

void FM_Second::listClicked()
{
  // Signals raised while code fills the list end here; the flags already hold the right selection
  // then.
  if (BhaProgram::busy())
    return;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  std::vector<SecondaryStiffRecord>& stiffeners = bulkhead->Stiffeners;
  // Rows that were deselected are written too, so the flags match the list completely and not just
  // where something was added.
  for (int i = 1; i <= SuiteList::upperBound(stiffeners) && i <= LI_Stiff->count(); ++i)
    stiffeners[static_cast<std::size_t>(i)].ResultSwitch = LI_Stiff->item(i - 1)->isSelected() ? SuiteTrue : SuiteFalse;
  // The drawing's repaint clears the busy flag.
  BhaProgram::setBusy(true);
  ShowSelection(stiffeners, bulkhead->CurLevel);
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::viewChosen(int index)
{
  if (BhaProgram::busy())
    return;
  // A combo without a selection reports -1, which is taken as the first view.
  BhaProgram::currentDetail() = std::max(index, 0);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::stepClicked(int index)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const std::int32_t bay = bulkhead->CurLevel + (index == 0 ? -1 : 1);
  // Keeps the bay from falling below 1. A new bay also makes FillStiffenerList rebuild the rows,
  // since their text depends on it.
  if (bay > 0)
    bulkhead->CurLevel = bay;
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::toolClicked(int index)
{
  if (BhaProgram::busy() || !BhaProgram::currentBulkhead())
    return;
  // Switching tools involves both a press and a release. The press releases the others and stores
  // the change; a release counts only if no other shown tool is still down.
  if (SS_type->BtnValue(index)) {
    // The tools act as one group: pressing one releases the others. Their
    // release is no change of its own.
    const BusyFlagScope filling;
    for (int other = 0; other < SS_type->Btns(); ++other)
      if (other != index)
        SS_type->setBtnValue(other, false);
  } else {
    // Another tool still pressed means this release belongs to a switch, so neither an undo point
    // nor a store is due.
    for (int other = 0; other < SS_type->Btns(); ++other)
      if (ToolShown(other) && SS_type->BtnValue(other))
        return;
  }
  BhaProgramControls::SaveUndo("Ordinary type change");
  StoreControls();
  ShowCurrent(true, true);
}

void FM_Second::dimensionEntered(int index)
{
  if (!BhaProgram::currentBulkhead())
    return;
  // Saved before StoreControls, so that undoing returns to the former dimensions.
  BhaProgramControls::SaveUndo("Ordinary stiffeners scantling change");
  StoreControls();
  // The rows get their new text, but the boxes are not refilled and keep what was typed.
  ShowCurrent(true, false);
  // Bracket lengths and the span reduction start at index 4 and call for a redraw; web and flange
  // dimensions do not.
  if (index >= 4)
    BhaProgramControls::RefreshDrawing();
}

void FM_Second::materialClicked()
{
  if (BhaProgram::busy() || !BhaProgram::currentBulkhead())
    return;
  BhaProgramControls::SaveUndo("Ordinary stiffener material change");
  StoreControls();
}

bool FM_Second::SoftToeAccepted()
{
  const WinPrompts::Answer answer =
      WinPrompts::message({"Warning: connection type SOFT TOE With brackets is not permetted.Do you want continue ?", BhaProgram::title(),
                           WinPrompts::Buttons::YesNo, WinPrompts::Icon::Critical});
  // Only Yes counts as consent. Nothing is changed here: each caller undoes or replaces its own
  // choice after a refusal.
  return answer == WinPrompts::Answer::Yes;
}

void FM_Second::bracketClicked(int index)
{
  if (BhaProgram::busy() || !BhaProgram::currentBulkhead())
    return;
  BhaProgramControls::SaveUndo("Ordinary brackets change");
  StoreControls();
  // A change of the fixed support is complete once stored; the rest concerns the presence of a
  // bracket.
  if (index != 1)
    return;
  // Unticking the box gives the stiffeners a bracket, which conflicts with a soft toe connection,
  // row 1 of the combo. The change is already stored at this point, so a refusal has to be stored
  // over it.
  if (OP_Brack[1]->checkState() == Qt::Unchecked && CB_typeConn->currentIndex() == 1 && !SoftToeAccepted()) {
    // Back to no bracket, under the same undo point: Undo then returns to
    // the state before the click, not to the bracket just refused.
    OP_Brack[1]->setCheckState(Qt::Checked);
    StoreControls();
  }
  ShowCurrent(true, true);
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::spanClicked()
{
  if (BhaProgram::busy() || !BhaProgram::currentBulkhead())
    return;
  BhaProgramControls::SaveUndo("Ordinary span scantling change");
  StoreControls();
  // Both parts are refreshed, since the row changes between default and a profile text and the
  // boxes must show the scantling now in force.
  ShowCurrent(true, true);
}

void FM_Second::positionEntered(int index, double value)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  // An emptied spacing box is accepted as an entry but has no value; it ends here without an undo
  // point or a move.
  if (!bulkhead || !FTX_m[static_cast<std::size_t>(index)]->hasValue())
    return;
  BhaProgramControls::SaveUndo("Ordinary stiffener position change");
  if (index == 0)
    MoveSelected(bulkhead->Stiffeners, value);
  else
    RespaceSelected(bulkhead->Stiffeners, value);
  // Moved stiffeners may have passed others that were not selected. Their flags are part of the
  // records.
  BhaMethod::SortStiffeners(bulkhead->Stiffeners);
  BhaProgramControls::RefreshAll();
}

void FM_Second::connectionChosen(int index)
{
  if (BhaProgram::busy() || BhaProgram::state().Bha.CurBulkhead == 0)
    return;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // Saved before the question below, so it is there even if the user refuses, since the plain type
  // is then stored.
  BhaProgramControls::SaveUndo(DLL_GrKesp::FormatRes(911));
  std::vector<SecondaryStiffRecord>& stiffeners = bulkhead->Stiffeners;
  if (index == 1) {
    // The question comes up for each selected stiffener that has a bracket at either end, until
    // one is refused. The refusal sets index to 0, which also ends the loop, and counts for the
    // whole selection.
    for (int i = 1; i <= SuiteList::upperBound(stiffeners) && index == 1; ++i) {
      const SecondaryStiffRecord& stiffener = stiffeners[static_cast<std::size_t>(i)];
      if (stiffener.ResultSwitch != 0 && (stiffener.Brackets[1].Enabled != 0 || stiffener.Brackets[2].Enabled != 0) && !SoftToeAccepted())
        index = 0;
    }
    if (index == 0) {
      const BusyFlagScope filling;
      // The combo already shows the refused choice, so it is set back to match what is stored
      // next.
      CB_typeConn->setCurrentIndex(0);
    }
  }
  // All selected stiffeners get the same type; an index of -1 is stored as 0.
  for (int i = 1; i <= SuiteList::upperBound(stiffeners); ++i)
    if (stiffeners[static_cast<std::size_t>(i)].ResultSwitch != 0)
      stiffeners[static_cast<std::size_t>(i)].TypeConn = std::max(index, 0);
}

void FM_Second::wizardClicked()
{
  // The dialog lives on the stack and is destroyed as soon as the modal call returns, so nothing
  // may keep a pointer to it.
  FM_SecondWiz wizard(this);
  BhaProgram::showModal(wizard);
}
