/*
 * Edits four lengths and two support flags of the current bulkhead. A refresh writes the record
 * into the boxes and remembers the text each length then shows. An edit saves an undo step, copies
 * the form back and refreshes the whole program. The remembered texts let the copy skip lengths
 * that the user did not touch, so rounding for display does not reach the record.
 */
#include "FM_Corr.h"

#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaRecord.h"
#include "BusyFlagScope.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QVBoxLayout>
#include <limits>

namespace {

// The four lengths of the corrugation data, in the order of the boxes.
std::array<float*, 4> corrFormLengths(BulkheadRecord& bulkhead)
{
  // One table of pointers serves both directions, so RefreshControls and GetControls cannot
  // disagree on the order. The pointers lead into the record and are valid only as long as it
  // stays in place.
  return {&bulkhead.CorrStart, &bulkhead.CorrS1, &bulkhead.CorrA, &bulkhead.CorrD};
}

// A sketch of two corrugations seen from above, with the spacing, the flange
// width and the depth marked, so that the letters of the boxes read at a
// glance.
QPixmap corrFormPicture()
{
  QPixmap picture(220, 90);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Pixel rows count downwards, so the upper line has the smaller value. The depth drawn is 60
  // less 25, or 35 pixels.
  const double top = 25.0, bottom = 60.0;
  QPolygonF profile;
  // The profile repeats every 110 pixels, for example from 45 to 155 and from 85 to 195. The S1
  // line spans just that distance, so a change to these points must move the marks as well.
  profile << QPointF(5, bottom) << QPointF(25, bottom) << QPointF(45, top) << QPointF(85, top) << QPointF(105, bottom)
          << QPointF(135, bottom) << QPointF(155, top) << QPointF(195, top) << QPointF(215, bottom);
  painter.setPen(QPen(Qt::black, 2.0));
  painter.drawPolyline(profile);
  painter.setPen(QPen(Qt::darkBlue, 1.0));
  // S1 from one flange to the same flange of the next corrugation.
  painter.drawLine(QPointF(45, 12), QPointF(155, 12));
  painter.drawText(QRectF(90, 0, 30, 12), Qt::AlignCenter, QStringLiteral("S1"));
  painter.drawText(QRectF(45, top + 2, 40, 14), Qt::AlignCenter, QStringLiteral("a"));
  // Placed at 115, between the corners at 105 and 135, where the profile runs along the bottom and
  // leaves room for the mark.
  painter.drawLine(QPointF(115, top), QPointF(115, bottom));
  painter.drawText(QRectF(117, 35, 16, 14), Qt::AlignCenter, QStringLiteral("d"));
  painter.drawText(QRectF(5, bottom + 10, 210, 16), Qt::AlignCenter, QStringLiteral("Start: first corrugation"));
  return picture;
}
} // namespace

FM_Corr::FM_Corr(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Corr"));
  Tag = QStringLiteral("1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTitle());

  auto* geometry = new QGroupBox(QStringLiteral("Geometry (m)"), this);
  auto* grid = new QGridLayout(geometry);
  const char* const captions[4] = {"Start :", "Spacing (S1) :", "Flange width (a) :", "Depth (d) :"};
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A reference to the array slot, so that creating the box also fills the member.
    ZqInput*& box = FTX_m[k];
    box = new ZqInput(geometry);
    box->setObjectName(QStringLiteral("FTX_m_%1").arg(i));
    box->setFormat("0.000");
    auto* label = new QLabel(QString::fromLatin1(captions[i]), geometry);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    // The number passed in is not used; SaveChanges compares and reads all four boxes.
    myEntries[k] = new BhaNumberEntry(*box, *this, [this](double) { SaveChanges(); });
    // Offsets and sizes of the corrugations: the start never negative, the
    // spacing, flange width and depth greater than 0, within what the
    // record's single precision holds.
    myEntries[k]->setBounds(0.0, std::numeric_limits<float>::max());
    box->setLowerBoundExcluded(i > 0);
  }
  layout->addWidget(geometry);

  auto* supports = new QGroupBox(QStringLiteral("Supports"), this);
  auto* column = new QVBoxLayout(supports);
  const char* const supportCaptions[2] = {"&Fixed upper support", "&Fixed lower support"};
  for (int i = 0; i < 2; ++i) {
    QCheckBox*& box = OP_Support[static_cast<std::size_t>(i)];
    box = new QCheckBox(QString::fromLatin1(supportCaptions[i]), supports);
    box->setObjectName(QStringLiteral("OP_Support_%1").arg(i));
    connect(box, &QCheckBox::clicked, this, [this] {
      // Clicks that arrive while the form is being filled must not be stored as edits.
      if (!BhaProgram::busy())
        SaveChanges();
    });
    column->addWidget(box);
  }
  layout->addWidget(supports);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(corrFormPicture());
  layout->addWidget(Image1);
  layout->addStretch(1);
  resize(320, 380);
}

void FM_Corr::RefreshControls()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  // An arrangement without bulkheads has no bulkhead 1 to fall back on.
  if (bha.CurBulkhead < 1 && SuiteList::upperBound(bha.Bulkheads) > 0)
    bha.CurBulkhead = 1;
  const BusyFlagScope filling;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead) {
    for (ZqInput* box : FTX_m) {
      box->clear();
      box->setEnabled(false);
    }
    for (QCheckBox* box : OP_Support) {
      box->setChecked(false);
      box->setEnabled(false);
    }
    // The boxes were just cleared, so the remembered texts are emptied to match them.
    myShown.fill(QString());
    return;
  }
  const std::array<float*, 4> lengths = corrFormLengths(*bulkhead);
  for (std::size_t i = 0; i < 4; ++i) {
    FTX_m[i]->setEnabled(true);
    FTX_m[i]->setValue(*lengths[i]);
    FTX_m[i]->setModified(false);
    // Read back after setValue, because the comparison needs the formatted text. A stored 1.23456
    // is remembered as "1.235".
    myShown[i] = FTX_m[i]->text();
  }
  OP_Support[0]->setEnabled(true);
  OP_Support[1]->setEnabled(true);
  OP_Support[0]->setChecked(bulkhead->FixedUpper != SuiteFalse);
  OP_Support[1]->setChecked(bulkhead->FixedLower != SuiteFalse);
}

// Copies the lengths whose text has changed, and both support flags in any case, since a check box
// loses nothing in display.
void FM_Corr::GetControls()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const std::array<float*, 4> lengths = corrFormLengths(*bulkhead);
  // With 1.23456 stored and "1.235" still shown, the record keeps 1.23456; typing 1.240 replaces
  // it. Typing the same text again also counts as unchanged.
  for (std::size_t i = 0; i < 4; ++i)
    if (FTX_m[i]->text() != myShown[i])
      *lengths[i] = static_cast<float>(FTX_m[i]->value());
  bulkhead->FixedUpper = OP_Support[0]->isChecked() ? SuiteTrue : SuiteFalse;
  bulkhead->FixedLower = OP_Support[1]->isChecked() ? SuiteTrue : SuiteFalse;
}

void FM_Corr::SaveChanges()
{
  if (!BhaProgram::currentBulkhead())
    return;
  // Must come before GetControls, which overwrites the values that the undo step has to hold.
  BhaProgramControls::SaveUndo("Corrugated data changes");
  GetControls();
  BhaProgramControls::RefreshAll();
}

