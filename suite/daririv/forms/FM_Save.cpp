/*
 * Builds a dialog whose widgets are created once in the constructor and filled anew by Load. The
 * three buttons share one path: a click hands a fixed word to answerWith, which stores it and ends
 * the dialog with a matching result code. Load belongs before each showing, because it also resets
 * the stored answer.
 */
#include "FM_Save.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Daririv {

FM_Save::FM_Save(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("FM_Save"));
  setWindowTitle(QStringLiteral("Save"));
  auto* layout = new QVBoxLayout(this);
  LB_Save = new QLabel(this);
  LB_Save->setObjectName(QStringLiteral("LB_Save"));
  LB_Save->setWordWrap(true);
  layout->addWidget(LB_Save);
  OP_Result = new QCheckBox(QStringLiteral("&Include calculation results"), this);
  OP_Result->setObjectName(QStringLiteral("OP_Result"));
  layout->addWidget(OP_Result);
  LB_NoResults = new QLabel(this);
  LB_NoResults->setObjectName(QStringLiteral("LB_NoResults"));
  LB_NoResults->setWordWrap(true);
  LB_NoResults->hide();
  layout->addWidget(LB_NoResults);
  auto* buttons = new QHBoxLayout;
  // `into` refers to the member pointer, so each call fills that member. The answer is turned into
  // a QString and captured by value, because the click arrives long after this call has returned.
  auto button = [this, buttons](QPushButton*& into, const char* name, const char* caption, const char* answer) {
    into = new QPushButton(QString::fromUtf8(caption), this);
    into->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(into);
    const QString text = QString::fromLatin1(answer);
    connect(into, &QPushButton::clicked, this, [this, text] { answerWith(text); });
  };
  button(BT_Ok, "BT_Ok", "&Ok", "Ok");
  button(BT_No, "BT_No", "&No", "Nib");
  button(BT_Cancel, "BT_Cancel", "&Cancel", "Cancel");
  BT_Ok->setDefault(true);
  layout->addLayout(buttons);
}

void FM_Save::Load(const std::string& modelName, const std::string& databasePath, int item, bool hasResults, bool showNo,
                  bool resultsLost)
{
  // Either kind of separator ends the folder part: "a/b\c.db" shows as "c.db", and a path without
  // one is shown whole.
  const std::size_t slash = databasePath.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? databasePath : databasePath.substr(slash + 1);
  LB_Save->setText(QString::fromStdString("Save '" + modelName + "' in '" + file + "' at ID = " + std::to_string(item)));
  OP_Result->setVisible(hasResults);
  // A hidden box still reports its check mark, so it is unchecked as well and includeResults
  // returns false for a model without results.
  OP_Result->setChecked(hasResults);
  BT_No->setVisible(showNo);
  LB_NoResults->setText(resultsLost ? QStringLiteral("The calculation results stored with this model were cleared by a change "
                                                     "of the model: it is saved without them.")
                                    : QString());
  LB_NoResults->setVisible(resultsLost);
  // Escape and the window's close button do not pass through answerWith, so the answer of an
  // earlier showing would otherwise survive them.
  myAnswer = QStringLiteral("Cancel");
  adjustSize();
}

bool FM_Save::includeResults() const
{
  return OP_Result->isChecked();
}

void FM_Save::answerWith(const QString& answer)
{
  myAnswer = answer;
  // "Nib" also ends as Accepted, so the result code alone cannot tell it from "Ok".
  done(answer == QLatin1String("Cancel") ? QDialog::Rejected : QDialog::Accepted);
}

} // namespace Daririv
