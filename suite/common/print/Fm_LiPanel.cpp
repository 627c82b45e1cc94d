/*
 * Lets the user choose which panels or bulkheads go into a printed report and in what detail. One
 * of the three loading methods has to run before the dialog is shown, because the constructor
 * leaves the list and the radio button captions empty; it also sets for which detail levels the
 * list can be used. Clicks after that change only the widgets. OK copies the selected rows and the
 * checked level into members, from which GetPanelsAndDetail answers later. Both buttons end in
 * close, which leaves the tag and hides the dialog.
 */
#include "Fm_LiPanel.h"

#include "BhaRecord.h"
#include "McontrolsForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SectionRecord.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The rule program's report texts that make the detail captions.
const char* const LiPanelResultsWord = "Results";
const char* const LiPanelDetailWords[] = {"Summary", "Normal", "Detailled"};

QString liPanelControlName(const char* name, int i)
{
  return QString::fromLatin1("%1_%2").arg(QLatin1String(name)).arg(i);
}
} // namespace

Fm_LiPanel::Fm_LiPanel(QWidget* parent) : QDialog(parent)
{
  setObjectName("Fm_LiPanel");
  setModal(true);
  LBOptionStrSti = named(new QLabel, "LBOptionStrSti");
  LI_Panel = named(new QListWidget, "LI_Panel");
  // With MultiSelection a plain click switches one row on or off and leaves the others as they
  // are, without Ctrl or Shift.
  LI_Panel->setSelectionMode(QAbstractItemView::MultiSelection);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* option = new QRadioButton;
    option->setObjectName(liPanelControlName("OP_Detail", i));
    OP_Detail[static_cast<std::size_t>(i)] = option;
    // `clicked` comes from the user's click and not from setChecked, so each loading method calls
    // detailClicked itself after checking a button.
    connect(option, &QRadioButton::clicked, this, [this, i] { detailClicked(i); });
  }
  BT_Select = {new QPushButton(tr("Select &all")), new QPushButton(tr("Select &none"))};
  for (int i = 0; i < 2; ++i) {
    BT_Select[static_cast<std::size_t>(i)]->setObjectName(liPanelControlName("BT_Select", i));
    connect(BT_Select[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { BT_Select_Click(i); });
  }
  BT_OK = named(new QPushButton(tr("OK")), "BT_OK");
  BT_Cancel = named(new QPushButton(tr("&Cancel")), "BT_Cancel");
  BT_OK->setDefault(true);
  connect(BT_OK, &QPushButton::clicked, this, &Fm_LiPanel::BT_OK_Click);
  connect(BT_Cancel, &QPushButton::clicked, this, &Fm_LiPanel::BT_Cancel_Click);

  auto* selection = new QHBoxLayout;
  selection->addWidget(BT_Select[0]);
  selection->addWidget(BT_Select[1]);
  auto* left = new QVBoxLayout;
  left->addWidget(LI_Panel, 1);
  left->addLayout(selection);
  auto* right = new QVBoxLayout;
  for (QRadioButton* option : OP_Detail)
    right->addWidget(option);
  right->addStretch();
  right->addWidget(BT_OK);
  right->addWidget(BT_Cancel);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LBOptionStrSti);
  // The widgets were made without a parent. Once their layouts hang under the dialog's own, the
  // dialog owns and deletes them, and the radio buttons, now siblings, exclude each other.
  layout->addLayout(middle, 1);
  resize(460, 340);
}

Fm_LiPanel::~Fm_LiPanel() = default;

void Fm_LiPanel::LoadSectionPanels(const SectionRecord& section)
{
  Outils::CenterForm(*this);
  LBOptionStrSti->setText(tr("Selection of Panels and Type of Results"));
  Mcontrols::FillPanelList(*LI_Panel, section);
  LI_Panel->selectAll();
  for (std::size_t i = 0; i < OP_Detail.size(); ++i)
    OP_Detail[i]->setText(QString::fromLatin1(LiPanelDetailWords[i]) + QLatin1Char(' ') + QLatin1String(LiPanelResultsWord));
  // The panel choice counts at every level here, so the list stays enabled whichever button is
  // clicked.
  myPanelChoice = {true, true, true};
  OP_Detail[Normal]->setChecked(true);
  detailClicked(Normal);
  Outils::MouseDefault();
}

