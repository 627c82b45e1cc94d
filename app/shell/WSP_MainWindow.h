#pragma once
// The main window as the program makes it: the form with its caption.
#include "WSP_MainWindowBase.h"

class WSP_MainWindow : public WSP_MainWindowBase
{
  Q_OBJECT
public:
  explicit WSP_MainWindow(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~WSP_MainWindow() override = default;
};
