// The global strength window's pages filled from the engine's run record:
// the values, their formats, the marks of the ratios and the pages and rows
// the run did not compute hidden.
#include "FM_Glo.h"

#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "CStresses.h"
#include "KespulState.h"
#include "Mkespul.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "ResultLabels.h"
#include "Vbrt.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QTabWidget>

namespace {
constexpr const char* GloWhole = "# ### ### ##0.";
constexpr const char* GloThreeDecimals = "###0.000";
constexpr const char* GloFiveDecimals = "#0.00000";
// Windows system colours: the inactive window border, selected text.
constexpr std::uint32_t GloInactiveBorder = 0x8000000B;
constexpr std::uint32_t GloHighlight = 0x8000000D;
// An ultimate moment the last run did not find.
const QString GloNotComputed = QStringLiteral("N.C.");

// Values are Singles and are formatted as Singles (seven significant
// digits), so that 154.178 reads "154.17800", not its double expansion.
// A value that rounds to zero reads without a sign ("0.", not "-0.").
QString gloText(float value, const char* pattern)
{
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::unsignedZero(Vbrt::format(value, pattern)));
}

// A whole number of kN.m, already rounded, with the window's grouping.
QString gloMoment(double value)
{
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::unsignedZero(Vbrt::format(value, GloWhole)));
}

QString gloPercent(float ratio)
{
  return gloText(ratio * 100.0f, "#0.00");
}

// A Single as the runtime writes it without a format: a blank before a
// value that is not negative.
QString gloPlain(float value)
{
  const NearestRounding nearest;
  std::string text = Vbrt::printForm(value);
  if (!text.empty() && text.back() == ' ')
    text.pop_back();
  return QString::fromStdString(text);
}

// A value box as it is before any mark: enabled, window text on its
// ordinary background.
void gloClearMarks(QLabel* box)
{
  if (!box)
    return;
  box->setEnabled(true);
  box->setAutoFillBackground(false);
  box->setPalette(QPalette());
  Outils::SetRedIf(*box, false);
}

void gloShowRow(std::initializer_list<QLabel*> boxes, bool show)
{
  for (QLabel* box : boxes)
    if (box)
      box->setVisible(show);
}
} // namespace

void FM_Glo::Form_Load()
{
  const Kespul::State& s = Kespul::state();
  const KespRule::RunOptions& options = s.Engine.Run.Options;

  TAB_Glo->setTabVisible(PageTorque, false);
  TAB_Glo->setTabVisible(PageUltimate, false);
  TAB_Glo->setCurrentIndex(PageModuli);

  if (Kespul::runFlag(options, 15)) {
    TAB_Glo->setTabVisible(PageTorque, true);
    fillTorque();
  }
  fillModuli();
  fillLoads();
  fillNetGross();
  if (Kespul::runFlag(options, 3)) {
    TAB_Glo->setTabVisible(PageUltimate, true);
    fillUltimate();
  }
  // Centred at the size its pages give it.
  Outils::CenterForm(*this);
}

void FM_Glo::fillTorque()
{
  Kespul::State& s = Kespul::state();
  KespRule::RuleRunResults& run = s.Engine.Run;
  // The stored torsion results hold up to fifty stations along the ship;
  // the page shows the one nearest the section.
  Mkespul::SetDaririvResultsAt(run.Daririv, run.Global, s.Section.Main.SectX);
  const KespRule::HullGirderCheck& check = run.Global.Check;
  namespace CStresses = KespRule::CStresses;
  constexpr std::size_t HorizontalShearKind = 2;
  for (int c = 1; c <= 3; ++c) {
    const std::size_t column = std::size_t(c - 1);
    const float saintVenant = CStresses::SaintVenantTorque(check, c);
    const float warping = CStresses::WarpingTorque(check, c);
    myTorque[0][column]->setText(gloText(check.DaririvValues[HorizontalShearKind][std::size_t(c)], GloWhole));
    myTorque[1][column]->setText(gloText(saintVenant, GloWhole));
    myTorque[2][column]->setText(gloText(warping, GloWhole));
    myTorque[3][column]->setText(gloText(warping + saintVenant, GloWhole));
    myTorque[4][column]->setText(gloText(CStresses::Bimoment(check, c), GloWhole));
  }
}

