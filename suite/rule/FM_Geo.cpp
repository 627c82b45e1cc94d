// The geometric properties window: the whole-section and the modelled-part
// values of the last run on gross or net scantlings, read-only.
#include "FM_Geo.h"

#include "CRuleKernel.h"
#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Mkespul.h"
#include "NearestRounding.h"
#include "ResultLabels.h"
#include "ZqInput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {
struct GeoLine
{
  const char* caption;
  float KespRule::HullGirderResults::*value;
  const char* unit;
  const char* format;
};

// The whole section; the top modulus (box 7) has its own caption.
const GeoLine GeoFullLines[] = {
    {"Gross area of cross-section", &KespRule::HullGirderResults::GrossArea, "m²", "0.00000"},
    {"Effective area of cross-section", &KespRule::HullGirderResults::EffectiveArea, "m²", "0.00000"},
    {"Moment of inertia / GY axis", &KespRule::HullGirderResults::InertiaY, "m⁴", "0.0000"},
    {"Moment of inertia / GZ axis", &KespRule::HullGirderResults::InertiaZ, "m⁴", "0.0000"},
    {"Neutral axis (above base line)", &KespRule::HullGirderResults::NeutralAxis, "m", "0.000"},
    {"Section modulus at deck (Wp)", &KespRule::HullGirderResults::ModulusDeck, "m³", "0.0000"},
    {"Section modulus at bottom (Wf)", &KespRule::HullGirderResults::ModulusBottom, "m³", "0.0000"},
    {"Section modulus at Zvt", &KespRule::HullGirderResults::ModulusTop, "m³", "0.0000"},
};

// The modelled part of the section.
const GeoLine GeoHalfLines[] = {
    {"Gross area of cross-section", &KespRule::HullGirderResults::PartGrossArea, "m²", "0.00000"},
    {"Effective area of cross-section", &KespRule::HullGirderResults::PartEffectiveArea, "m²", "0.00000"},
    {"Moment of inertia / GY axis", &KespRule::HullGirderResults::PartInertiaY, "m⁴", "0.0000"},
    {"Moment of inertia / GZ axis", &KespRule::HullGirderResults::PartInertiaZ, "m⁴", "0.0000"},
    {"Product of inertia", &KespRule::HullGirderResults::PartProductOfInertia, "m⁴", "0.0000"},
    {"Center of gravity Yg", &KespRule::HullGirderResults::PartYg, "m", "0.000"},
    {"Center of gravity Zg", &KespRule::HullGirderResults::PartZg, "m", "0.000"},
    {"Angle GY,G1", &KespRule::HullGirderResults::PartPrincipalAngle, "deg", "0.00"},
    {"Moment of inertia / axis 1", &KespRule::HullGirderResults::PartInertia1, "m⁴", "0.0000"},
    {"Moment of inertia / axis 2", &KespRule::HullGirderResults::PartInertia2, "m⁴", "0.0000"},
};

constexpr const char* GeoTopCaption = "Section modulus at Zvt";
constexpr const char* GeoTopCaptionShip = "Section modulus at Top";
constexpr int GeoHalfIndex = 10; // the half section's captions and units from index 10

ZqInput* geoBox(QWidget* page, const GeoLine& line, const char* name, int index)
{
  auto* box = ResultLabels::Indexed(new ZqInput(page), name, index);
  box->setReadOnly(true);
  // A figure shown, never typed: any number.
  box->setRule(NumberRule::anySign());
  // A read-only box can still take the keyboard focus; this keeps it out of the tab order.
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setFormat(line.format);
  box->setFixedWidth(90);
  return box;
}

// The page's lines: caption, box, unit.
template <std::size_t N, std::size_t B>
void geoPage(QWidget* page, const GeoLine (&lines)[N], std::array<ZqInput*, B>& boxes, const char* name, int captionBase,
             std::array<QLabel*, 20>& captions, std::array<QLabel*, 20>& units)
{
  auto* grid = new QGridLayout(page);
  // Stops at the shorter of the table and the box array, so neither is read past its end.
  for (std::size_t i = 0; i < N && i < B; ++i) {
    const int index = static_cast<int>(i);
    const std::size_t label = static_cast<std::size_t>(captionBase) + i;
    captions[label] = ResultLabels::Caption(page, QString::fromUtf8(lines[i].caption), "LB_Libel", captionBase + index);
    boxes[i] = geoBox(page, lines[i], name, index);
    units[label] = ResultLabels::Caption(page, QString::fromUtf8(lines[i].unit), "LB_Unit", captionBase + index);
    grid->addWidget(captions[label], index, 0);
    grid->addWidget(boxes[i], index, 1);
    grid->addWidget(units[label], index, 2);
  }
  // The empty row below the last line takes the spare height, which keeps the lines together at
  // the top.
  grid->setRowStretch(static_cast<int>(N), 1);
}

