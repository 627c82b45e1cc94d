// The ratio window: which ratio colours the section, the enabling of the
// criteria by the last run, the three mode flags the ratio drawing reads,
// the strake stepping of the detailed view and the colour legend.
#include "FM_Ratio.h"

#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Mkespul.h"
#include "NamedControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {
// Names control i of an array "name_i" and hands the pointer back, so a control is made, named and
// stored in one expression: "OP_Ratio" with 3 gives "OP_Ratio_3".
template <class Widget> Widget* ratioIndexed(Widget* widget, const char* name, int i)
{
  widget->setObjectName(QString::fromLatin1("%1_%2").arg(QLatin1String(name)).arg(i));
  return widget;
}

// Run kinds from 2 up count as reassessment here. The answer changes both the texts and the
// enabling of list position 2.
bool isReassessmentRun()
{
  return Kespul::state().Engine.Run.Options.RunKind > 1;
}

// Whether the last run computed what criterion `option` of the list
// position needs; the buckling checks need a ship of 65 m, the ultimate
// strength of stiffeners one of 150 m.
bool ratioCriterionEnabled(int position, int option, bool reassessment)
{
  const KespRule::RunOptions& run = Kespul::state().Engine.Run.Options;
  const auto F = [&run](int k) { return Kespul::runFlag(run, k); };
  const float L = Kespul::state().Bsd.Sd[1];
  switch (position) {
  case 0:
    // Flag 2 gates the whole position. With flags 2 and 15 but not 14, options 0, 1, 3 and 4 are
    // enabled and option 2 is not.
    return F(2) && (option <= 1 || (option == 2 && F(14)) || ((option == 3 || option == 4) && F(15)));
  case 1:
    // The limit is inclusive: at 64.9 m options 3 and 4 are off, at 65 m they are on.
    return F(4) && (option <= 2 || ((option == 3 || option == 4) && L >= 65.0f));
  case 2:
    if (reassessment)
      return (F(4) && option <= 3) || (F(6) && option == 0);
    // Options 6 and 7 hang on flag 6, the others on flag 4. With flag 4 and a ship of 120 m,
    // option 3 is enabled and option 4 is not.
    return (F(4) && (option <= 2 || option == 5 || (option == 3 && L >= 65.0f) || (option == 4 && L >= 150.0f))) ||
           (F(6) && (option == 6 || option == 7));
  case 3:
    return F(5) && option <= 3;
  default:
    return false;
  }
}

// The colour value holds red in its lowest byte, while a style sheet wants red first, so the bytes
// are written from the low end up: 0x0000FF becomes "#ff0000".
QString ratioBandStyle(std::uint32_t bgr)
{
  // Seven characters and the terminator; each masked byte prints as exactly two digits, so the
  // text always fits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(bgr & 0xFF), static_cast<unsigned>((bgr >> 8) & 0xFF),
                static_cast<unsigned>((bgr >> 16) & 0xFF));
  return QStringLiteral("background-color: %1; border: 1px solid black;").arg(QLatin1String(text));
}

// The strake number counted over all panels of the section.
int ratioAbsoluteStrake(const SectionRecord& section, int panel, int strake)
{
  // Panels count from 1, so slot 0 is left out of the sum. With 5 and 3 strakes in panels 1 and 2,
  // strake 2 of panel 3 is number 5 + 3 + 2 = 10.
  int number = strake;
  for (int p = 1; p < panel && static_cast<std::size_t>(p) < section.Panels.size(); ++p)
    number += section.Panels[static_cast<std::size_t>(p)].NStrake;
  return number;
}

// Gives 0 for a panel number outside the section or the stored records; stepStrake() reads 0 as a
// panel to pass over.
int ratioStrakeCount(const SectionRecord& section, int panel)
{
  if (panel < 1 || panel > section.NPanels || static_cast<std::size_t>(panel) >= section.Panels.size())
    return 0;
  return section.Panels[static_cast<std::size_t>(panel)].NStrake;
}
} // namespace

FM_Ratio::FM_Ratio(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Ratio");
  setWindowTitle(tr("Ratio"));
  // The controls must exist before the size hint can measure them and before groupChanged() fills
  // their texts.
  buildControls();
  setAutoFillBackground(true); // docked over the drawing
  // Wide enough for the longest criterion.
  resize(sizeHint());
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  MHyperShared::PositionForm(*this, true);
  // Setting the index from code does not emit activated, so groupChanged() is called by hand to
  // give the option buttons their first texts.
  CB_Ratio->setCurrentIndex(0);
  groupChanged();
}

