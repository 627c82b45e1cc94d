#pragma once
// The windows of a section program around its section view, as the shared
// view commands use them: the section view (its picture and scroll bars),
// the panel chooser, and the pop-up menu form that holds the pointer images
// of the editing modes. The programs host them in their main window.

#include <QWidget>

class PictureBoxControl;
class QComboBox;
class QLabel;
class QScrollBar;

class FM_Graph : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Graph(QWidget* parent = nullptr);

  PictureBoxControl* PIC_Section;
  QScrollBar* HS_Section;
  QScrollBar* VS_Section;
};

class FM_CBPanel : public QWidget
{
  Q_OBJECT

public:
  explicit FM_CBPanel(QWidget* parent = nullptr);

  QComboBox* CB_Panel;
};

class FM_Menu : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Menu(QWidget* parent = nullptr);

  QLabel* IM_Doigt; // the pointer while a node is to be picked
  QLabel* IM_Zoom;  // the pointer of the section view while a zone is selected
};