void Fm_LiPanel::LoadBulkheads(const BhaRecord& bha, const std::vector<bool>& chosen)
{
  Outils::CenterForm(*this);
  setWindowTitle(tr("Local Scantling"));
  LBOptionStrSti->setText(tr("Selection of Bulkheads and Type of Results"));
  LI_Panel->clear();
  // Element 0 is skipped, so row 0 shows bulkhead 1. BT_OK_Click depends on this when it turns a
  // row into a number by adding 1.
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i) {
    LI_Panel->addItem(QString::number(i) + QStringLiteral(" - ") + QString::fromStdString(bha.Bulkheads[i].Name));
    // A bulkhead beyond the last run's choice was not calculated then.
    LI_Panel->item(LI_Panel->count() - 1)->setSelected(i < chosen.size() && chosen[i]);
  }
  for (std::size_t i = 0; i < OP_Detail.size(); ++i)
    OP_Detail[i]->setText(QString::fromLatin1(LiPanelDetailWords[i]) + QLatin1Char(' ') + QLatin1String(LiPanelResultsWord));
  myPanelChoice = {true, true, false};
  OP_Detail[Normal]->setChecked(true);
  detailClicked(Normal);
  Outils::MouseDefault();
}

void Fm_LiPanel::LoadTorsionPanels(const SectionRecord& section)
{
  Outils::CenterForm(*this);
  setWindowTitle(tr("Local Scantling"));
  LBOptionStrSti->setText(tr("Selection of Panels and Type of Results"));
  LI_Panel->clear();
  // Panels count from 1, and both the stated count and the array's size limit the loop: with
  // NPanels = 5 and an array of 4 elements, panels 1 to 3 are listed.
  for (int i = 1; i <= section.NPanels && i < static_cast<int>(section.Panels.size()); ++i)
    LI_Panel->addItem(QString::number(i) + QStringLiteral(" - ") +
                      QString::fromStdString(Outils::Trim(section.Panels[static_cast<std::size_t>(i)].Name)));
  LI_Panel->selectAll();
  // The stresses are printed alike for the first two types, on the
  // chosen panels; the third takes every panel.
  for (std::size_t i = 0; i < 2; ++i)
    OP_Detail[i]->setText(QString::fromLatin1(LiPanelDetailWords[i]) + QLatin1Char(' ') + QLatin1String(LiPanelResultsWord));
  OP_Detail[Detailed]->setText(tr("Every panel"));
  myPanelChoice = {true, true, false};
  OP_Detail[Normal]->setChecked(true);
  detailClicked(Normal);
  Outils::MouseDefault();
}

// Before the first OK this gives an empty list and Normal. Cancel does not touch the recorded
// values, so after it they are still those of the last OK; the tag tells the two apart.
void Fm_LiPanel::GetPanelsAndDetail(std::vector<int>& panels, int& detail) const
{
  panels = myPanels;
  detail = myDetail;
}

void Fm_LiPanel::BT_Select_Click(int index)
{
  if (index == 0)
    LI_Panel->selectAll();
  else if (index == 1)
    LI_Panel->clearSelection();
}

void Fm_LiPanel::BT_OK_Click()
{
  Outils::MouseWait();
  QApplication::processEvents();
  myPanels.clear();
  // The selection is recorded even while the list is disabled, so at a level that takes everything
  // the list may still hold a partial choice. Rows 0 and 2 give the numbers 1 and 3.
  for (int row = 0; row < LI_Panel->count(); ++row)
    if (LI_Panel->item(row)->isSelected())
      myPanels.push_back(row + 1);
  // Normal stands if no button is checked.
  myDetail = Normal;
  for (std::size_t i = 0; i < OP_Detail.size(); ++i)
    if (OP_Detail[i]->isChecked())
      myDetail = static_cast<int>(i);
  // The hourglass stays for the printing that follows, which puts the
  // default pointer back.
  close(QStringLiteral("Ok"));
}

void Fm_LiPanel::BT_Cancel_Click()
{
  close(QStringLiteral("Cancel"));
}

// Disabling the list keeps its selection, so a change to the third level and back shows the same
// rows selected. A level outside the array is ignored.
void Fm_LiPanel::detailClicked(int level)
{
  if (level >= 0 && level < static_cast<int>(myPanelChoice.size()))
    LI_Panel->setEnabled(myPanelChoice[static_cast<std::size_t>(level)]);
}

// Hides the close() inherited from QWidget. The tag is set before hide, because hiding a dialog
// ends its modal loop and the caller may read the tag right after that.
void Fm_LiPanel::close(const QString& tag)
{
  myTag = tag;
  hide();
}
