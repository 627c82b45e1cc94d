#include "FM_SecondWiz.h"

#include "BhaExtent.h"
#include "BhaMethod.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The most stiffeners one creation may be asked for.
constexpr double SecondWizMostStiffeners = 10000.0;

// The limit the new stiffeners run up to: the right of the plating for
// vertical stiffeners, the top (under an upper stool) for horizontal ones.
double secondWizUpperLimit(const BulkheadRecord& bulkhead)
{
  return bulkhead.HV != 0 ? bulkhead.Box[4] : bulkhead.ZHigh;
}
} // namespace

FM_SecondWiz::FM_SecondWiz(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("FM_SecondWiz"));
  setWindowTitle(QStringLiteral("Ordinary stiffeners creation"));
  auto* layout = new QGridLayout(this);
  const char* const captions[3] = {"Start position :", "&Spacing :", "&Number :"};
  const char* const formats[3] = {"0.000", "0.000", "0"};
  const double initial[3] = {0.0, 1.0, 10.0};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    FTX_m[k] = new ZqInput(this);
    FTX_m[k]->setObjectName(QStringLiteral("FTX_m_%1").arg(i));
    FTX_m[k]->setFormat(formats[i]);
    FTX_m[k]->setValue(initial[i]);
    myValues[k] = initial[i];
    auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
    label->setBuddy(FTX_m[k]);
    layout->addWidget(label, i, 0);
    layout->addWidget(FTX_m[k], i, 1);
    myEntries[k] = new BhaNumberEntry(*FTX_m[k], *this, [this, k](double value) {
      myValues[k] = value;
      FTX_m[k]->setValue(value);
      valueEntered(static_cast<int>(k));
    });
  }
  // A spacing is greater than the geometry's tolerance (1 mm); the number
  // of stiffeners is a count.
  myEntries[1]->setBounds(0.001, std::numeric_limits<float>::max());
  FTX_m[1]->setLowerBoundExcluded(true);
  myEntries[2]->setBounds(0.0, SecondWizMostStiffeners);
  FTX_m[2]->setWholeNumbers(true);

  Check1 = new QCheckBox(QStringLiteral("Avoid primary stiffener overlapping"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  // Overlapping is always avoided; the box says so.
  Check1->setChecked(true);
  layout->addWidget(Check1, 3, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  BT_Ok = new QPushButton(QStringLiteral("&Ok"), this);
  BT_Ok->setObjectName(QStringLiteral("BT_Ok"));
  BT_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  BT_Cancel->setObjectName(QStringLiteral("BT_Cancel"));
  // Enter in a box moves on; it never presses Ok by itself.
  BT_Ok->setAutoDefault(false);
  BT_Cancel->setAutoDefault(false);
  connect(BT_Ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(BT_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  buttons->addStretch(1);
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_Cancel);
  layout->addLayout(buttons, 4, 0, 1, 2);

  Outils::CenterForm(*this);
  double base = 0.0;
  if (const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead()) {
    const int n = SuiteList::upperBound(bulkhead->Stiffeners);
    if (n > 0)
      base = bulkhead->Stiffeners[static_cast<std::size_t>(n)].Pos;
    else
      base = bulkhead->HV != 0 ? bulkhead->Box[1] : bulkhead->Box[3];
  }
  // The first new stiffener one spacing beyond the last one, within the
  // bulkhead (where a start is typed too).
  if (const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead()) {
    const BhaExtent::Range extent = BhaExtent::Of(*bulkhead, bulkhead->HV != 0);
    myEntries[0]->setBounds(extent.low, extent.high);
  }
  FTX_m[0]->setValue(base + myValues[1]);
  myValues[0] = FTX_m[0]->value();
  ComputeCount();
}

void FM_SecondWiz::ComputeCount()
{
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead || Outils::IsZero(myValues[1]))
    return;
  // A start that lies on the limit up to rounding still counts the
  // stiffener at the limit.
  const double fit = (secondWizUpperLimit(*bulkhead) - myValues[0]) / myValues[1];
  // A start beyond the limit leaves no room: none fit.
  myValues[2] = std::max(std::floor(fit + 1e-6) + 1.0, 0.0);
  FTX_m[2]->setValue(myValues[2]);
}

void FM_SecondWiz::valueEntered(int index)
{
  if (Outils::IsZero(myValues[1])) {
    myValues[1] = 1.0;
    FTX_m[1]->setValue(1.0);
    Outils::MsgWarning("Please enter a valid spacing value");
    return;
  }
  if (index == 0 || index == 1)
    ComputeCount();
}

void FM_SecondWiz::okClicked()
{
  // A number still being typed counts; a refused one creates nothing.
  for (BhaNumberEntry* entry : myEntries)
    if (!entry->finish())
      return;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead) {
    reject();
    return;
  }
  std::vector<SecondaryStiffRecord>& stiffeners = bulkhead->Stiffeners;
  const int m = SuiteList::upperBound(stiffeners);
  // Halves to the even number, as the stored count was always rounded.
  const int total = static_cast<int>(std::nearbyint(myValues[2] + m));
  if (total - m < 1) {
    // Never shrink the list: a number below 1 creates nothing.
    Outils::MsgWarning("No stiffener created: the number of stiffeners must be 1 or more.");
    return;
  }
  BhaProgramControls::SaveUndo("Ordinary stiffeners wizard creation");
  stiffeners.resize(static_cast<std::size_t>(total) + 1);
  for (int i = 1; i <= m; ++i)
    stiffeners[static_cast<std::size_t>(i)].ResultSwitch = SuiteFalse;
  const double spacing = myValues[1];
  const std::int16_t material = BhaProgram::state().Bsd.MatIndexes[1];
  for (int i = m + 1; i <= total; ++i) {
    SecondaryStiffRecord& added = stiffeners[static_cast<std::size_t>(i)];
    added = SecondaryStiffRecord{};
    added.ResultSwitch = SuiteTrue;
    added.Brackets[1].Fixed = SuiteTrue;
    added.Brackets[2].Fixed = SuiteTrue;
    added.Material = material;
    double position = i == m + 1 ? myValues[0] : stiffeners[static_cast<std::size_t>(i - 1)].Pos + spacing;
    for (std::size_t j = 1; j < bulkhead->Members.size(); ++j) {
      const PrimaryMemberRecord& member = bulkhead->Members[j];
      if (member.HV == bulkhead->HV && std::abs(member.Pos - position) < 0.001)
        position += spacing;
    }
    added.Pos = static_cast<float>(position);
  }
  BhaMethod::SortStiffeners(stiffeners);
  accept();
  BhaProgramControls::RefreshAll();
}
