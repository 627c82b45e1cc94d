#pragma once
// FM_DeflectionImage: the modal window that explains the relative
// deflection ranges of the fatigue data: a longitudinal between a
// transverse bulkhead and a web frame, bent by their relative deflection,
// and the bending stress that causes at the web frame. "&Ok" hides it; it
// changes nothing.

#include <QDialog>

class PictureBox;
class QPushButton;

class FM_DeflectionImage : public QDialog
{
  Q_OBJECT

public:
  explicit FM_DeflectionImage(QWidget* parent = nullptr);

  PictureBox* Picture1 = nullptr;
  QPushButton* BT_Ok = nullptr;
};

// The window shown modally over `parent` (the main window when none) and
// closed again.
void ShowDeflectionImage(QWidget* parent = nullptr);
