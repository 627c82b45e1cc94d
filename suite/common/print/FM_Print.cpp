/*
 * Builds the print dialog, shows a print settings record in it and writes the choices back into
 * that record when the dialog closes. The constructor makes the controls, connects the buttons and
 * ends with load(), so the controls are filled before the caller adds its chapters. Ok and Preview
 * commit the number fields, read the controls into a copy of the record and test that a chapter is
 * chosen; Ok tests the margins too. Both then hand the copy to close(), which Cancel reaches with
 * the record unchanged. close() stores record and tag before hiding, so the caller finds both
 * ready.
 */
#include "FM_Print.h"

#include "DLL_ZqUtil32.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "NumberField.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "WinSysColors.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Takes the start page and the font size, whose fields end at 32766 and 72, so the result fits the
// 16 bits.
std::int16_t rounded(double value)
{
  return Vbrt::toInteger(Vbrt::roundHalfEven(value));
}

// A page seen from the side of its foot: the footer line at the foot
// margin, the text ending at the bottom margin.
QPixmap marginPicture()
{
  // The picture uses four flat colours, drawn without antialiasing, because they serve as keys:
  // the ApplySysColors calls below look for exactly these values.
  QImage page(96, 120, QImage::Format_RGB32);
  page.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter painter(&page);
  painter.fillRect(QRect(12, 8, 72, 104), Qt::white);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  // Ten text lines, at y = 16, 22 and so on to 70; they stop above the bottom margin at 80, and
  // the footer stands lower at 96.
  for (int y = 16; y < 72; y += 6)
    painter.drawLine(20, y, 76, y);
  painter.setPen(Qt::black);
  painter.drawLine(12, 80, 84, 80); // bottom margin
  painter.drawLine(36, 96, 60, 96); // footer
  // drawRect covers one pixel more than its width and height, so 71 by 103 frames exactly the 72
  // by 104 white page filled above.
  painter.drawRect(QRect(12, 8, 71, 103));
  // The painter must let go of the image before its pixels are recoloured and it is turned into a
  // pixmap.
  painter.end();
  // Repainted in the system colours on a display of 256 colours or fewer.
  DLL_ZqUtil32::ApplySysColors(page, 0xC0C0C0, WinSysColors::GetSysColor(WinSysColors::ButtonFace));
  DLL_ZqUtil32::ApplySysColors(page, 0x808080, WinSysColors::GetSysColor(WinSysColors::ButtonShadow));
  DLL_ZqUtil32::ApplySysColors(page, 0x000000, WinSysColors::GetSysColor(WinSysColors::ButtonText));
  DLL_ZqUtil32::ApplySysColors(page, 0xFFFFFF, WinSysColors::GetSysColor(WinSysColors::Window));
  return QPixmap::fromImage(page);
}

QString text(float value)
{
  // Stays alive to the end of the function, so it spans the formatting of the number.
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::generalNumber(value));
}
} // namespace

