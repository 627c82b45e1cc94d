/*
 * Builds the About box at a fixed size and fills it in two steps. The constructor creates the
 * controls and has languageChange write the translated labels and some placeholders; init then
 * replaces the placeholders with the program's names, version and notice. The OK button is the
 * only control connected to an action.
 */
#include "dlgAbout.h"

#include "WSP_FormFont.h"
#include "WSP_Images.h"
#include "WSP_Program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {
// Makes one of the right-aligned, dark blue name labels. Its size is in points and its font is set
// directly, so these labels do not follow the small font of the form.
QLabel* identityLabel(QWidget* parent, const char* name, const QRect& geometry, int points, bool bold)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  QFont font("Arial Black", points);
  if (bold)
    font.setWeight(QFont::Bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 127));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}
} // namespace

dlgAbout::dlgAbout(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), myImage(WSP_Images::pixmap("about", QSize(110, 110)))
{
  setObjectName(name != nullptr ? name : "dlgAbout");
  setModal(modal);
  WSP_applyFormFont(*this);
  // Equal minimum and maximum keep the user from resizing the box.
  setMinimumSize(420, 360);
  setMaximumSize(420, 360);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  PixmapLabel1 = new QLabel(this);
  PixmapLabel1->setObjectName("PixmapLabel1");
  PixmapLabel1->setGeometry(20, 20, 110, 110);
  PixmapLabel1->setPixmap(myImage);
  PixmapLabel1->setScaledContents(true);
  txt_AppGroup = identityLabel(this, "txt_AppGroup", {140, 10, 260, 38}, 16, true);
  txt_AppName = identityLabel(this, "txt_AppName", {140, 43, 260, 24}, 12, true);
  txt_version = identityLabel(this, "txt_version", {210, 70, 190, 20}, 10, false);
  txt_text = new QLabel(this);
  txt_text->setObjectName("txt_text");
  txt_text->setGeometry(30, 140, 350, 130);
  txt_text->setWordWrap(true);
  txt_email = new QLabel(this);
  txt_email->setObjectName("txt_email");
  txt_email->setGeometry(90, 270, 72, 21);
  edt_MailAddress = new QLineEdit(this);
  edt_MailAddress->setObjectName("edt_MailAddress");
  edt_MailAddress->setGeometry(170, 270, 170, 20);
  edt_MailAddress->setReadOnly(true);
  edt_MailAddress->setFrame(false);
  // The background color of a line edit is the Base role. The grey and the missing frame make the
  // address look like a label, while its text can still be selected and copied.
  QPalette palette = edt_MailAddress->palette();
  palette.setColor(QPalette::Base, QColor(192, 192, 192));
  edt_MailAddress->setPalette(palette);
  buttonOk = new QPushButton(this);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setGeometry(160, 320, 80, 25);
  buttonOk->setAutoDefault(true);
  buttonOk->setDefault(true);

  // Must run before init: it writes placeholder texts such as "txt_AppName", which init
  // overwrites.
  languageChange();
  resize(QSize(420, 360).expandedTo(minimumSizeHint()));
  connect(buttonOk, &QPushButton::clicked, this, &dlgAbout::buttonOk_clicked);
  init();
}

void dlgAbout::init()
{
  setWindowTitle(tr("About %1").arg(WSP_Program::ProductName));
  txt_AppGroup->setText(WSP_Program::AppName);
  txt_AppName->setText(WSP_Program::ProductName);
  txt_version->setText(QString::asprintf("Version %s", WSP_Program::Version));
  txt_text->setText(tr("Rule checks of bulk carrier midship sections after the common structural rules for bulk carriers.\n\n"
                       "The results are the engineer's to verify: check every scantling against the rules in force before "
                       "it is built or submitted for approval."));
  edt_MailAddress->setText(ContactAddress);
  edt_MailAddress->setModified(false);
}

void dlgAbout::buttonOk_clicked()
{
  // The box has nothing to accept, so OK ends it with the same result as Esc.
  reject();
}

// Puts the title, the notice and the name labels back to placeholders, so a later call must be
// followed by init.
void dlgAbout::languageChange()
{
  setWindowTitle(tr("About"));
  txt_email->setText(tr("e-mail contact:"));
  buttonOk->setText(tr("OK"));
  buttonOk->setShortcut(QKeySequence());
  txt_text->setText("txt_text");
  txt_AppGroup->setText("txt_AppGroup");
  txt_AppName->setText("txt_AppName");
  txt_version->setText("txt_version");
  edt_MailAddress->setText(ContactAddress);
}
