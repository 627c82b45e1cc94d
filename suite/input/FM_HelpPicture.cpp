/*
 * Lets the user page through a numbered series of pictures, either fatigue connection types or
 * wheel configurations, and pick one. The caller sets the current number and the help type, which
 * fixes the browse range, and then calls UpdateControls to fill the picture, position and
 * coefficient text. Each browse click changes the number and runs the same refresh. After the
 * modal run the caller reads the tag first: "Cancel" means the current number must be ignored,
 * even though browsing has changed it.
 */
#include "FM_HelpPicture.h"

#include "DialogButtons.h"
#include "FM_Pic.h"
#include "KespInState.h"
#include "MCompute.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "Vbrt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FM_HelpPicture::FM_HelpPicture(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_HelpPicture");
  setWindowTitle("Fatigue");
  auto* layout = new QVBoxLayout(this);
  auto* support = new QFrame(this);
  support->setObjectName("PIC_support");
  support->setFrameShape(QFrame::StyledPanel);
  auto* supportLayout = new QVBoxLayout(support);
  supportLayout->setContentsMargins(6, 6, 6, 6);
  PIC_Vrim = new PictureBox(support);
  PIC_Vrim->setObjectName("PIC_Vrim");
  // Half as large again as the pictures' own size, which all of both
  // series share at most; the picture keeps its proportions when the
  // window is resized.
  PIC_Vrim->setMinimumSize(FM_Pic::NaturalSize({FM_Pic::Set::IM_vrim, 0}) * 3 / 2);
  supportLayout->addWidget(PIC_Vrim);
  layout->addWidget(support, 1);

  // The browse row and the text under the picture.
  auto* picture1 = new QWidget(this);
  picture1->setObjectName("Picture1");
  auto* texts = new QVBoxLayout(picture1);
  texts->setContentsMargins(0, 0, 0, 0);
  auto* browseRow = new QHBoxLayout;
  const char* const captions[2] = {"<&<", "&>>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_Vrim[static_cast<std::size_t>(i)];
    button = new QPushButton(captions[i], picture1);
    button->setObjectName(QString("BT_Vrim_%1").arg(i));
    // Push buttons in a dialog are auto-default, so a focused browse button would otherwise take
    // the Enter key away from Ok.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, i] { browse(i); });
  }
  LB_Vrim = new QLabel(picture1);
  LB_Vrim->setObjectName("LB_Vrim");
  LB_Vrim->setAlignment(Qt::AlignCenter);
  browseRow->addWidget(BT_Vrim[0]);
  browseRow->addWidget(LB_Vrim, 1);
  browseRow->addWidget(BT_Vrim[1]);
  texts->addLayout(browseRow);
  LB_K = new QLabel(picture1);
  LB_K->setObjectName("LB_K");
  LB_K->setAlignment(Qt::AlignCenter);
  texts->addWidget(LB_K);
  layout->addWidget(picture1);

  auto* picture2 = new QWidget(this);
  picture2->setObjectName("Picture2");
  picture2->setLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_cancel, DialogButtons::Enter::Ok, "BT_cancel"));
  picture2->layout()->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture2);
  connect(BT_Ok, &QPushButton::clicked, this, [this] {
    // An empty tag marks the choice as confirmed; every other way of closing leaves "Cancel" in
    // place.
    myTag.clear();
    hide();
    accept();
  });
  connect(BT_cancel, &QPushButton::clicked, this, [this] {
    myTag = "Cancel";
    hide();
    reject();
  });
  myTag = "Cancel"; // closed by the window's own close box: nothing chosen
  adjustSize();
  Outils::CenterForm(*this);
}

void FM_HelpPicture::setPHelpType(std::int32_t type)
{
  // An unknown type keeps the previous range, and UpdateControls then clears the picture.
  myHelpType = type;
  if (type == ConnectionTypes) {
    myLowest = 1;
    myHighest = Kespin::state().KvbMode ? 21 : 13;
  } else if (type == WheelConfigurations) {
    myLowest = 0;
    myHighest = 2;
  }
}

void FM_HelpPicture::UpdateControls()
{
  // Set for the whole refresh, so that a resize event arriving meanwhile does not start another
  // one from resizeEvent.
  myUpdating = true;
  if (myHelpType == ConnectionTypes)
    PIC_Vrim->setPicture(FM_Pic::FatigueType2Picture(myCurrent, Kespin::state().KvbMode));
  else if (myHelpType == WheelConfigurations)
    PIC_Vrim->setPicture({FM_Pic::Set::IM_Wheel, myCurrent});
  else
    PIC_Vrim->clearPicture();
  // The position counts from 1 in both series: wheel configuration 0 shows as 1, connection type 5
  // as 5. A current number of 0 among the connection types shows as 0, with only the forward
  // button enabled.
  LB_Vrim->setText(QString::number(myCurrent - myLowest + 1));
  BT_Vrim[0]->setEnabled(myCurrent > myLowest);
  BT_Vrim[1]->setEnabled(myCurrent < myHighest);
  LB_K->setText(CoefficientText());
  myUpdating = false;
}

QString FM_HelpPicture::CoefficientText() const
{
  const int n = myCurrent;
  if (myHelpType == ConnectionTypes) {
    const NearestRounding nearest;
    float first = 0.0f, second = 0.0f;
    std::string text;
    if (Kespin::state().KvbMode) {
      MCompute::DetailStressFactors21(n, first, second, myWatertight);
      text = "Kgh = " + Vbrt::generalNumber(first) + " ,  Kgl = " + Vbrt::generalNumber(second);
      // Types come in pairs, even for the lower range and odd for the upper: 2 gets the first
      // text, 3 the second. Type 1 and those from 15 on get none.
      if (n >= 2 && n <= 14 && n % 2 == 0)
        text += " (dw <= d < 1.5*dw)";
      else if (n >= 3 && n <= 13 && n % 2 == 1)
        text += " (1.5*dw <= d)";
    } else {
      MCompute::DetailStressFactors(n, first, second);
      text = "Kh = " + Vbrt::generalNumber(first) + " ,  Kl = " + Vbrt::generalNumber(second);
      // Same pairing, but the even types end at 12 here, so 13 closes the last pair.
      if (n >= 2 && n <= 12 && n % 2 == 0)
        text += " (2 <= alpha < 2,5)";
      else if (n >= 3 && n <= 13 && n % 2 == 1)
        text += " (alpha >= 2,5)";
    }
    return QString::fromStdString(text);
  }
  if (myHelpType == WheelConfigurations) {
    const char* const names[3] = {"Single", "Double", "Triple"};
    // The range test guards the array; a number outside 0 to 2 yields just " wheel".
    return QString(n >= 0 && n <= 2 ? names[n] : "") + " wheel";
  }
  return {};
}

void FM_HelpPicture::browse(int index)
{
  // No range check here: the bounds hold because UpdateControls disables the button that would
  // step past either end.
  myCurrent = static_cast<std::int16_t>(myCurrent + (index == 0 ? -1 : 1));
  UpdateControls();
}

void FM_HelpPicture::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  if (!myUpdating && !Kespin::filling())
    UpdateControls();
}