void geoShow(ZqInput* box, float value)
{
  // Named so that it lives until the function returns and setValue runs within its lifetime; an
  // unnamed temporary would be destroyed before that call.
  const NearestRounding nearest;
  box->setValue(value);
}
} // namespace

FM_Geo::FM_Geo(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("FM_Geo"));
  setWindowTitle(QStringLiteral("Geometric Properties"));
  setAutoFillBackground(true); // docked over the drawing
  // Not a per-panel window: it stands at the top of the client area.
  setProperty("Tag", QStringLiteral("0"));
  buildControls();
  Form_Load();
  // Connected only after the tabs are added and Form_Load has picked one, since both can change
  // the current tab and would otherwise run the handler during construction.
  connect(TAB_Geo, &QTabWidget::currentChanged, this, &FM_Geo::TAB_Geo_Click);
  // The clicked signal answers the user only, not setChecked, so RefreshGeo can move the choice
  // without calling its own handler.
  for (QRadioButton* option : OP_GrossNet)
    connect(option, &QRadioButton::clicked, this, &FM_Geo::OP_GrossNet_Click);
}

FM_Geo::~FM_Geo() = default;

void FM_Geo::buildControls()
{
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Geometric Properties"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  layout->addWidget(Label1);

  auto* options = new QHBoxLayout;
  // Radio buttons with the same parent exclude each other, so checking one unchecks the other;
  // RefreshGeo relies on this when it sets only one.
  OP_GrossNet[0] = ResultLabels::Indexed(new QRadioButton(QStringLiteral("Gross scantling"), this), "OP_GrossNet", 0);
  OP_GrossNet[1] = ResultLabels::Indexed(new QRadioButton(QStringLiteral("Net scantling"), this), "OP_GrossNet", 1);
  OP_GrossNet[0]->setChecked(true);
  options->addWidget(OP_GrossNet[0]);
  options->addWidget(OP_GrossNet[1]);
  options->addStretch(1);
  layout->addLayout(options);

  TAB_Geo = new QTabWidget(this);
  TAB_Geo->setObjectName(QStringLiteral("TAB_Geo"));
  // Created without a parent; addTab below hands both pages to the tab widget, which then owns
  // them.
  PIC_Full = new QWidget;
  PIC_Full->setObjectName(QStringLiteral("PIC_Full"));
  PIC_Half = new QWidget;
  PIC_Half->setObjectName(QStringLiteral("PIC_Half"));
  geoPage(PIC_Full, GeoFullLines, TXT_Gen, "TXT_Gen", 0, LB_Libel, LB_Unit);
  geoPage(PIC_Half, GeoHalfLines, TXT_GenH, "TXT_GenH", GeoHalfIndex, LB_Libel, LB_Unit);
  // The top modulus line has captions of its own.
  LB_Top = LB_Libel[7];
  LB_Top->setObjectName(QStringLiteral("LB_Top"));
  LB_UnitTop = LB_Unit[7];
  LB_UnitTop->setObjectName(QStringLiteral("LB_UnitTop"));
  // Slot 7 is now empty and the label is reached through LB_Top, so code that walks these arrays
  // must allow for a null entry.
  LB_Libel[7] = nullptr;
  LB_Unit[7] = nullptr;
  TAB_Geo->addTab(PIC_Full, QStringLiteral("Full section"));
  TAB_Geo->addTab(PIC_Half, QStringLiteral("Half section"));
  layout->addWidget(TAB_Geo);
  layout->addStretch(1);
}

