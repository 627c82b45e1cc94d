/*
 * Builds the preferences dialog in code, fills it from the host's records and the settings file,
 * and writes the entries back on OK. One set of size controls serves both devices: mySizes holds a
 * working record for each, ShowSizes copies a record to the controls and GetSizes copies the
 * controls back. Numbers still being typed must be committed before GetSizes reads them. Preview
 * lends the edited screen sizes to the host's view for one redraw, while OK stores the sizes for
 * good. The host's config and view records are used through pointers, so they must outlive the
 * dialog.
 */
#include "FM_Pref.h"
#include "NamedControl.h"

#include "DLL_GrKesp.h"
#include "KespIni.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "Vbrt.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {
// Ids of the resource strings that load() fetches as settings-file section names: 301 for device
// 0, 302 for device 1.
enum : int { ScreenSizesText = 301, PrinterSizesText = 302 };


// The box is made without a parent; the form layout that later takes it in gives it one, and with
// it an owner.
ZqInput* numberBox(const char* name, const char* format)
{
  ZqInput* box = named(new ZqInput, name);
  box->setFormat(format);
  return box;
}

// Runs before the index is cast to std::size_t, where -1 would turn into a huge subscript instead
// of an error.
void checkDevice(int device)
{
  if (device != 0 && device != 1)
    throw std::out_of_range("device " + std::to_string(device));
}
} // namespace

