/*
 * Builds the about dialog in one pass: the constructor creates the widgets at their design places,
 * then load fills them, sets the height and shifts the lower ones. Lengths are written in
 * centimetres and pass through whole twips to pixels at the screen's resolution. The title is two
 * labels, a shadow and the text over it, which placeTitle lines up beside the mark whenever the
 * caption changes.
 */
#include "FM_About.h"

#include "NamedControl.h"
#include "OutilsForms.h"
#include "SuiteMark.h"
#include "SuiteProgram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
// An inch is 1440 twips and 2.54 cm, which gives 566.9, rounded.
constexpr int TwipsPerCentimetre = 567;
constexpr int FormHeight = 5000;       // twips
constexpr int ExperimentalExtra = 400; // twips for the two warning lines
constexpr double FormWidth = 12.0;     // cm
const char* const SupportContact = "support@vandrelhull.example";

} // namespace

FM_About::FM_About(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_About");
  setWindowTitle(tr("About"));
  IM_Pelk = named(new QLabel(this), "IM_Pelk");
  IM_Pelk->setPixmap(SuiteMark(cm(2.6)));
  IM_Pelk->setFixedSize(IM_Pelk->pixmap(Qt::ReturnByValue).size());
  // Stays hidden: it holds the mark's picture and size, which load hands to IM_Zq.
  IM_Pelk->hide();
  IM_Zq = named(new QLabel(this), "IM_Zq");
  // The shadow is created before the title, because later siblings are stacked above earlier ones.
  LB_Title[1] = named(new QLabel(this), "LB_Title_1");
  LB_Title[0] = named(new QLabel(this), "LB_Title_0");
  QFont titleFont = font();
  titleFont.setPointSize(16);
  titleFont.setBold(true);
  for (QLabel* title : LB_Title)
    title->setFont(titleFont);
  LB_Title[1]->setStyleSheet("color: #C0CAD6");
  LB_Title[0]->setStyleSheet("color: #1F3A5F");
  LB_RuleEdition = named(new QLabel(this), "LB_RuleEdition");
  PIC_Icon = named(new QLabel(this), "PIC_Icon");
  LB_Contact = named(new QLabel(tr("e-mail contact :"), this), "LB_Contact");
  Text1 = named(new QLineEdit(this), "Text1");
  Text1->setReadOnly(true);
  LB_Warning1 = named(new QLabel(tr("WARNING: Experimental version"), this), "LB_Warning1");
  LB_Warning2 = named(new QLabel(tr("DO NOT USE FOR OFFICIAL CALCULATIONS"), this), "LB_Warning2");
  for (QLabel* warning : {LB_Warning1, LB_Warning2})
    warning->setStyleSheet("color: #B00000; font-weight: bold");
  BT_Ok = named(new QPushButton(tr("&Ok"), this), "BT_Ok");
  BT_Ok->setDefault(true);
  connect(BT_Ok, &QPushButton::clicked, this, &QDialog::accept);

  // The design places; the load moves the contact and the button down.
  PIC_Icon->setGeometry(cm(10.4), cm(0.3), cm(1.2), cm(1.2));
  PIC_Icon->setAlignment(Qt::AlignCenter);
  LB_RuleEdition->setGeometry(cm(3.6), cm(2.4), cm(8.0), cm(0.6));
  LB_Contact->setGeometry(cm(0.4), cm(2.6), cm(5.0), cm(0.5));
  Text1->setGeometry(cm(0.4), cm(3.1), cm(7.0), cm(0.7));
  // The right edge falls at 12 - 3.2 + 2.8 = 11.6 cm, which leaves 0.4 cm to the form's side.
  BT_Ok->setGeometry(cm(FormWidth - 3.2), cm(4.2), cm(2.8), cm(0.75));
  load();
}

int FM_About::twipsToPixels(int twips, int dotsPerInch)
{
  return static_cast<int>(std::lround(twips * double(dotsPerInch) / 1440.0));
}

int FM_About::cm(double centimetres) const
{
  // Rounds twice, first to twips: 2.6 cm becomes 1474 twips, then 98 pixels at 96 dpi. The
  // vertical resolution serves widths too, so proportions hold.
  return twipsToPixels(static_cast<int>(std::lround(centimetres * TwipsPerCentimetre)), logicalDpiY());
}

void FM_About::setTitle(const QString& caption)
{
  // The caption's carriage return is a line break on the label.
  LB_Title[0]->setText(QString(caption).replace('\r', '\n'));
  placeTitle();
}

void FM_About::setIcon(const QPixmap& picture)
{
  PIC_Icon->setPixmap(picture);
}

void FM_About::load()
{
  IM_Zq->setPixmap(IM_Pelk->pixmap(Qt::ReturnByValue));
  IM_Zq->setGeometry(cm(0.4), cm(0.3), IM_Pelk->width(), IM_Pelk->height());
  Text1->setText(SupportContact);
  const bool experimental = SuiteProgram::state().Revision >= 2000;
  // At 96 dpi the form is 333 pixels high, or 360 with the warnings.
  const int height = FormHeight + (experimental ? ExperimentalExtra : 0);
  setFixedSize(cm(FormWidth), twipsToPixels(height, logicalDpiY()));
  // The shift is relative to the current place, so load may run just once per form; a second call
  // would move these down another 2 cm. The button goes from 4.2 to 6.2 cm.
  for (QWidget* moved : std::initializer_list<QWidget*>{LB_Contact, Text1, BT_Ok})
    moved->move(moved->x(), moved->y() + cm(2.0));
  LB_Warning1->setVisible(experimental);
  LB_Warning2->setVisible(experimental);
  if (experimental) {
    // Measured from the button, hence after its move: the warnings start at about 7.0 and 7.4 cm.
    LB_Warning1->setGeometry(cm(0.4), BT_Ok->y() + cm(0.8), cm(FormWidth - 0.8), cm(0.4));
    LB_Warning2->setGeometry(cm(0.4), LB_Warning1->y() + cm(0.4), cm(FormWidth - 0.8), cm(0.4));
  }
  Outils::CenterForm(*this);
  // Needs the geometry given to IM_Zq above, from which the title's left edge and top are taken.
  placeTitle();
  LB_RuleEdition->setText("Pelk Rules    in force");
}

// The shadow lies at a sixth of the mark's height; the title a little right
// of and below it.
void FM_About::placeTitle()
{
  LB_Title[1]->setText(LB_Title[0]->text());
  const int left = IM_Zq->geometry().right() + cm(0.4);
  // A short title gets the room up to 10.2 cm, just before the icon at 10.4; a longer one gets the
  // width its text asks for.
  const int width = std::max(LB_Title[1]->sizeHint().width(), cm(FormWidth) - left - cm(1.8));
  LB_Title[1]->setGeometry(left, IM_Zq->y() + IM_Zq->height() / 6, width, LB_Title[1]->sizeHint().height());
  // The offset of 0.05 cm is 2 pixels at 96 dpi.
  LB_Title[0]->setGeometry(LB_Title[1]->x() + cm(0.05), LB_Title[1]->y() + cm(0.05), LB_Title[1]->width(), LB_Title[1]->height());
}

void FM_About::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  Outils::CenterForm(*this);
}