void FM_Glo::fillModuli()
{
  const Kespul::State& s = Kespul::state();
  const KespRule::GlobalResults& global = s.Engine.Run.Global;
  const KespRule::HullGirderCheck& check = global.Check;
  const KespRule::HullGirderResults& gross = global.GrossProperties;
  struct Row
  {
    float rule, ratio, actual, height;
  };
  const Row rows[] = {{check.ReqModulusDeck, check.RatioDeck, gross.ModulusDeck, gross.DeckHeight},
                      {check.ReqModulusBottom, check.RatioBottom, gross.ModulusBottom, gross.BottomHeight},
                      {check.ReqModulusTop, check.RatioTop, gross.ModulusTop, gross.TopHeight},
                      {check.ReqInertia, check.RatioInertia, gross.InertiaY, 0.0f}};
  // The inertia requirement holds only at midship.
  const bool midship = CRuleKernel::IsMidshipSection(s.Section.Main.SectX, s.Bsd);
  for (std::size_t r = 0; r < myModuli.size(); ++r) {
    gloClearMarks(myModuli[r][1]);
    myModuli[r][0]->setText(gloText(rows[r].rule, GloFiveDecimals));
    myModuli[r][1]->setText(gloText(rows[r].actual, GloFiveDecimals));
    if (myModuli[r][2])
      myModuli[r][2]->setText(gloText(rows[r].height, GloThreeDecimals));
    Outils::SetRedIf(*myModuli[r][1], rows[r].ratio > 1.0f && (r != 3 || midship));
  }
  myTopTitle->setVisible(check.ThirdFibre);
  gloShowRow({myModuli[2][0], myModuli[2][1], myModuli[2][2]}, check.ThirdFibre);
}

void FM_Glo::fillLoads()
{
  const Kespul::State& s = Kespul::state();
  const ::HullGirderResults& loads = s.Engine.Run.Global.Loads;
  const float values[5][2] = {{loads.DesignSwbm[1], loads.DesignSwbm[2]},
                              {loads.WaveUsed[1], loads.WaveUsed[2]},
                              {loads.HorizontalUsed, 0.0f},
                              {0.0f, 0.0f},
                              {loads.WaveShearSection[1], loads.WaveShearSection[2]}};
  for (std::size_t r = 0; r < myLoads.size(); ++r)
    for (std::size_t c = 0; c < 2; ++c)
      if (myLoads[r][c]) {
        gloClearMarks(myLoads[r][c]);
        myLoads[r][c]->setText(gloText(values[r][c], GloWhole));
      }

  // The design still water shear force stands in the column of its sign;
  // the other box is shaded and disabled.
  const float designShear = s.Section.Main.ShearStrength[1];
  const std::size_t used = designShear >= 0.0f ? 0 : 1;
  QLabel* unused = myLoads[3][1 - used];
  myLoads[3][used]->setText(gloText(designShear, GloWhole));
  unused->setText(QString());
  unused->setEnabled(false);
  Outils::SetBackColor(*unused, GloInactiveBorder);
}

void FM_Glo::fillNetGross()
{
  const Kespul::State& s = Kespul::state();
  const KespRule::RuleRunResults& run = s.Engine.Run;
  const KespRule::GlobalResults& global = run.Global;
  const KespRule::HullGirderCheck& check = global.Check;
  const bool reassessment = run.Options.RunKind == 2 || run.Options.RunKind == 3;
  float reference[3] = {0.0f, 0.0f, 0.0f};
  if (run.Options.RunKind == 1) {
    reference[0] = global.GrossProperties.ModulusDeck;
    reference[1] = global.GrossProperties.ModulusBottom;
    reference[2] = global.GrossProperties.ModulusTop;
  } else if (reassessment) {
    // The as-built section's moduli at deck, bottom and top.
    reference[0] = check.AsBuiltModuli[0];
    reference[1] = check.AsBuiltModuli[2];
    reference[2] = check.AsBuiltModuli[4];
  }
  const float net[3] = {global.NetProperties.ModulusDeck, global.NetProperties.ModulusBottom, global.NetProperties.ModulusTop};
  const float ratios[3] = {check.ReductionDeck, check.ReductionBottom, check.ReductionTop};
  // Moduli of a net section the run did not work out would read 0 and a
  // ratio of 0 % beside them.
  const std::string netCause = KespRule::CManagerGlo::NetModuliNotComputed(run);
  const std::string referenceCause = reassessment                    ? netCause
                                     : run.Options.GrossGeometryDone ? std::string()
                                                                     : KespRule::CManagerGlo::GeometricPropertiesNotComputed(global.GrossProperties);
  for (std::size_t r = 0; r < myNetGross.size(); ++r) {
    for (QLabel* box : myNetGross[r])
      gloClearMarks(box);
    ResultLabels::ShowFigure(myNetGross[r][0], gloPlain(reference[r]), referenceCause);
    ResultLabels::ShowFigure(myNetGross[r][1], gloPlain(net[r]), netCause);
    ResultLabels::ShowFigure(myNetGross[r][2], gloPercent(ratios[r]), netCause);
    Outils::SetBlueIf(*myNetGross[r][2], netCause.empty() && ratios[r] < 0.9f);
  }
  myNetGrossTopTitle->setVisible(check.ThirdFibre);
  gloShowRow({myNetGross[2][0], myNetGross[2][1], myNetGross[2][2]}, check.ThirdFibre);

  myNetGrossColumns[0]->setText(reassessment ? QStringLiteral("As built") : QStringLiteral("Actual Gross"));
  myNetGrossColumns[1]->setText(reassessment ? QStringLiteral("Corroded") : QStringLiteral("Actual Net"));
  TAB_Glo->setTabText(PageNetGross, reassessment ? QStringLiteral("Corroded/As built moduli") : QStringLiteral(" Net/Gross Moduli"));
}