FM_Print::FM_Print(PrintSettings& settings, QWidget* parent) : QDialog(parent), mySettings(settings)
{
  setObjectName("FM_Print");
  setWindowTitle(tr("Print"));
  LI_Print = named(new QListWidget(this), "LI_Print");
  // A click toggles one chapter and leaves the others as they are, with no Ctrl key needed.
  LI_Print->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* listLabel = new QLabel(tr("&Print :"), this);
  listLabel->setBuddy(LI_Print);
  BT_All[0] = named(new QPushButton(tr("&All"), this), "BT_All_0");
  BT_All[1] = named(new QPushButton(tr("&None"), this), "BT_All_1");
  SSTab1 = named(new QTabWidget(this), "SSTab1");
  // pageTab() and userTab() create the controls that load() fills, so both must run before the end
  // of the constructor.
  SSTab1->addTab(pageTab(), tr("Page set-up"));
  SSTab1->addTab(userTab(), tr("User"));
  BT_Ok = named(new QPushButton(tr("&Ok"), this), "BT_Ok");
  BT_Preview = named(new QPushButton(tr("&Preview"), this), "BT_Preview");
  BT_Cancel = named(new QPushButton(tr("&Cancel"), this), "BT_Cancel");
  BT_Ok->setDefault(true);

  auto* chapters = new QVBoxLayout;
  chapters->addWidget(listLabel);
  chapters->addWidget(LI_Print, 1);
  auto* all = new QHBoxLayout;
  all->addWidget(BT_All[0]);
  all->addWidget(BT_All[1]);
  chapters->addLayout(all);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {BT_Ok, BT_Preview, BT_Cancel})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(chapters);
  layout->addWidget(SSTab1, 1);
  layout->addLayout(buttons);

  connect(BT_All[0], &QPushButton::clicked, this, [this] { selectAll(true); });
  connect(BT_All[1], &QPushButton::clicked, this, [this] { selectAll(false); });
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Print::okClicked);
  connect(BT_Preview, &QPushButton::clicked, this, &FM_Print::previewClicked);
  // This is the dialog's own close() with a tag, not QWidget::close(). It is given the caller's
  // record itself, so nothing changes.
  connect(BT_Cancel, &QPushButton::clicked, this, [this] { close(QStringLiteral("Cancel"), mySettings); });
  load();
}

QWidget* FM_Print::pageTab()
{
  auto* tab = new QWidget(this);
  CB_Printer = named(new QComboBox(tab), "CB_Printer");
  CB_Font = named(new QComboBox(tab), "CB_Font");
  // FillControls shows the stored font with setEditText, which needs an editable box. It also lets
  // a name stand that is not among the installed families; the symbol font works the same way.
  CB_Font->setEditable(true);
  TX_FontSize = NumberField::make(tab, "TX_FontSize", 1, 72, NumberField::Kind::Whole);
  CB_Symbol = named(new QComboBox(tab), "CB_Symbol");
  CB_Symbol->setEditable(true);
  TX_StartPage = NumberField::make(tab, "TX_StartPage", 0, 32766, NumberField::Kind::Whole);
  FR_Margins = named(new QGroupBox(tr("Margins"), tab), "FR_Margins");
  // The order 0 left, 1 bottom, 2 foot is relied on by the rows below, by FillControls and
  // GetControls, and by goOn, which puts the focus into number 1.
  const char* marginNames[] = {"TX_Margin_0", "TX_Margin_1", "TX_Margin_2"};
  for (std::size_t i = 0; i < TX_Margin.size(); ++i)
    TX_Margin[i] = NumberField::make(FR_Margins, marginNames[i], 0, 20, NumberField::Kind::Decimal);
  PIC_FootBot = named(new QLabel(FR_Margins), "PIC_FootBot");
  PIC_FootBot->setPixmap(marginPicture());

  auto* margins = new QFormLayout;
  margins->addRow(tr("&Left (cm) :"), TX_Margin[0]);
  margins->addRow(tr("&Bottom (cm) :"), TX_Margin[1]);
  margins->addRow(tr("&Foot (cm) :"), TX_Margin[2]);
  auto* frame = new QHBoxLayout(FR_Margins);
  frame->addLayout(margins);
  frame->addWidget(PIC_FootBot);
  auto* form = new QFormLayout;
  form->addRow(tr("&Printer :"), CB_Printer);
  form->addRow(tr("Font :"), CB_Font);
  form->addRow(tr("Font size :"), TX_FontSize);
  form->addRow(tr("S&ymbol font name :"), CB_Symbol);
  form->addRow(tr("&Start page :"), TX_StartPage);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(form);
  layout->addWidget(FR_Margins);
  return tab;
}

