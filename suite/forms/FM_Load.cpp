/*
 * Builds the start-up splash on one framed panel and keeps the program's single instance of it
 * behind two free functions. The constructor creates and styles the labels, then load fills them
 * from the program state and placeLabels stacks them by their measured heights. ShowSplash then
 * puts the caller's title in place of the one from the state, and both functions keep the
 * SplashShown flag in step with the window.
 */
#include "FM_Load.h"

#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ProgramWindow.h"
#include "SuiteMark.h"
#include "SuiteProgram.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>

namespace {
constexpr int PanelWidth = 460;
constexpr int PanelHeight = 250;
constexpr int IconSize = 48;
constexpr int Margin = 16;
} // namespace

FM_Load::FM_Load(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
  setObjectName("FM_Load");
  setFixedSize(PanelWidth, PanelHeight);
  PAN_Solandix = named(new QFrame(this), "PAN_Solandix");
  PAN_Solandix->setGeometry(0, 0, PanelWidth, PanelHeight);
  PAN_Solandix->setFrameShape(QFrame::Panel);
  PAN_Solandix->setFrameShadow(QFrame::Raised);
  PAN_Solandix->setLineWidth(3);
  // Without this the panel would not paint the palette's window colour set below.
  PAN_Solandix->setAutoFillBackground(true);
  QPalette background = PAN_Solandix->palette();
  background.setColor(QPalette::Window, QColor(0x1F, 0x3A, 0x5F));
  PAN_Solandix->setPalette(background);

  IM_Kesp = named(new QLabel(PAN_Solandix), "IM_Kesp");
  // The shadow first, so that the title is drawn over it.
  LB_Title[1] = named(new QLabel(PAN_Solandix), "LB_Title_1");
  LB_Title[0] = named(new QLabel(PAN_Solandix), "LB_Title_0");
  LB_Version = named(new QLabel(tr("Version"), PAN_Solandix), "LB_Version");
  LB_32bits = named(new QLabel(tr("32 bits"), PAN_Solandix), "LB_32bits");
  LB_Warning1 = named(new QLabel(tr("WARNING: Experimental version"), PAN_Solandix), "LB_Warning1");
  LB_Warning2 = named(new QLabel(tr("DO NOT USE FOR OFFICIAL CALCULATIONS"), PAN_Solandix), "LB_Warning2");

  QFont titleFont = font();
  titleFont.setPointSize(22);
  titleFont.setBold(true);
  for (QLabel* title : LB_Title)
    title->setFont(titleFont);
  LB_Title[0]->setStyleSheet("color: white");
  LB_Title[1]->setStyleSheet("color: black");
  QFont versionFont = font();
  versionFont.setPointSize(11);
  LB_Version->setFont(versionFont);
  LB_Version->setStyleSheet("color: #DDE6F0");
  LB_32bits->setStyleSheet("color: #DDE6F0");
  QFont warningFont = font();
  warningFont.setBold(true);
  for (QLabel* warning : {LB_Warning1, LB_Warning2}) {
    warning->setFont(warningFont);
    warning->setAlignment(Qt::AlignCenter);
    warning->setStyleSheet("color: #FFD040");
  }
  // Comes last because placeLabels uses size hints, which depend on the fonts set above.
  load();
}

void FM_Load::setTitle(const QString& caption)
{
  LB_Title[0]->setText(QString(caption).replace('\r', '\n'));
  LB_Title[1]->setText(LB_Title[0]->text());
}

void FM_Load::load()
{
  const SuiteProgram::State& program = SuiteProgram::state();
  const QIcon icon = QApplication::windowIcon();
  // The application's own icon is preferred; the suite's mark stands in when none is set.
  IM_Kesp->setPixmap(icon.isNull() ? SuiteMark(IconSize) : icon.pixmap(IconSize, IconSize));
  LB_32bits->hide();
  // The title must be set before placeLabels, so that its line breaks count in the measured
  // height.
  setTitle(QString::fromStdString(program.Title));
  // Appends to the word already on the label, so a second call would add the version twice.
  LB_Version->setText(LB_Version->text() + " " + QString::fromStdString(Outils::FormatVersion()));
  placeLabels();
  const bool experimental = program.Revision >= 2000;
  LB_Warning1->setVisible(experimental);
  LB_Warning2->setVisible(experimental);
  Outils::CenterSplash(*this);
}

void FM_Load::placeLabels()
{
  IM_Kesp->setGeometry(Margin, Margin + 8, IconSize, IconSize);
  // The text column starts at 16 + 48 + 16 = 80 and is 460 - 80 - 16 = 364 pixels wide.
  const int left = IM_Kesp->x() + IconSize + Margin;
  const int width = PAN_Solandix->width() - left - Margin;
  const int titleHeight = LB_Title[0]->sizeHint().height();
  LB_Title[1]->setGeometry(left + 2, Margin + 2, width, titleHeight);
  LB_Title[0]->setGeometry(left, Margin, width, titleHeight);
  // QRect's bottom is the last row inside the rectangle, so adding 6 leaves five free rows.
  LB_Version->setGeometry(left, LB_Title[0]->geometry().bottom() + 6, width, LB_Version->sizeHint().height());
  LB_32bits->setGeometry(left, LB_Version->geometry().bottom() + 4, width, LB_32bits->sizeHint().height());
  const int warningWidth = PAN_Solandix->width() - 20;
  const int warningHeight = LB_Warning1->sizeHint().height();
  // The warnings start below whichever reaches lower, the version or the icon. The icon's last row
  // is 24 + 48 - 1 = 71, so the first warning is at 111 or lower.
  const int firstWarning = std::max(LB_Version->geometry().bottom(), IM_Kesp->geometry().bottom()) + 40;
  LB_Warning1->setGeometry(10, firstWarning, warningWidth, warningHeight);
  LB_Warning2->setGeometry(10, LB_Warning1->geometry().bottom() + 10, warningWidth, warningHeight);
}

namespace {
ProgramWindow<FM_Load>& theSplash()
{
  // The holder is constructed at the first call, not during static initialisation; the form itself
  // is asked for by make.
  static ProgramWindow<FM_Load> splash;
  return splash;
}
} // namespace

void ShowSplash(const std::string& title)
{
  // Must come first: the lines below reach the form through the holder.
  theSplash().make();
  theSplash()->setTitle(QString::fromStdString(title));
  Outils::SetTopMost(*theSplash());
  theSplash()->show();
  SuiteProgram::state().SplashShown = true;
}

void CloseSplash()
{
  // The form may not exist, so closing is conditional, while the holder's reset and the flag below
  // are done either way.
  if (theSplash())
    theSplash()->close();
  theSplash().reset();
  SuiteProgram::state().SplashShown = false;
}