void FM_Geo::Form_Load()
{
  // At the top of the client area, against its right edge.
  resize(sizeHint());
  MHyperShared::PositionForm(*this, true);
  const Kespul::State& s = Kespul::state();
  TAB_Geo->setCurrentIndex(s.Bsd.SdN[1] == 13 ? 1 : 0);
  showRunKind();
}

// Shows the gross and net options only for run kind 1. Hiding them leaves their checked state
// alone, so RefreshGeo still reads its choice from them.
void FM_Geo::showRunKind()
{
  const Kespul::State& s = Kespul::state();
  // Remembering the run count lets RefreshGeo call this again only when another run has been made.
  myRunsSeen = s.RunsDone;
  const bool asBuilt = s.Engine.Run.Options.RunKind == 1;
  for (QRadioButton* option : OP_GrossNet)
    option->setVisible(asBuilt);
}

// Settles which scantlings can be shown, copies that result set and fills both pages from it,
// whichever tab is in front.
void FM_Geo::RefreshGeo()
{
  Kespul::State& s = Kespul::state();
  // The earlier state is put back at the end instead of false, so a caller that was already busy
  // stays so. A return added in between would have to restore it too.
  const bool wasBusy = Kespul::busy();
  Kespul::setBusy(true);
  // The window outlives runs: the options of the run kind are the last run's.
  if (myRunsSeen != s.RunsDone)
    showRunKind();

  const KespRule::RunOptions& options = s.Engine.Run.Options;
  OP_GrossNet[0]->setEnabled(options.GrossGeometryDone);
  OP_GrossNet[1]->setEnabled(options.NetGeometryDone);
  if (!options.GrossGeometryDone)
    OP_GrossNet[1]->setChecked(true);
  else if (!options.NetGeometryDone && OP_GrossNet[1]->isChecked())
    // Net properties that the last run did not work out are only zeros.
    OP_GrossNet[0]->setChecked(true);

  KespRule::HullGirderResults shown;
  if (OP_GrossNet[0]->isChecked())
    shown = s.Engine.Run.Global.GrossProperties;
  else if (OP_GrossNet[1]->isChecked())
    shown = s.Engine.Run.Global.NetProperties;
  // The area is the whole area of the scantlings shown: gross or net.
  const bool net = OP_GrossNet[1]->isChecked();
  // The first line of each page, labels 0 and 10, is the area. Both tables give it the same gross
  // caption, so the full-section text serves for both.
  for (const std::size_t area : {std::size_t{0}, std::size_t{GeoHalfIndex}})
    LB_Libel[area]->setText(net ? QStringLiteral("Net area of cross-section") : QString::fromUtf8(GeoFullLines[0].caption));
  for (std::size_t i = 0; i < 7; ++i)
    geoShow(TXT_Gen[i], shown.*GeoFullLines[i].value);
  for (std::size_t i = 0; i < TXT_GenH.size(); ++i)
    geoShow(TXT_GenH[i], shown.*GeoHalfLines[i].value);

  const int service = s.Bsd.SdN[1];
  const bool top = CRuleKernel::ExceedsGeometryTolerance(s.Bsd, s.Section, shown.TopHeight);
  // Service 12 shows the line whatever the height test says; service 13 needs the test to hold,
  // but then gets the same caption as 12.
  const bool showTop = top || service == 12;
  for (QWidget* control : {static_cast<QWidget*>(LB_Top), static_cast<QWidget*>(LB_UnitTop), static_cast<QWidget*>(TXT_Gen[7])})
    control->setVisible(showTop);
  if (showTop) {
    LB_Top->setText(QLatin1String(service == 12 || service == 13 ? GeoTopCaptionShip : GeoTopCaption));
    geoShow(TXT_Gen[7], shown.ModulusTop);
  }
  // Set before the handlers call RefreshViews, so the flag already matches the chosen tab by then.
  s.ShowHalfSection = TAB_Geo->currentIndex() > 0;
  Kespul::setBusy(wasBusy);
}

void FM_Geo::OP_GrossNet_Click()
{
  if (Kespul::busy())
    return;
  RefreshGeo();
  Mkespul::RefreshViews();
}

// Unlike a click on the options, currentChanged also comes from a tab change made by code, which
// the busy test lets pass without a refresh.
void FM_Geo::TAB_Geo_Click()
{
  if (Kespul::busy())
    return;
  RefreshGeo();
  Mkespul::RefreshViews();
}