QWidget* FM_Print::userTab()
{
  auto* tab = new QWidget(this);
  TX_User[0] = named(new QLineEdit(tab), "TX_User_0");
  TX_User[1] = named(new QLineEdit(tab), "TX_User_1");
  auto* form = new QFormLayout(tab);
  form->addRow(tr("&User name :"), TX_User[0]);
  form->addRow(tr("Or&ganisation :"), TX_User[1]);
  return tab;
}

void FM_Print::load()
{
  Outils::MouseWait();
  Outils::CenterForm(*this);
  std::int16_t& busy = SuiteProgram::state().Busy;
  // The program's shared busy flag is -1 while the controls are filled and 0 afterwards, whatever
  // it held before.
  busy = -1;
  PrintUtilities::FillPrinterCombo(*CB_Printer);
  // The fonts of the printer are the fonts the painter draws with.
  CB_Font->clear();
  CB_Symbol->clear();
  const QStringList families = QFontDatabase().families();
  CB_Font->addItems(families);
  CB_Symbol->addItems(families);
  // Must follow addItems: filling an empty combo box makes its first entry current, which would
  // overwrite the stored font names.
  FillControls(mySettings);
  busy = 0;
  Outils::MouseDefault();
}

void FM_Print::showEvent(QShowEvent* event)
{
  // The cursor is set back once more here, since time may pass between the constructor, which
  // already did so, and the moment the dialog appears.
  QDialog::showEvent(event);
  Outils::MouseDefault();
}

void FM_Print::AddChapter(const QString& name, int chapter)
{
  auto* item = new QListWidgetItem(name, LI_Print);
  // GetControls uses this number as the index into PrintItems, so it decides where the choice is
  // stored, not the position in the list.
  item->setData(Qt::UserRole, chapter);
}

void FM_Print::PreviewEnabled(bool enabled)
{
  BT_Preview->setEnabled(enabled);
}

// Leaves the chapter list and the printer box alone: the selection kept in PrintItems is not shown
// again.
void FM_Print::FillControls(const PrintSettings& settings)
{
  TX_StartPage->setValue(settings.StartPage);
  TX_Margin[0]->setText(text(settings.LeftMargin));
  TX_Margin[1]->setText(text(settings.BottomMargin));
  TX_Margin[2]->setText(text(settings.FootMargin));
  TX_User[0]->setText(QString::fromStdString(settings.User));
  TX_User[1]->setText(QString::fromStdString(settings.Organisation));
  CB_Symbol->setEditText(QString::fromStdString(settings.SymbolFontName));
  CB_Font->setEditText(QString::fromStdString(settings.FontName));
  TX_FontSize->setValue(settings.FontSize);
}

void FM_Print::GetControls(PrintSettings& settings) const
{
  // PrintItems is indexed by chapter number, so its size comes from the highest one. With chapters
  // 1, 3 and 7 listed and 3 selected it gets 8 entries, of which entry 3 is -1 and the others 0.
  // An empty list gives a single 0.
  int highest = 0;
  for (int i = 0; i < LI_Print->count(); ++i)
    highest = std::max(highest, LI_Print->item(i)->data(Qt::UserRole).toInt());
  settings.PrintItems.assign(static_cast<std::size_t>(highest) + 1, 0);
  for (int i = 0; i < LI_Print->count(); ++i) {
    const QListWidgetItem* item = LI_Print->item(i);
    const int chapter = item->data(Qt::UserRole).toInt();
    // A chapter with a negative number is listed but has no entry to go to, so it is passed over.
    // If two items share a number, the later one decides.
    if (chapter >= 0)
      settings.PrintItems[static_cast<std::size_t>(chapter)] = item->isSelected() ? -1 : 0;
  }
  // The record's present number goes along with each field, so the record must hold values on
  // entry; both callers pass a copy of mySettings.
  settings.StartPage = rounded(NumberField::value(*TX_StartPage, settings.StartPage));
  settings.LeftMargin = static_cast<float>(NumberField::value(*TX_Margin[0], settings.LeftMargin));
  settings.BottomMargin = static_cast<float>(NumberField::value(*TX_Margin[1], settings.BottomMargin));
  settings.FootMargin = static_cast<float>(NumberField::value(*TX_Margin[2], settings.FootMargin));
  // The printer goes to PrintUtilities and not into the record. okClicked relies on this order:
  // marginsAccepted later calls UnprintableHeight(), which is given no printer.
  PrintUtilities::SelectPrinter(*CB_Printer);
  settings.FontName = CB_Font->currentText().toStdString();
  settings.FontSize = rounded(NumberField::value(*TX_FontSize, settings.FontSize));
  settings.SymbolFontName = CB_Symbol->currentText().toStdString();
  settings.User = Outils::Trim(TX_User[0]->text().toStdString());
  settings.Organisation = Outils::Trim(TX_User[1]->text().toStdString());
}