// The order matters: all controls are created first, then laid out, then connected, and load()
// comes last because it writes to nearly every one of them.
FM_Pref::FM_Pref(const PreferencesHost& host, QWidget* parent) : QDialog(parent), myHost(host)
{
  setObjectName("FM_Pref");
  setWindowTitle(tr("Preferences"));
  setModal(true);

  TX_Path = named(new QLineEdit, "TX_Path");
  TX_Path->setMinimumWidth(320); // room for a whole folder path
  TX_Radius = numberBox("TX_Radius", "###0.0##");
  TX_Mouse = numberBox("TX_Mouse", "###0.0##");
  TX_Zoom = numberBox("TX_Zoom", "###0.0##");
  // Stored in single precision; a radius or tolerance is never negative, and
  // a zoom factor is greater than 0.
  for (ZqInput* box : {TX_Radius, TX_Mouse, TX_Zoom})
    box->setBounds(0.0, std::numeric_limits<float>::max());
  // Takes 0 itself out of the range set just above, for this box alone; the radius and the
  // tolerance may still be 0.
  TX_Zoom->setLowerBoundExcluded(true);
  OP_Bak = named(new QCheckBox(tr("Keep a backup copy of the database")), "OP_Bak");
  OP_Device = {named(new QRadioButton(tr("Screen")), "OP_Device_0"), named(new QRadioButton(tr("Printer")), "OP_Device_1")};
  CB_Font = named(new QComboBox, "CB_Font");
  // Editable, so that a stored font name that is not among the installed families can still be
  // shown and kept.
  CB_Font->setEditable(true);
  TX_Panel = numberBox("TX_Panel", "#0");
  TX_Node = numberBox("TX_Node", "#0");
  TX_Axis = numberBox("TX_Axis", "#0");
  TX_Stiff = numberBox("TX_Stiff", "#0");
  TX_Margin = numberBox("TX_Margin", "##0.0#");
  TX_Factor = numberBox("TX_Factor", "#0");
  // The sizes and the factor are stored as 16-bit integers: whole numbers, a
  // font size at least 1, and no value beyond what 16 bits hold is taken.
  for (ZqInput* size : {TX_Panel, TX_Node, TX_Axis, TX_Stiff})
    size->setBounds(1, std::numeric_limits<std::int16_t>::max());
  TX_Factor->setBounds(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  for (ZqInput* whole : {TX_Panel, TX_Node, TX_Axis, TX_Stiff, TX_Factor})
    whole->setWholeNumbers(true);
  // A margin is never negative.
  TX_Margin->setBounds(0.0, std::numeric_limits<float>::max());
  BT_Preview = named(new QPushButton(tr("Preview")), "BT_Preview");
  BT_Ok = named(new QPushButton(tr("OK")), "BT_Ok");
  BT_cancel = named(new QPushButton(tr("Cancel")), "BT_cancel");

  auto* general = new QWidget;
  auto* generalForm = new QFormLayout(general);
  generalForm->addRow(tr("Working folder"), TX_Path);
  generalForm->addRow(tr("Default radius (m)"), TX_Radius);
  generalForm->addRow(tr("Click tolerance"), TX_Mouse);
  generalForm->addRow(tr("Zoom factor"), TX_Zoom);
  generalForm->addRow(OP_Bak);

  auto* drawing = new QWidget;
  auto* drawingLayout = new QVBoxLayout(drawing);
  auto* devices = new QHBoxLayout;
  devices->addWidget(OP_Device[0]);
  devices->addWidget(OP_Device[1]);
  devices->addStretch();
  devices->addWidget(BT_Preview);
  drawingLayout->addLayout(devices);
  auto* sizesForm = new QFormLayout;
  auto* fontLabel = named(new QLabel(tr("Font")), "LB_Font");
  sizesForm->addRow(fontLabel, CB_Font);
  sizesForm->addRow(tr("Panel numbers"), TX_Panel);
  sizesForm->addRow(tr("Node numbers"), TX_Node);
  sizesForm->addRow(tr("Axes"), TX_Axis);
  sizesForm->addRow(tr("Stiffener numbers"), TX_Stiff);
  sizesForm->addRow(tr("Margin (%)"), TX_Margin);
  sizesForm->addRow(tr("Reduction factor"), TX_Factor);
  drawingLayout->addLayout(sizesForm);

  auto* tabs = named(new QTabWidget, "SSTab1");
  tabs->addTab(general, tr("General"));
  tabs->addTab(drawing, tr("Drawing"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  for (int index = 0; index < 2; ++index)
    connect(OP_Device[static_cast<std::size_t>(index)], &QRadioButton::clicked, this, [this, index] { deviceClicked(index); });
  connect(BT_Preview, &QPushButton::clicked, this, &FM_Pref::previewClicked);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Pref::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_Pref::reject);
  BT_Ok->setDefault(true);

  load();
}

// Fills the general page straight from the host's config, but the size controls only by way of
// mySizes.
void FM_Pref::load()
{
  Outils::MouseWait();
  adjustSize();
  Outils::CenterSplash(*this);
  const ConfigSettings& config = *myHost.config;
  TX_Radius->setValue(config.DefaultRadius);
  TX_Mouse->setValue(config.ClickTolerance);
  TX_Zoom->setValue(config.ZoomFactor);
  TX_Path->setText(QString::fromStdString(config.WorkPath));
  // Only -1 counts as set; another value shows as unchecked, and OK then writes it back as 0.
  OP_Bak->setChecked(config.BakFile == -1);

  CB_Font->clear();
  // The families go in before ShowSizes sets the edit text, since filling the list would otherwise
  // replace the font name shown.
  CB_Font->addItems(QFontDatabase().families());

  // The screen record starts from the sizes the program is using now and the printer record from
  // its defaults; ReadSizes then works on both with the settings file.
  mySizes[0] = myHost.screenView->Sizes;
  mySizeSections = {DLL_GrKesp::GetResString(ScreenSizesText), DLL_GrKesp::GetResString(PrinterSizesText)};
  for (int device = 0; device < 2; ++device)
    KespIni::ReadSizes(myHost.settingsFile, mySizeSections[static_cast<std::size_t>(device)], mySizes[static_cast<std::size_t>(device)]);
  // setChecked does not emit clicked, so deviceClicked stays out of this first display and
  // ShowSizes has to be called directly.
  OP_Device[0]->setChecked(true);
  ShowSizes(0);
  Outils::MouseDefault();
}

// Returns the working record, which knows nothing of edits in the controls until GetSizes has run
// for that device.
const DisplaySizes& FM_Pref::sizes(int device) const
{
  checkDevice(device);
  return mySizes[static_cast<std::size_t>(device)];
}

void FM_Pref::ShowSizes(int device)
{
  checkDevice(device);
  const DisplaySizes& shown = mySizes[static_cast<std::size_t>(device)];
  CB_Font->setEditText(QString::fromStdString(Outils::CutAtNull(shown.FontName)));
  TX_Panel->setValue(shown.Panel_FontSize);
  TX_Node->setValue(shown.Node_FontSize);
  TX_Axis->setValue(shown.Axis_FontSize);
  TX_Stiff->setValue(shown.Stiff_FontSize);
  // The record holds a fraction and the box a percentage: 0.05 is shown as 5, and GetSizes turns 5
  // back into 0.05.
  TX_Margin->setValue(double(shown.Margin) * 100.0);
  TX_Factor->setValue(shown.Tracing_Reduction);
}

// Overwrites the whole record with what the controls show, so the device passed must be the one
// whose values are on display.
void FM_Pref::GetSizes(int device)
{
  checkDevice(device);
  DisplaySizes& stored = mySizes[static_cast<std::size_t>(device)];
  stored.FontName = CB_Font->currentText().toStdString();
  // The bounds set in the constructor keep these values within 16 bits, 1 to 32767 for the font
  // sizes, so the conversion has no overflow to deal with.
  stored.Panel_FontSize = Vbrt::toInteger(TX_Panel->value());
  stored.Node_FontSize = Vbrt::toInteger(TX_Node->value());
  stored.Axis_FontSize = Vbrt::toInteger(TX_Axis->value());
  stored.Stiff_FontSize = Vbrt::toInteger(TX_Stiff->value());
  stored.Tracing_Reduction = Vbrt::toInteger(TX_Factor->value());
  stored.Margin = static_cast<float>(TX_Margin->value() / 100.0);
}

int FM_Pref::shownDevice() const
{
  return OP_Device[0]->isChecked() ? 0 : 1;
}

void FM_Pref::deviceClicked(int index)
{
  // A size still being typed belongs to the device shown until now.
  ZqInput::commitAll(*this);
  // A preview is drawn with the host's screen view record, so it is offered for device 0 only.
  BT_Preview->setEnabled(index == 0);
  GetSizes(1 - index); // the record shown until now keeps its edits
  ShowSizes(index);
}

// Shows the edited sizes in the program's views without adopting them: swap in, rescale, redraw,
// swap back.
void FM_Pref::previewClicked()
{
  if (shownDevice() != 0 || !ZqInput::commitAll(*this))
    return;
  // A full copy, not a reference, because the record it comes from is overwritten two steps later.
  const DisplaySizes kept = myHost.screenView->Sizes;
  // The edits also land in the working record. That commits nothing: OK reads the controls again
  // and Cancel drops the record with the dialog.
  GetSizes(0);
  myHost.screenView->Sizes = mySizes[0];
  if (myHost.rescaleSectionPicture)
    myHost.rescaleSectionPicture();
  if (myHost.refreshViews)
    myHost.refreshViews();
  // Without this, a Cancel after a preview would leave the program drawing with sizes the user
  // never accepted. The second rescale fits the picture to the restored sizes.
  myHost.screenView->Sizes = kept;
  if (myHost.rescaleSectionPicture)
    myHost.rescaleSectionPicture();
}

void FM_Pref::okClicked()
{
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // The folder is checked in the same form in which it is stored, with the backslash added.
  const std::string path = Outils::AddBackslash(TX_Path->text().toStdString());
  if (!Outils::IsFolder(path)) {
    // The literal is split after the last escape because the d of "does" is a hexadecimal digit
    // and would be read as part of it.
    Outils::MsgWarning("The directory\xC2\xB2" + path + "\xC2\xB2" "does not exist");
    return;
  }
  // Reached only when the numbers and the folder are accepted, so a refused entry leaves the
  // host's config and the file as they were.
  ConfigSettings& config = *myHost.config;
  config.DefaultRadius = static_cast<float>(TX_Radius->value());
  config.ClickTolerance = static_cast<float>(TX_Mouse->value());
  config.ZoomFactor = static_cast<float>(TX_Zoom->value());
  config.WorkPath = path;
  config.BakFile = OP_Bak->isChecked() ? -1 : 0;
  KespIni::WriteConfig(myHost.settingsFile, config);
  // Only the device on display needs reading; the other record was filled when the user switched
  // away from it, or is still as loaded.
  GetSizes(shownDevice());
  for (int device = 0; device < 2; ++device)
    KespIni::WriteSizes(myHost.settingsFile, mySizeSections[static_cast<std::size_t>(device)], mySizes[static_cast<std::size_t>(device)]);
  // The host receives the screen sizes only; the printer sizes go no further than the settings
  // file.
  myHost.screenView->Sizes = mySizes[0];
  if (myHost.rescaleSectionPicture)
    myHost.rescaleSectionPicture();
  accept();
}