void FM_Glo::fillUltimate()
{
  const Kespul::State& s = Kespul::state();
  const KespRule::RuleRunResults& run = s.Engine.Run;
  const KespRule::HullGirderCheck& check = run.Global.Check;

  myScantlingLine->setVisible(run.Options.RunKind == 1);
  myScantlingLine->setText(s.Engine.UltOptions.NetScantling != 0 ? QStringLiteral("Calculated with net scantling")
                                                                 : QStringLiteral("Calculated with gross scantling"));

  // Moments in whole kN.m by the rule the report and the test driver follow.
  const auto moment = [](float value) { return gloMoment(KespRule::CManagerGlo::UltMomentFigure(value)); };
  QStringList noMaximum;
  for (std::size_t r = 0; r < 2; ++r) {
    const std::size_t i = r + 1;
    for (QLabel* box : myUltimate[r])
      gloClearMarks(box);
    // A moment the run did not find has no capacity and no ratio: "N.C."
    // rather than a ratio of 0 that would read as a pass. A moment still
    // growing at the end of the curvature range is said to be so, with the
    // largest value it reached.
    const bool found = check.UltFound[i];
    const bool growing = check.UltOutcome[i] == KespRule::UltNoMaximum;
    if (growing)
      noMaximum << QStringLiteral("%1: %2; largest moment reached %3 kN.m")
                       .arg(r == 0 ? QStringLiteral("Hogging") : QStringLiteral("Sagging"), QLatin1String(KespRule::UltNoMaximumText),
                            moment(check.UltLargest[i]));
    // The capacity the run found, as a magnitude, as the report and the
    // test driver show it.
    myUltimate[r][0]->setText(found ? moment(check.UltMoment[i]) : growing ? QStringLiteral("no maximum") : GloNotComputed);
    myUltimate[r][1]->setText(found ? moment(check.UltDesignMoment[i]) : GloNotComputed);
    myUltimate[r][2]->setText(moment(run.Global.Loads.Factored[i]));
    myUltimate[r][3]->setText(found ? gloPercent(check.UltRatio[i]) : GloNotComputed);
    Outils::SetRedIf(*myUltimate[r][3], found && check.UltRatio[i] > 1.0f);
  }
  // Each side without a moment says why, a moment found by a run that
  // stopped after its maximum says where it stopped, and a run whose
  // curvature range was extended says how far.
  for (std::size_t i = 1; i <= 2; ++i) {
    const QString side = i == 1 ? QStringLiteral("Hogging") : QStringLiteral("Sagging");
    if (!check.UltCause[i].empty())
      noMaximum << QStringLiteral("%1: %2%3").arg(side, check.UltFound[i] ? QString() : QStringLiteral("not computed: "),
                                                  QString::fromStdString(check.UltCause[i]));
    if (!check.UltRange[i].empty())
      noMaximum << QStringLiteral("%1: %2").arg(side, QString::fromStdString(check.UltRange[i]));
  }
  myNoMaximum->setText(noMaximum.join(QLatin1Char('\n')));
  myNoMaximum->setVisible(!noMaximum.isEmpty());

  // Below 150 m the capacity is shown for information only.
  const bool notRequired = s.Bsd.Sd[1] < 150.0f;
  myNotRequired->setVisible(notRequired);
  if (notRequired)
    for (auto& row : myUltimate)
      for (std::size_t c = 1; c < 4; ++c)
        Outils::SetForeColor(*row[c], GloHighlight);
}
