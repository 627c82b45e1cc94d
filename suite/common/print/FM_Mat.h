#pragma once
// The checks window: the legend of a check view, one colour swatch and label
// for each value the drawing colours by, in 16 places. In the bulkhead
// programs it runs the current check too (RefreshControls).

#include <QWidget>
#include <array>

class QLabel;
struct BhaHost;
struct ViewOptions;

class FM_Mat : public QWidget
{
  Q_OBJECT

public:
  static constexpr int Places = 16;

  // The window shows the legend of `view`; a bulkhead program gives its
  // host, whose checks RefreshControls runs.
  explicit FM_Mat(ViewOptions& view, BhaHost* host = nullptr, QWidget* parent = nullptr);

  // The whole arrangement shown, the current check run, the legend shown
  // under its title; a check outside the table runs nothing and gives an
  // empty title.
  void RefreshControls();
  void RefreshCheckControls(const QString& title);
  // The title of a check, empty for a value outside the table.
  static QString CheckTitle(int check);

  bool CanAdd() const { return false; }
  bool CanInsert() const { return false; }
  bool CanRemove() const { return false; }

  QLabel* SS_Title;
  std::array<QLabel*, Places> SH_Mat{};
  std::array<QLabel*, Places> LB_Mat{};

private:
  ViewOptions& myView;
  BhaHost* myHost;
};
