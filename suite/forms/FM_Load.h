#pragma once
// The splash form every suite program shows while it starts: the program's
// title with a shadow, its version and, for an experimental build (revision
// 2000 or more), the warning not to use it for official calculations.

#include <QWidget>
#include <array>
#include <string>

class QFrame;
class QLabel;

class FM_Load : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Load(QWidget* parent = nullptr);

  // The caption of LB_Title index 0; index 1, its shadow, follows it.
  void setTitle(const QString& caption);

private:
  void load();
  void placeLabels();

  QFrame* PAN_Solandix;
  std::array<QLabel*, 2> LB_Title;
  QLabel* LB_Version;
  QLabel* LB_32bits;
  QLabel* LB_Warning1;
  QLabel* LB_Warning2;
  QLabel* IM_Kesp;
};

// The program's one splash form while it starts: shown top-most with the
// program's title (the suite's SplashShown set), and taken away, also when
// it was never shown.
void ShowSplash(const std::string& title);
void CloseSplash();
