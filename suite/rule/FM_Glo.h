#pragma once
// FM_Glo: the hull girder results of the last run, read-only: loads,
// torsion at the section, section moduli against the rule, ultimate
// bending capacity and the moduli of two states of the section.
//
// The window fills itself when it is made, from the engine's run record in
// the program state; showing it modally is the caller's business.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

class FM_Glo : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Glo(QWidget* parent = nullptr);
  ~FM_Glo() override;

  // The tab pages, in their order on the tab control.
  enum Page { PageLoads = 0, PageTorque, PageModuli, PageUltimate, PageNetGross };

  // Every page filled from the last run (also done by the constructor).
  void Form_Load();
  void BT_Close_Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void buildControls();
  QWidget* buildLoadsPage();
  QWidget* buildTorquePage();
  QWidget* buildModuliPage();
  QWidget* buildUltimatePage();
  QWidget* buildNetGrossPage();

  void fillTorque();
  void fillModuli();
  void fillLoads();
  void fillNetGross();
  void fillUltimate();

  QTabWidget* TAB_Glo = nullptr;
  QPushButton* BT_Close = nullptr;

  // "Hull girder loads": [row][column], rows still water, vertical wave,
  // horizontal wave, design shear, wave shear; columns hogging/positive,
  // sagging/negative.
  std::array<std::array<QLabel*, 2>, 5> myLoads{};

  // "Torque": [row][load case], rows horizontal shear force, Saint Venant,
  // warping, total torque, bimoment.
  std::array<std::array<QLabel*, 3>, 5> myTorque{};

  // "Section Moduli": [row][column], rows deck, bottom, top point, inertia;
  // columns rule, actual, height (none for the inertia).
  std::array<std::array<QLabel*, 3>, 4> myModuli{};
  QLabel* myTopTitle = nullptr;

  // "Ultimate Strength": [row][column], rows hogging, sagging; columns Mu,
  // ultimate, applied, percent.
  std::array<std::array<QLabel*, 4>, 2> myUltimate{};
  QLabel* myScantlingLine = nullptr;
  QLabel* myNotRequired = nullptr;
  // A side whose moment still grew at the end of the curvature range.
  QLabel* myNoMaximum = nullptr;

  // " Net/Gross Moduli": [row][column], rows deck, bottom, top; columns
  // reference, net, percent.
  std::array<std::array<QLabel*, 3>, 3> myNetGross{};
  std::array<QLabel*, 2> myNetGrossColumns{};
  QLabel* myNetGrossTopTitle = nullptr;
};
