// The global strength window: its pages and labels, the close button.
#include "FM_Glo.h"

#include "Outils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A caption of the window: a row or column title.
QLabel* gloTitle(QWidget& page, const QString& text, const QString& name = {})
{
  auto* label = new QLabel(text, &page);
  // Most captions stay unnamed; a name is given where the label must be found or told apart later.
  if (!name.isEmpty())
    label->setObjectName(name);
  return label;
}

// A box that shows one value, right-aligned in a sunken frame.
QLabel* gloValue(QWidget& page, const QString& name)
{
  auto* label = new QLabel(&page);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A box is empty until the fill methods set its text, so the minimum width keeps its column from
  // collapsing.
  label->setMinimumWidth(110);
  return label;
}

// Joins three parts with underscores, so "LB", "Swbm" and "Hog" give "LB_Swbm_Hog". The parts are
// read as Latin-1, which suits the plain ASCII keys but not the captions with ² or °.
QString gloName(const char* prefix, const char* row, const char* column)
{
  return QStringLiteral("%1_%2_%3").arg(QLatin1String(prefix), QLatin1String(row), QLatin1String(column));
}

// Puts the grid at the top left of the page, with room left below.
QGridLayout* gloGrid(QWidget& page)
{
  // Constructing the layout on the page installs it there. A widget holds one top-level layout, so
  // call this once for a page that has none yet.
  auto* outer = new QVBoxLayout(&page);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  outer->addLayout(grid);
  // The stretch takes the spare height, so the rows stay packed at the top when another page makes
  // the tab control taller.
  outer->addStretch(1);
  return grid;
}
} // namespace

// The controls must exist before Form_Load runs, because the fill methods write through most of
// the label pointers without testing them.
FM_Glo::FM_Glo(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("FM_Glo"));
  setWindowTitle(QStringLiteral("Hull girder strength criteria"));
  buildControls();
  Form_Load();
}

// The label and button pointers are not deleted here: each widget belongs to its Qt parent and
// goes with the window.
FM_Glo::~FM_Glo() = default;

void FM_Glo::buildControls()
{
  TAB_Glo = new QTabWidget(this);
  TAB_Glo->setObjectName(QStringLiteral("TAB_Glo"));
  // The pages are added in the order of the Page enum. Form_Load hides, shows and selects them by
  // those values, so a page inserted or moved here needs the same change in the enum.
  TAB_Glo->addTab(buildLoadsPage(), QStringLiteral("Hull girder loads"));
  TAB_Glo->addTab(buildTorquePage(), QStringLiteral("Torque"));
  TAB_Glo->addTab(buildModuliPage(), QStringLiteral("Section Moduli"));
  TAB_Glo->addTab(buildUltimatePage(), QStringLiteral("Ultimate Strength"));
  TAB_Glo->addTab(buildNetGrossPage(), QStringLiteral(" Net/Gross Moduli"));

  BT_Close = new QPushButton(QStringLiteral("&Close"), this);
  BT_Close->setObjectName(QStringLiteral("BT_Close"));
  connect(BT_Close, &QPushButton::clicked, this, &FM_Glo::BT_Close_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BT_Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TAB_Glo);
  layout->addLayout(buttons);
}

QWidget* FM_Glo::buildLoadsPage()
{
  // Made without a parent; addTab takes ownership when buildControls adds the page.
  auto* page = new QWidget;
  QGridLayout* grid = gloGrid(*page);
  // The order of these keys and of the titles must match the rows of the values table in
  // fillLoads, which pairs them by index alone.
  const char* rows[] = {"Swbm", "Wave", "Horizontal", "DesignShear", "WaveShear"};
  const char* titles[] = {"Design S.W.B.M. (still water bending moment)(kNm)", "Design vertical wave bending moment (rule) (kNm)",
                          "Rule horizontal wave bending moment (kNm)", "Design vertical shear force (kN)",
                          "Rule vertical wave shear force (kN)"};
  grid->addWidget(gloTitle(*page, QStringLiteral("Hogging")), 0, 1, Qt::AlignCenter);
  grid->addWidget(gloTitle(*page, QStringLiteral("Sagging")), 0, 2, Qt::AlignCenter);
  // A second heading row: the moments take grid rows 1 to 3, these titles row 4 and the shear
  // forces rows 5 and 6. For example, r = 2 lands in row 3 and r = 3 in row 5.
  grid->addWidget(gloTitle(*page, QStringLiteral("Positive")), 4, 1, Qt::AlignCenter);
  grid->addWidget(gloTitle(*page, QStringLiteral("Negative")), 4, 2, Qt::AlignCenter);
  for (std::size_t r = 0; r < myLoads.size(); ++r) {
    // The moments above the shear forces, each group under its own titles.
    const int gridRow = r < 3 ? int(r) + 1 : int(r) + 2;
    const bool shear = r >= 3;
    grid->addWidget(gloTitle(*page, QString::fromUtf8(titles[r])), gridRow, 0);
    for (std::size_t c = 0; c < 2; ++c) {
      // Leaves myLoads[2][1] null, so code that walks the whole array has to test the pointer, as
      // fillLoads does.
      if (r == 2 && c == 1)
        continue; // one horizontal wave moment
      // The same two columns carry different keys by group: r = 0, c = 0 gives "LB_Swbm_Hog",
      // while r = 3, c = 0 gives "LB_DesignShear_Pos".
      const char* column = shear ? (c == 0 ? "Pos" : "Neg") : (c == 0 ? "Hog" : "Sag");
      myLoads[r][c] = gloValue(*page, gloName("LB", rows[r], column));
      grid->addWidget(myLoads[r][c], gridRow, int(c) + 1);
    }
  }
  return page;
}