void FM_Print::selectAll(bool selected)
{
  Outils::SelectAllItems(*LI_Print, selected);
}

void FM_Print::okClicked()
{
  // Lets events already waiting be handled before the controls are read.
  QCoreApplication::processEvents();
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // Read into a copy: the caller's record changes only when the dialog closes.
  PrintSettings chosen = mySettings;
  GetControls(chosen);
  // Tested before the margins, so the user is not asked to accept margins for a print without
  // chapters.
  if (PrintUtilities::NothingSelected(chosen.PrintItems)) {
    Outils::MsgWarning("Please choose an item to print");
    return;
  }
  if (!marginsAccepted(chosen))
    return;
  Outils::MouseWait();
  close(QStringLiteral("Ok"), chosen);
}

// Two separate questions, both of which can come up. With a minimum of 1.0, foot 1.5 and bottom
// 0.5, the first asks because 0.5 is below 1.0, and after OK the second asks because 0.5 is below
// 1.5. Equal margins pass the second test.
bool FM_Print::marginsAccepted(const PrintSettings& chosen)
{
  const double minimum = PrintUtilities::MinimumMargin(PrintUtilities::UnprintableHeight());
  if (chosen.FootMargin < minimum || chosen.BottomMargin < minimum) {
    const NearestRounding nearest;
    std::string warning = "Foot and bottom margin should be greater than ";
    // The text shows one decimal, while the test above uses the full number.
    warning += Vbrt::format(minimum, "#0.0");
    if (!goOn(warning))
      return false;
  }
  // goOn runs only when the comparison fails, so margins in order bring up no message.
  return chosen.BottomMargin >= chosen.FootMargin || goOn("Bottom margin should be greater than foot margin.");
}

// The warning with OK and Cancel; Cancel puts the focus into the bottom margin.
bool FM_Print::goOn(std::string warning)
{
  warning += "\rContinue ?";
  const WinPrompts::Message box{warning, SuiteProgram::state().Title, WinPrompts::Buttons::OKCancel, WinPrompts::Icon::Exclamation};
  if (WinPrompts::message(box) == WinPrompts::Answer::OK)
    return true;
  TX_Margin[1]->setFocus();
  return false;
}

// Follows okClicked but leaves out marginsAccepted: a preview is shown whatever the margins are.
void FM_Print::previewClicked()
{
  if (!ZqInput::commitAll(*this))
    return;
  Outils::MouseWait();
  QCoreApplication::processEvents();
  PrintSettings chosen = mySettings;
  GetControls(chosen);
  if (PrintUtilities::NothingSelected(chosen.PrintItems)) {
    Outils::MsgWarning("Please choose an item to print");
    return;
  }
  close(QStringLiteral("Preview"), chosen);
}

void FM_Print::close(const QString& tag, const PrintSettings& chosen)
{
  // Record and tag are set before hide(), since the caller reads them once the dialog has gone. On
  // Cancel `chosen` is mySettings itself, and the assignment changes nothing.
  mySettings = chosen;
  myTag = tag;
  hide();
  done(tag == u"Cancel" ? QDialog::Rejected : QDialog::Accepted);
}
