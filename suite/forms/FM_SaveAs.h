#pragma once
// The save-as dialog of the section input program: replace an item of the
// database chosen in the list, or save under a new name. OK and Cancel hide
// the form; the save-as command then reads the tag ("Cancel" when nothing is
// to be saved), the choice, the item chosen or the name.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class FM_SaveAs : public QDialog
{
  Q_OBJECT

public:
  enum Choice { ReplaceItem = 0, NewName = 1 };

  // Lists the items of the database, every item or those of one kind
  // (FIke2::ItemKind); the name "Untitled" is proposed.
  explicit FM_SaveAs(const std::string& databasePath, QWidget* parent = nullptr, int kindFilter = -1);

  // The name proposed for a new item.
  void ProposeName(const std::string& name);

  const QString& tag() const { return myTag; }
  Choice choice() const;
  // The number of the item chosen to be replaced; nothing when none is.
  std::optional<long> chosenItem() const;
  // The new name, trimmed.
  std::string newName() const;

  void reject() override;

private:
  void load(const std::string& databasePath, int kindFilter);
  void choiceClicked(int index);
  void okClicked();
  bool nameRefused();

  std::array<QRadioButton*, 2> OP_Choice;
  QListWidget* LI_Sections;
  QLineEdit* TX_Name;
  QPushButton* BT_Ok;
  QPushButton* BT_cancel;
  QString myTag;
};
