#include "FM_PrintScreen.h"

#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

FM_PrintScreen::FM_PrintScreen(const QStringList& buttonCaptions, QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName("FM_PrintScreen");
  setWindowTitle(tr("Print"));
  // The page picture scrolls: a page taller than the screen leaves the
  // buttons under it in sight.
  myPage = new QScrollArea(this);
  myPage->setObjectName("SC_Print");
  myPage->setWidgetResizable(true);
  myPage->setAlignment(Qt::AlignCenter);
  myPrint = new PictureBoxControl(myPage);
  myPrint->setObjectName("PIC_Print");
  myPrint->setMinimumSize(420, 594); // an A4 page at 0.7 mm a pixel
  // The store keeps texts and pages the callers measure and copy; it is
  // not shown.
  myStore = new PictureBoxControl(this);
  myStore->setObjectName("PIC_Store");
  myStore->resize(420, 594);
  myStore->hide();
  myPicture2 = new PictureBoxControl(this);
  myPicture2->setObjectName("Picture2");
  myPicture2->resize(420, 594);
  myPicture2->hide();

  myButtonRow = new QHBoxLayout;
  myButtonRow->addStretch();
  for (int i = 0; i < buttonCaptions.size(); ++i) {
    auto* button = new QPushButton(buttonCaptions[i], this);
    button->setObjectName(QStringLiteral("BT_Print_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    myButtonRow->addWidget(button);
    myButtons.push_back(button);
  }
  auto* layout = new QVBoxLayout(this);
  myPage->setWidget(myPrint);
  layout->addWidget(myPage, 1);
  layout->addLayout(myButtonRow);

  Outils::SetTopMost(*this);
  FitToPage();
}

void FM_PrintScreen::FitToPage()
{
  // The whole page in its frame, the buttons and the margins round them.
  const int frame = 2 * myPage->frameWidth();
  const QSize page = myPrint->minimumSize().expandedTo(myPrint->minimumSizeHint());
  const QMargins margins = layout()->contentsMargins();
  const int buttonsHeight = myButtonRow->sizeHint().height() + layout()->spacing();
  int width = page.width() + frame + margins.left() + margins.right();
  int height = page.height() + frame + buttonsHeight + margins.top() + margins.bottom();
  // The screen's free area less the window's title bar and borders, which
  // the window system adds round the window.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect free = screen->availableGeometry();
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int freeWidth = free.width() - 2 * border, freeHeight = free.height() - titleBar - 2 * border;
    if (height > freeHeight) {
      height = freeHeight;
      width += scrollBar;
    }
    if (width > freeWidth) {
      width = freeWidth;
      height = std::min(height + scrollBar, freeHeight);
    }
  }
  resize(width, height);
  Outils::CenterForm(*this);
}

QPushButton& FM_PrintScreen::BT_Print(int index) const
{
  if (index < 0 || index >= buttonCount())
    throw std::out_of_range("BT_Print(" + std::to_string(index) + ") does not exist");
  return *myButtons[static_cast<std::size_t>(index)];
}

// The caller waits, events running, while the busy flag stays set.
void FM_PrintScreen::buttonClicked(int index)
{
  SuiteProgram::state().Busy = 0;
  myTag = QString::number(index);
}
