#pragma once
// FM_Save: whether and how the current model is written into the database.
// Each button leaves its answer ("Ok", "Nib" for No, "Cancel") and hides the
// dialog; the caller reads the answer and the results choice.

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Daririv {

class FM_Save : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Save(QWidget* parent = nullptr);

  // The label naming the model, the database file and the item; the results
  // choice offered (and checked) only for a model with results; No shown
  // only where the model is being left. With `resultsLost` (the item holds
  // results, the model has lost them) the dialog says, before anything is
  // written, that the item will be saved without them.
  void Load(const std::string& modelName, const std::string& databasePath, int item, bool hasResults, bool showNo,
            bool resultsLost = false);

  QString answer() const { return myAnswer; }
  bool includeResults() const;

  QLabel* LB_Save = nullptr;
  QCheckBox* OP_Result = nullptr;
  QLabel* LB_NoResults = nullptr;
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_No = nullptr;
  QPushButton* BT_Cancel = nullptr;

private:
  void answerWith(const QString& answer);

  QString myAnswer = QStringLiteral("Cancel");
};

} // namespace Daririv
