#pragma once
// The report configuration dialog ("KVB Report Configuration "), opened by
// the report button before every report: the kind of output (an HTML report,
// compact or one page per file, or the IACS text tables), the folder the
// files go to, and the pages, as a tree of check items: the general pages of
// the section and the objects selected in the application.
//
// The choice goes back in two ways: applyPageSelection replaces the
// application's selection by the checked pages (through the selection
// manager's actions, so that the history repeats it), and toString gives the
// options as the query of the report action. The folder travels escaped in
// that query (ActMan_Uri::escapeArg), so that a ";", "=" or "#" in a folder
// name neither splits the query nor adds an option.
//
// The dialog keeps nothing between openings; the caller keeps the last
// accepted folder.
#include <QDialog>
#include <QString>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class WSP_DlgReportConfig : public QDialog
{
  Q_OBJECT
public:
  WSP_DlgReportConfig(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
  ~WSP_DlgReportConfig() override = default;

  // Starts the selection manager's clear and start actions, one select action
  // per checked page, then its stop action. Call after an accepted exec.
  virtual void applyPageSelection();
  virtual bool isCompactReport() const;
  virtual bool isPreview() const;
  // The text of the folder field.
  virtual QString outputFolder() const;
  // Fills the page tree from the section and the current selection.
  virtual void loadReportPages();
  // The folder shown and the folder chooser's start; an empty folder shows
  // the home folder and leaves the chooser at its default.
  virtual void setOutputFolder(const QString& folder);

  bool isIacsStrakes() const;
  bool isIacsStiffeners() const;
  bool isIacsPreview() const;
  bool isIacsTextFiles() const;
  // The seven options, key=value;..., the folder escaped.
  std::string toString() const;

  // The names the caller of the report knows them by.
  void selectCheckedPages() { applyPageSelection(); }
  std::string optionsText() const { return toString(); }

  // The field text for a folder the chooser gave: a "/" at the end, never two
  // in a row.
  static QString folderFieldText(const QString& chosen);

  // Loads the pages once the dialog shows, then runs it modally; 1 for OK, 0
  // otherwise.
  int exec() override;
  // The loading exec does while the dialog is on screen, for a runner that
  // plays the user without showing the dialog.
  Q_INVOKABLE void prepareShown() { loadReportPages(); }

  QTreeWidget* pageList() const { return ltv_SelectedItems; }
  QProgressBar* progressBar() const { return pbr_SelectionLoading; }

public slots:
  virtual void init();
  virtual void selectFolder();
  virtual void updateOutputFolderTip();
  virtual void compactReportClicked();
  virtual void htmlReportToggled(bool on);
  virtual void iacsTextFilesToggled(bool on);

protected slots:
  virtual void languageChange();

private:
  QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& label, const QString& ids, const QString& reference, bool tristate);
  QTreeWidgetItem* findGroup(const QString& label) const;

  QString myStartFolder;

  QGroupBox* buttonGroup3;
  QButtonGroup* myKindGroup;
  QLabel* lbl_OutputFolder;
  QLineEdit* led_OutputFolder;
  QPushButton* btn_BrowseFolders;
  QRadioButton* rb_HtmlReport;
  QRadioButton* rb_IacsTextFiles;
  QCheckBox* ckb_CompactMode;
  QCheckBox* ckb_Preview;
  QCheckBox* ckb_IacsStrakes;
  QCheckBox* ckb_IacsStiffeners;
  QCheckBox* ckb_IacsPreview;
  QGroupBox* groupBox2;
  QTreeWidget* ltv_SelectedItems;
  QProgressBar* pbr_SelectionLoading;
  QWidget* Layout5;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;
  QPushButton* buttonHelp;
};
