#include "FM_HelpPicture.h"

#include "DialogButtons.h"
#include "FM_Pic.h"
#include "KespInState.h"
#include "MCompute.h"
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
  PIC_Vrim = new PictureBox(support);
  PIC_Vrim->setObjectName("PIC_Vrim");
  PIC_Vrim->setMinimumSize(272, 208);
  supportLayout->addWidget(PIC_Vrim);
  layout->addWidget(support, 1);

  auto* browseRow = new QHBoxLayout;
  const char* const captions[2] = {"<&<", "&>>"};
  for (int i = 0; i < 2; ++i) {
    BT_Vrim[static_cast<std::size_t>(i)] = new QPushButton(captions[i], this);
    BT_Vrim[static_cast<std::size_t>(i)]->setObjectName(QString("BT_Vrim_%1").arg(i));
    connect(BT_Vrim[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { browse(i); });
  }
  LB_Vrim = new QLabel(this);
  LB_Vrim->setObjectName("LB_Vrim");
  LB_Vrim->setAlignment(Qt::AlignCenter);
  browseRow->addWidget(BT_Vrim[0]);
  browseRow->addWidget(LB_Vrim, 1);
  browseRow->addWidget(BT_Vrim[1]);
  layout->addLayout(browseRow);
  LB_K = new QLabel(this);
  LB_K->setObjectName("LB_K");
  LB_K->setAlignment(Qt::AlignCenter);
  layout->addWidget(LB_K);

  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_cancel, DialogButtons::Enter::Ok, "BT_cancel"));
  connect(BT_Ok, &QPushButton::clicked, this, [this] {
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
}

void FM_HelpPicture::setPHelpType(std::int32_t type)
{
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
  myUpdating = true;
  if (myHelpType == ConnectionTypes)
    PIC_Vrim->setPicture(FM_Pic::FatigueType2Picture(myCurrent, Kespin::state().KvbMode));
  else if (myHelpType == WheelConfigurations)
    PIC_Vrim->setPicture({FM_Pic::Set::IM_Wheel, myCurrent});
  else
    PIC_Vrim->clearPicture();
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
    float first = 0.0f, second = 0.0f;
    std::string text;
    if (Kespin::state().KvbMode) {
      MCompute::DetailStressFactors21(n, first, second, myWatertight);
      text = "Kgh = " + Vbrt::generalNumber(first) + " ,  Kgl = " + Vbrt::generalNumber(second);
      if (n >= 2 && n <= 14 && n % 2 == 0)
        text += " (dw <= d < 1.5*dw)";
      else if (n >= 3 && n <= 13 && n % 2 == 1)
        text += " (1.5*dw <= d)";
    } else {
      MCompute::DetailStressFactors(n, first, second);
      text = "Kh = " + Vbrt::generalNumber(first) + " ,  Kl = " + Vbrt::generalNumber(second);
      if (n >= 2 && n <= 12 && n % 2 == 0)
        text += " (2 <= alpha < 2,5)";
      else if (n >= 3 && n <= 13 && n % 2 == 1)
        text += " (alpha >= 2,5)";
    }
    return QString::fromStdString(text);
  }
  if (myHelpType == WheelConfigurations) {
    const char* const names[3] = {"Single", "Double", "Triple"};
    return QString(n >= 0 && n <= 2 ? names[n] : "") + " wheel";
  }
  return {};
}

void FM_HelpPicture::browse(int index)
{
  myCurrent = static_cast<std::int16_t>(myCurrent + (index == 0 ? -1 : 1));
  UpdateControls();
}

void FM_HelpPicture::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  if (!myUpdating && !Kespin::filling())
    UpdateControls();
}