FM_Ratio::~FM_Ratio() = default;

void FM_Ratio::buildControls()
{
  auto* layout = new QVBoxLayout(this);
  Frame3 = named(new QGroupBox(tr("Ratio"), this), "Frame3");
  auto* frame = new QVBoxLayout(Frame3);
  CB_Ratio = named(new QComboBox(Frame3), "CB_Ratio");
  const char* groups[] = {"Hull girder strength", "Local strength - Strakes", "Local strength - Stiffeners",
                          "Local strength - Transv. stiff."};
  // The group number travels as item data. The handlers take the criterion texts by this number
  // and the enabling by the list position; both run from 0 to 3 here.
  for (int i = 0; i < 4; ++i)
    CB_Ratio->addItem(QString::fromLatin1(groups[i]), i);
  frame->addWidget(CB_Ratio);
  for (int i = 0; i < 8; ++i) {
    OP_Ratio[static_cast<std::size_t>(i)] = ratioIndexed(new QRadioButton(Frame3), "OP_Ratio", i);
    frame->addWidget(OP_Ratio[static_cast<std::size_t>(i)]);
    // The clicked signal is not emitted by setChecked(), so code can move the check without
    // running the handler. Buttons of one parent exclude each other, which keeps these apart from
    // the two in PAN_Epp.
    connect(OP_Ratio[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { criterionChanged(i); });
  }
  layout->addWidget(Frame3);
  connect(CB_Ratio, QOverload<int>::of(&QComboBox::activated), this, [this] { groupChanged(); });

  PAN_Epp = named(new QGroupBox(tr("View"), this), "PAN_Epp");
  auto* epp = new QGridLayout(PAN_Epp);
  OP_Epp[0] = ratioIndexed(new QRadioButton(tr("Standard"), PAN_Epp), "OP_Epp", 0);
  OP_Epp[1] = ratioIndexed(new QRadioButton(tr("Detailed"), PAN_Epp), "OP_Epp", 1);
  OP_Epp[1]->setToolTip(tr("Elementary Plate Panel"));
  OP_Epp[0]->setChecked(true);
  BT_Strake[0] = ratioIndexed(new QPushButton(QStringLiteral("<"), PAN_Epp), "BT_Strake", 0);
  BT_Strake[1] = ratioIndexed(new QPushButton(QStringLiteral(">"), PAN_Epp), "BT_Strake", 1);
  LB_Strake = named(new QLabel(PAN_Epp), "LB_Strake");
  epp->addWidget(OP_Epp[0], 0, 0, 1, 2);
  epp->addWidget(OP_Epp[1], 1, 0, 1, 2);
  epp->addWidget(BT_Strake[0], 2, 0);
  epp->addWidget(BT_Strake[1], 2, 1);
  epp->addWidget(LB_Strake, 3, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    connect(OP_Epp[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { viewChanged(i); });
    connect(BT_Strake[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { stepStrake(i); });
    // The stepping buttons wait for viewChanged(1), since Standard is the view checked at the
    // start.
    BT_Strake[static_cast<std::size_t>(i)]->setEnabled(false);
  }
  PAN_Epp->setVisible(false);
  layout->addWidget(PAN_Epp);

  // The legend: the highest band at the top, each box between its bounds.
  PAN_Ratio = named(new QWidget(this), "PAN_Ratio");
  auto* legend = new QGridLayout(PAN_Ratio);
  legend->setVerticalSpacing(0);
  const RatioWindow& choice = Kespul::state().RatioChoice;
  // There is one caption more than bands, because the captions are the bounds. Captions take even
  // grid rows from the top down: with 8 bands, caption 8 is in row 0 and caption 0 in row 16.
  for (int b = 0; b <= RatioWindow::Bands; ++b) {
    LB_Ratio[static_cast<std::size_t>(b)] =
        ratioIndexed(new QLabel(QString::fromStdString(choice.BandCaptions[static_cast<std::size_t>(b)]), PAN_Ratio), "LB_Ratio", b);
    legend->addWidget(LB_Ratio[static_cast<std::size_t>(b)], 2 * (RatioWindow::Bands - b), 1);
  }
  for (int b = 0; b < RatioWindow::Bands; ++b) {
    QLabel* box = ratioIndexed(new QLabel(PAN_Ratio), "SH_Ratio", b);
    box->setFixedSize(24, 16);
    box->setStyleSheet(ratioBandStyle(choice.BandColours[static_cast<std::size_t>(b)]));
    SH_Ratio[static_cast<std::size_t>(b)] = box;
    // The odd row between two captions: with 8 bands, box 7 is in row 1, between captions 8 (row
    // 0) and 7 (row 2).
    legend->addWidget(box, 2 * (RatioWindow::Bands - b) - 1, 0);
  }
  // Below the bands, apart from them: the colour of a ratio the run did
  // not compute.
  legend->setRowMinimumHeight(2 * RatioWindow::Bands + 1, 8);
  SH_NotComputed = named(new QLabel(PAN_Ratio), "SH_NotComputed");
  SH_NotComputed->setFixedSize(24, 16);
  SH_NotComputed->setStyleSheet(ratioBandStyle(GetRatio::NotComputedColour));
  legend->addWidget(SH_NotComputed, 2 * RatioWindow::Bands + 2, 0);
  LB_NotComputed = named(new QLabel(QString::fromLatin1(GetRatio::NotComputedText), PAN_Ratio), "LB_NotComputed");
  legend->addWidget(LB_NotComputed, 2 * RatioWindow::Bands + 2, 1);
  layout->addWidget(PAN_Ratio);
  layout->addStretch();
}

// An empty text means that the group has no such option, and groupChanged() hides its button.
// Group 2, option 5 is "Thickness Mini", but empty in a reassessment run. Each table has eight
// entries, so one range check on the option serves them all.
std::string FM_Ratio::EasyRatioString(int group, int option, bool reassessment)
{
  static const char* const hullGirder[] = {"All", "Sigma", "Tau", "Sigma (Torque)", "Tau (Torque)", "", "", ""};
  static const char* const strakes[] = {"All", "Thickness Load", "Thickness Mini", "Buckling - Normal stress", "Buckling - Shear stress",
                                        "", "", ""};
  static const char* const stiffeners[] = {"All", "Net modulus", "Net shear area", "Buckling - Normal stress", "Ultimate strength",
                                           "Thickness Mini", "Fatigue", "Fatigue Life"};
  static const char* const reassessed[] = {"All", "Modulus", "Web thickness", "Flange thickness", "", "", "", ""};
  static const char* const transverse[] = {"All", "Net modulus", "Net shear area", "Thickness Mini", "", "", "", ""};
  static const char* const corrosion[] = {"Corrosion addition", "", "", "", "", "", "", ""};
  if (option < 0 || option > 7)
    return {};
  switch (group) {
  case 0: return hullGirder[option];
  case 1: return strakes[option];
  case 2: return reassessment ? reassessed[option] : stiffeners[option];
  case 3: return transverse[option];
  case 4: return corrosion[option];
  default: return {};
  }
}

void FM_Ratio::writeChoice()
{
  RatioWindow& choice = Kespul::state().RatioChoice;
  choice.Family = CB_Ratio->currentIndex();
  choice.FamilyText = CB_Ratio->currentText().toStdString();
  choice.Options.assign(OP_Ratio.size(), false);
  for (std::size_t i = 0; i < OP_Ratio.size(); ++i)
    choice.Options[i] = OP_Ratio[i]->isChecked();
  choice.FirstOptionEnabled = OP_Ratio[0]->isEnabled();
  // isHidden() tells the panel's own state. isVisible() would also be false while the whole window
  // is not shown, and the choice would then change with the window.
  choice.DetailedVisible = !PAN_Epp->isHidden();
  // Detailed can stay checked while PAN_Epp is hidden; DetailedVisible, written beside it, tells
  // the two cases apart.
  choice.DetailedChosen = OP_Epp[1]->isChecked();
}

void FM_Ratio::AffectBools()
{
  Kespul::State& s = Kespul::state();
  const int group = CB_Ratio->currentData().toInt();
  s.RatioTransverseMode = group == 3;
  // The transverse group rules out the detailed view, so the two panel corrections below cannot
  // both apply in one call.
  s.Ratio.Detailed = !s.RatioTransverseMode && OP_Epp[1]->isChecked();
  s.RatioFatigueLifeMode = group == 2 && OP_Ratio[7]->isChecked();
  if (s.RatioTransverseMode)
    s.Section.CurPanel = 0;
  // The detailed view steps through the strakes of a current panel, so panel 0, as the transverse
  // group leaves it, becomes 1. A section without panels keeps 0.
  if (s.Section.CurPanel == 0 && s.Ratio.Detailed && s.Section.NPanels >= 1)
    s.Section.CurPanel = 1;
  // The ratio view keeps the picture's plate-panel and transverse-span
  // switches as it finds them: without these the detailed view and the
  // transverse group would colour elements that are not drawn.
  s.View.ShowStrakeResults = s.Ratio.Detailed ? SuiteTrue : SuiteFalse;
  s.View.ShowTransverseResults = s.RatioTransverseMode ? SuiteTrue : SuiteFalse;
  writeChoice();
}

void FM_Ratio::RefreshLBStrake()
{
  const Kespul::State& s = Kespul::state();
  const PanelRecord* panel = Kespul::currentPanel();
  // A strake number of 0 or one past the panel's count clears the label, so no number is shown for
  // a strake that does not exist.
  if (s.Ratio.Detailed && panel != nullptr && panel->CurStrake >= 1 && panel->CurStrake <= panel->NStrake)
    LB_Strake->setText(QStringLiteral("Strake %1").arg(ratioAbsoluteStrake(s.Section, s.Section.CurPanel, panel->CurStrake)));
  else
    LB_Strake->clear();
}

void FM_Ratio::groupChanged()
{
  if (Kespul::busy())
    return;
  // These flags still come from the option checked before; criterionChanged(0) sets them again
  // once option 0 has the check.
  AffectBools();
  const int group = CB_Ratio->currentData().toInt();
  const int position = CB_Ratio->currentIndex();
  const bool reassessment = isReassessmentRun();
  for (int i = 0; i < 8; ++i) {
    QRadioButton* option = OP_Ratio[static_cast<std::size_t>(i)];
    const std::string text = EasyRatioString(group, i, reassessment);
    option->setVisible(!text.empty());
    option->setText(QString::fromStdString(text));
    option->setEnabled(ratioCriterionEnabled(position, i, reassessment));
  }
  // Option 0 gets the check even when it is disabled; writeChoice() passes that on as
  // FirstOptionEnabled.
  OP_Ratio[0]->setChecked(true);
  criterionChanged(0);
  Mkespul::RefreshViews();
}

void FM_Ratio::criterionChanged(int option)
{
  if (Kespul::busy())
    return;
  // Option 0 of the strakes, "All", offers no detailed view. The visibility must be set before
  // AffectBools(), which records it in the shared choice.
  PAN_Epp->setVisible(option > 0 && CB_Ratio->currentIndex() == 1);
  AffectBools();
  Mkespul::RefreshViews();
}

void FM_Ratio::viewChanged(int option)
{
  if (Kespul::busy())
    return;
  BT_Strake[0]->setEnabled(option == 1);
  BT_Strake[1]->setEnabled(option == 1);
  // This comes before the label, which reads the Detailed flag and the current panel that
  // AffectBools() may change.
  AffectBools();
  RefreshLBStrake();
  Mkespul::RefreshViews();
}

// Direction 0 steps back, any other value forward, and both wrap round the section. With 4, 0 and
// 2 strakes in panels 1 to 3, a step forward from strake 4 of panel 1 lands on strake 1 of panel
// 3, and two more on strake 1 of panel 1.
void FM_Ratio::stepStrake(int direction)
{
  SectionRecord& section = Kespul::state().Section;
  // Slot 0 of Panels is not a panel, so the highest usable number is the size less one. An empty
  // vector gives -1 and the search below finds nothing.
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  bool any = false;
  // Both search loops below end on a panel with strakes; with none in the section they would run
  // for ever.
  for (int p = 1; p <= panels; ++p)
    any = any || ratioStrakeCount(section, p) > 0;
  if (!any)
    return;
  int panel = section.CurPanel;
  int strake = (panel >= 1 && panel <= panels) ? section.Panels[static_cast<std::size_t>(panel)].CurStrake : 0;
  if (direction == 0) {
    if (strake >= 2 && panel >= 1 && panel <= panels) {
      --strake;
    } else {
      // Back to the last strake of the previous panel that has strakes.
      do {
        // A current panel of 0, 1 or one past the end continues at the last panel.
        panel = (panel < 2 || panel > panels) ? panels : panel - 1;
      } while (ratioStrakeCount(section, panel) == 0);
      strake = ratioStrakeCount(section, panel);
    }
  } else {
    if (panel >= 1 && panel <= panels && strake < ratioStrakeCount(section, panel)) {
      ++strake;
    } else {
      do {
        panel = (panel >= panels || panel < 1) ? 1 : panel + 1;
      } while (ratioStrakeCount(section, panel) == 0);
      strake = 1;
    }
  }
  // Panel and strake are stored before the label is refreshed, because RefreshLBStrake() takes
  // them from the program state.
  section.CurPanel = static_cast<std::int16_t>(panel);
  section.Panels[static_cast<std::size_t>(panel)].CurStrake = static_cast<std::int16_t>(strake);
  RefreshLBStrake();
  Mkespul::RefreshViews();
}
