/*
 * Shows the colour legend of the current check as a column of swatches and labels. RefreshControls
 * picks the check function by state.CurrentCheck and runs it on the arrangement and myView;
 * RefreshCheckControls then shows the title and whatever myView.Legend holds. The second can be
 * called alone when the legend is already filled, which is the way to use the panel without a
 * host.
 */
#include "FM_Mat.h"

#include "BhaHost.h"
#include "DLL_GrKesp.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
enum : int { LabelSeparatorText = 297 };

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255. Bits
// above the third byte are ignored.
QColor swatchColour(std::uint32_t colour)
{
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
}
} // namespace

// The view options are held by reference and must outlive the panel. The host may be null;
// RefreshControls then does nothing.
FM_Mat::FM_Mat(ViewOptions& view, BhaHost* host, QWidget* parent) : QWidget(parent), myView(view), myHost(host)
{
  setObjectName("FM_Mat");
  SS_Title = named(new QLabel, "SS_Title");
  SS_Title->setFrameShape(QFrame::Panel);
  SS_Title->setFrameShadow(QFrame::Sunken);
  SS_Title->setAlignment(Qt::AlignCenter);
  auto* places = new QGridLayout;
  for (int p = 0; p < Places; ++p) {
    const std::string index = std::to_string(p);
    QLabel* swatch = named(new QLabel, ("SH_Mat_" + index).c_str());
    swatch->setFixedSize(24, 16);
    swatch->setFrameShape(QFrame::Box);
    // Without this the label would not paint the Window colour that RefreshCheckControls puts in
    // its palette.
    swatch->setAutoFillBackground(true);
    QLabel* label = named(new QLabel, ("LB_Mat_" + index).c_str());
    SH_Mat[static_cast<std::size_t>(p)] = swatch;
    LB_Mat[static_cast<std::size_t>(p)] = label;
    places->addWidget(swatch, p, 0);
    places->addWidget(label, p, 1);
    swatch->hide();
    label->hide();
  }
  places->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SS_Title);
  layout->addLayout(places);
  layout->addStretch();
  if (parent)
    MHyperShared::PositionForm(*this, false);
}

// The numbers must match the switch in RefreshControls. Others give an empty title.
QString FM_Mat::CheckTitle(int check)
{
  switch (check) {
  case 0: return QStringLiteral("Check Ordinary stiffeners");
  case 5: return QStringLiteral("Check Material");
  case 6: return QStringLiteral("Check Thickness");
  case 8: return QStringLiteral("Check span reduction");
  case 9: return QStringLiteral("Check bracket scantling");
  case 10: return QStringLiteral("Check bracket length");
  case 11: return QStringLiteral("Check type connection");
  default: return QString();
  }
}

void FM_Mat::RefreshControls()
{
  if (!myHost || !myHost->state.bha)
    return;
  BhaRecord& bha = *myHost->state.bha;
  // Set before the check runs, and in the shared record, so the change remains after the refresh.
  bha.CurBulkhead = 0;
  const BhaChecks& checks = myHost->checks;
  const BhaCheck* check = nullptr;
  switch (myHost->state.CurrentCheck) {
  case 0: check = &checks.CheckOrdinaryStiffeners; break;
  case 5: check = &checks.CheckMaterial; break;
  case 6: check = &checks.CheckThickness; break;
  case 8: check = &checks.CheckSpanReduction; break;
  case 9: check = &checks.CheckBracketScantling; break;
  case 10: check = &checks.CheckBracketLength; break;
  case 11: check = &checks.CheckTypeConnection; break;
  default: break;
  }
  // Two tests: the pointer is null for a number not in the switch, and the function itself may be
  // unset. In both cases the legend is shown as it stands.
  if (check && *check)
    (*check)(bha, myView);
  RefreshCheckControls(CheckTitle(myHost->state.CurrentCheck));
}

void FM_Mat::RefreshCheckControls(const QString& title)
{
  SS_Title->setText(title);
  const std::vector<LegendEntry>& legend = myView.Legend;
  if (legend.empty()) {
    for (int p = 0; p < Places; ++p) {
      SH_Mat[static_cast<std::size_t>(p)]->hide();
      LB_Mat[static_cast<std::size_t>(p)]->hide();
    }
    return;
  }
  // Needed because the loop below appends to a label that already has text; old captions would
  // otherwise pile up at each refresh.
  for (QLabel* label : LB_Mat)
    label->clear();
  const QString separator = QString::fromStdString(DLL_GrKesp::GetResString(LabelSeparatorText));
  // After the last place the entries go on from place 1: place 0 is used once.
  std::size_t p = 0;
  for (const LegendEntry& entry : legend) {
    QLabel* swatch = SH_Mat[p];
    QLabel* label = LB_Mat[p];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, swatchColour(entry.Color));
    swatch->setPalette(palette);
    const QString text = QString::fromStdString(entry.Text);
    // A place used twice joins its texts with the separator, while its swatch takes the colour of
    // the later entry.
    label->setText(label->text().isEmpty() ? text : label->text() + separator + text);
    swatch->show();
    label->show();
    // If Places were 4, six entries would go to places 0, 1, 2, 3, 1, 2.
    p = p + 1 >= static_cast<std::size_t>(Places) ? 1 : p + 1;
  }
  // Hides the places left over from a longer legend. With as many entries as places or more, the
  // loop does not run.
  for (std::size_t q = legend.size(); q < static_cast<std::size_t>(Places); ++q) {
    SH_Mat[q]->hide();
    LB_Mat[q]->hide();
  }
}
