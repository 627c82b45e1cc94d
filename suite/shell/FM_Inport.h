#pragma once
// The shell's database dialog: a folder tree and a file list to choose a
// database file (or the file dialog), the items of the chosen file, and a
// preview of the selected section with the ship's name and service
// notation. It opens a text database (every item listed) and chooses the
// sections of an old database to convert (sections only, all selected at
// once). OK and Cancel hide the form; the caller then reads its tag: the
// chosen file's path, or "Cancel". OK asks for a chosen item unless the
// item list's "Tag" property reads "Cancel" (a caller that needs none).

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class PictureBoxControl;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;

class FM_Inport : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Inport(QWidget* parent = nullptr);
  ~FM_Inport() override;

  // True: every item of a text database, bulkhead arrangements and torsion
  // models marked after their names; false: its sections only.
  bool AllItems = true;

  // "Cancel", or the chosen file's path.
  const QString& tag() const { return myTag; }

  // The file list's patterns, separated by ";" ("*.kes;*.kew;*.ke2").
  void setFilePattern(const QString& pattern);
  QString filePattern() const { return myPattern; }
  // The folder of the folder tree and of the file list; a folder that
  // cannot be read shows text 1021 and the lists keep theirs.
  bool setFolder(const QString& folder);
  QString folder() const { return myFolder; }
  // Makes the file of that name in the folder the file list's choice,
  // which fills the item list; false when the folder holds no such file.
  bool selectFile(const QString& fileName);
  QString selectedFileName() const;

  // The item list: its entries' selection and data (Qt::UserRole: the item
  // number, or the section slot of an old database) are the choice.
  const QListWidget& sections() const { return *LI_Sections; }
  // "Cancel": OK needs no chosen item.
  void setSectionsTag(const QString& tag);

  // Fills the item list from the chosen file (also the file list's click).
  void FIL_Db_Click();

  // Shows the form modally and returns its result. While a Player lives the
  // form is handed to it instead: it plays the user (clicks, selections)
  // and returns as the form would.
  int ShowModal();
  class Player
  {
  public:
    explicit Player(std::function<int(FM_Inport&)> user);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

  private:
    std::function<int(FM_Inport&)> myPrevious;
  };

  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QString fullPath() const;
  // The folder tree opened down to the folder and scrolled to it.
  void showFolder();
  void DRV_Db_Change();
  void DIR_Db_Change();
  void LI_Sections_Click();
  void BT_Browse_Click();
  void BT_Ok_Click();
  void showPreview(const std::string& path, long item);
  void clearPreview();

  QGroupBox* Panel3D2;
  QComboBox* DRV_Db;
  QTreeView* DIR_Db;
  QListView* FIL_Db;
  QListWidget* LI_Sections;
  QCheckBox* OP_Preview;
  PictureBoxControl* PIC_Section;
  QLabel* LB_Service;
  QPushButton* BT_Browse;
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;
  QFileSystemModel* myFolders;
  QFileSystemModel* myFiles;
  QString myFolder;
  QString myPattern;
  QString myTag;
};