QWidget* FM_Glo::buildTorquePage()
{
  auto* page = new QWidget;
  QGridLayout* grid = gloGrid(*page);
  const char* titles[] = {"Horizontal shear force (KN)", "Torque due to Saint Venant (KN.m)", "Torque due to Warping (KN.m)",
                          "Total Torque (KN.m)", "Bimoment (KN.m²)"};
  // One column for each load case. fillTorque counts the cases from 1, so case 1 goes to column 0,
  // "Wave 60°".
  const char* columns[] = {"Wave 60°", "Wave 120°", "Containers"};
  for (std::size_t c = 0; c < 3; ++c)
    grid->addWidget(gloTitle(*page, QString::fromUtf8(columns[c])), 0, int(c) + 1, Qt::AlignCenter);
  for (std::size_t r = 0; r < myTorque.size(); ++r) {
    grid->addWidget(gloTitle(*page, QString::fromUtf8(titles[r])), int(r) + 1, 0);
    for (std::size_t c = 0; c < 3; ++c) {
      // The row and column numbers in the name start at 0, so the total torque for "Containers" is
      // "LB_Torque_3_2".
      myTorque[r][c] = gloValue(*page, QStringLiteral("LB_Torque_%1_%2").arg(r).arg(c));
      grid->addWidget(myTorque[r][c], int(r) + 1, int(c) + 1);
    }
  }
  return page;
}

QWidget* FM_Glo::buildModuliPage()
{
  auto* page = new QWidget;
  QGridLayout* grid = gloGrid(*page);
  const char* rows[] = {"Deck", "Bottom", "Top", "Inertia"};
  const char* titles[] = {"Modulus at deck (m³)", "Modulus at bottom (m³)", "Modulus at Zvt (m³)", "Inertia (m4)"};
  const char* columns[] = {"Rule", "Actual", "Z"};
  const char* columnTitles[] = {"Rule", "Actual", "Z (m)"};
  for (std::size_t c = 0; c < 3; ++c)
    grid->addWidget(gloTitle(*page, QString::fromUtf8(columnTitles[c])), 0, int(c) + 1, Qt::AlignCenter);
  for (std::size_t r = 0; r < myModuli.size(); ++r) {
    // Only the title of the "Top" row is kept as a member, because fillModuli hides that row,
    // title included, when the check has no third fibre.
    QLabel* title = gloTitle(*page, QString::fromUtf8(titles[r]), QStringLiteral("LB_%1_Title").arg(QLatin1String(rows[r])));
    if (r == 2)
      myTopTitle = title;
    grid->addWidget(title, int(r) + 1, 0);
    for (std::size_t c = 0; c < 3; ++c) {
      // Leaves myModuli[3][2] null; fillModuli tests for it before writing a height.
      if (r == 3 && c == 2)
        continue; // an inertia has no height
      myModuli[r][c] = gloValue(*page, gloName("LB", rows[r], columns[c]));
      grid->addWidget(myModuli[r][c], int(r) + 1, int(c) + 1);
    }
  }
  return page;
}

QWidget* FM_Glo::buildUltimatePage()
{
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  // Empty until fillUltimate writes whether net or gross scantlings were used; it is visible only
  // for run kind 1.
  myScantlingLine = gloTitle(*page, QString(), QStringLiteral("LB_Ult_Scantling"));
  outer->addWidget(myScantlingLine);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  outer->addLayout(grid);
  grid->addWidget(gloTitle(*page, QStringLiteral("Bending Moment    (kN.m)")), 0, 0);
  // The keys name the boxes and the titles are what is shown, so the column headed "%" holds boxes
  // such as "LB_Ult_Hog_Ratio".
  const char* columns[] = {"Mu", "Ultimate", "Applied", "Ratio"};
  const char* columnTitles[] = {"Mu", "Ultimate", "Applied", "%"};
  const char* rows[] = {"Hog", "Sag"};
  const char* rowTitles[] = {"Hogging", "Sagging"};
  for (std::size_t c = 0; c < 4; ++c)
    grid->addWidget(gloTitle(*page, QString::fromLatin1(columnTitles[c])), 0, int(c) + 1, Qt::AlignCenter);
  for (std::size_t r = 0; r < 2; ++r) {
    grid->addWidget(gloTitle(*page, QString::fromLatin1(rowTitles[r])), int(r) + 1, 0);
    for (std::size_t c = 0; c < 4; ++c) {
      myUltimate[r][c] = gloValue(*page, QStringLiteral("LB_Ult_%1_%2").arg(QLatin1String(rows[r]), QLatin1String(columns[c])));
      grid->addWidget(myUltimate[r][c], int(r) + 1, int(c) + 1);
    }
  }
  // Starts empty. fillUltimate puts one line here for each remark on a side, and hides the label
  // when there are none.
  myNoMaximum = gloTitle(*page, QString(), QStringLiteral("LB_Ult_NoMaximum"));
  outer->addWidget(myNoMaximum);
  // The text is fixed; fillUltimate only switches its visibility, by the 150 m limit.
  myNotRequired = gloTitle(*page, QStringLiteral("The ultimate bending moment capacity is not a rule requirement"),
                           QStringLiteral("LB_Ult_NotRequired"));
  outer->addWidget(myNotRequired);
  // No member points to this note, so the loop below recognises it by its object name. Renaming it
  // here alone would stop it wrapping.
  outer->addWidget(gloTitle(*page,
                            QStringLiteral("Mu: incremental-iterative method, the section's curvature raised step by step "
                                           "until the bending moment passes its maximum"),
                            QStringLiteral("LB_Ult_Method")));
  // The notes wrap within the table's width: on one line each they made
  // the window wider than a screen.
  for (QLabel* note : page->findChildren<QLabel*>())
    if (note == myNoMaximum || note == myNotRequired || note->objectName() == QLatin1String("LB_Ult_Method"))
      note->setWordWrap(true);
  outer->addStretch(1);
  return page;
}

QWidget* FM_Glo::buildNetGrossPage()
{
  auto* page = new QWidget;
  QGridLayout* grid = gloGrid(*page);
  const char* rows[] = {"Deck", "Bottom", "Top"};
  const char* columns[] = {"Gross", "Net", "Ratio"};
  // Starting headings only: fillNetGross changes them to "As built" and "Corroded" for run kinds 2
  // and 3, and renames the tab as well.
  myNetGrossColumns[0] = gloTitle(*page, QStringLiteral("Actual Gross"), QStringLiteral("LB_NG_Column_Gross"));
  myNetGrossColumns[1] = gloTitle(*page, QStringLiteral("Actual Net"), QStringLiteral("LB_NG_Column_Net"));
  grid->addWidget(myNetGrossColumns[0], 0, 1, Qt::AlignCenter);
  grid->addWidget(myNetGrossColumns[1], 0, 2, Qt::AlignCenter);
  grid->addWidget(gloTitle(*page, QStringLiteral("%")), 0, 3, Qt::AlignCenter);
  for (std::size_t r = 0; r < myNetGross.size(); ++r) {
    // The row key serves as both the visible caption and part of the object name, so rewording the
    // caption also renames the title and the boxes of its row.
    QLabel* title = gloTitle(*page, QString::fromLatin1(rows[r]), QStringLiteral("LB_NG_%1_Title").arg(QLatin1String(rows[r])));
    if (r == 2)
      myNetGrossTopTitle = title;
    grid->addWidget(title, int(r) + 1, 0);
    for (std::size_t c = 0; c < 3; ++c) {
      myNetGross[r][c] = gloValue(*page, gloName("LB_NG", rows[r], columns[c]));
      grid->addWidget(myNetGross[r][c], int(r) + 1, int(c) + 1);
    }
  }
  return page;
}

void FM_Glo::showEvent(QShowEvent* event)
{
  // The caller set the hourglass while the window was made.
  Outils::MouseDefault();
  // The base class still has to handle the event, since QDialog does its own work when shown.
  QDialog::showEvent(event);
}

void FM_Glo::BT_Close_Click()
{
  // Closing a visible QDialog rejects it, which also ends a modal exec() in the caller.
  close();
}
