/*
 * Lets the user pick one stored model of a given kind from a database file, with a drawn preview
 * for sections. The constructor reads the ship data, then fills the list, whose items carry the
 * model's number as data. Picking a row or ticking the preview box runs ItemClicked, and a repaint
 * of the picture box comes through eventFilter; both lead to drawPreview. The dialog answers
 * through its tag: the chosen number as text, or "Cancel".
 */
#include "FM_SelSec.h"

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SectionRecord.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum : int { AbscissaText = 116 };
}

FM_SelSec::FM_SelSec(const std::string& databasePath, int kind, QWidget* parent) : QDialog(parent), myPath(databasePath), myKind(kind)
{
  setObjectName("FM_SelSec");
  setModal(true);
  LB_Sections = named(new QLabel, "LB_Sections");
  LI_Sections = named(new QListWidget, "LI_Sections");
  OP_Preview = named(new QCheckBox(tr("&Preview")), "OP_Preview");
  PIC_Section = named(new PictureBoxControl, "PIC_Section");
  PIC_Section->setMinimumSize(260, 200);
  LB_X = named(new QLabel(QStringLiteral("x = ")), "LB_X");
  BT_Ok = named(new QPushButton(tr("&Ok")), "BT_Ok");
  BT_Cancel = named(new QPushButton(tr("&Cancel")), "BT_Cancel");

  auto* left = new QVBoxLayout;
  left->addWidget(LB_Sections);
  left->addWidget(LI_Sections, 1);
  left->addWidget(OP_Preview);
  auto* right = new QVBoxLayout;
  right->addWidget(PIC_Section, 1);
  right->addWidget(LB_X);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);
  BT_Ok->setDefault(true);

  // Both signals are needed: moving with the keys sends currentRowChanged, while a click on the
  // row already current sends only itemClicked.
  connect(LI_Sections, &QListWidget::itemClicked, this, &FM_SelSec::ItemClicked);
  connect(LI_Sections, &QListWidget::currentRowChanged, this, &FM_SelSec::ItemClicked);
  connect(LI_Sections, &QListWidget::itemDoubleClicked, this, &FM_SelSec::okClicked);
  connect(OP_Preview, &QCheckBox::clicked, this, &FM_SelSec::ItemClicked);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_SelSec::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, [this] { close(QStringLiteral("Cancel")); });
  PIC_Section->installEventFilter(this);

  const char* prefixes[] = {"Section(s) in ", "Bulkhead arr. in ", "Daririv Model(s) in "};
  // Any kind outside 0 to 2 gets the file name without a prefix.
  const QString prefix = kind >= 0 && kind <= 2 ? QString::fromLatin1(prefixes[kind]) : QString();
  LB_Sections->setText(prefix + QFileInfo(QString::fromStdString(databasePath)).fileName() + " :");
  // Read before the list is filled, because the connections above already work: a row made current
  // during the filling runs ItemClicked at once.
  try {
    FiBSD2000::ReadBsdFromDatabase(databasePath, myBsd);
  } catch (const std::exception&) {
    myBsd = {}; // incomplete ship data: the preview draws nothing
  }
  MHyperShared::FillModelList(*LI_Sections, databasePath, kind);
  resize(560, 360);
  Outils::CenterForm(*this);
}

void FM_SelSec::ItemClicked()
{
  // The row is -1 when nothing is current.
  if (LI_Sections->currentRow() < 0)
    return;
  drawPreview();
  PIC_Section->update();
}

void FM_SelSec::drawPreview()
{
  const QListWidgetItem* item = LI_Sections->currentItem();
  if (!item)
    return;
  Draw::PictureBox& picture = PIC_Section->picture();
  // Only sections are drawn; another item leaves the picture clear.
  if (!OP_Preview->isChecked() || myKind != 0) {
    FIke2::SetPictureWindow(picture);
    return;
  }
  Outils::MouseWait();
  SectionRecord section;
  bool quiet = true;
  float version = 0.0f;
  try {
    version = FIke2::ReadSection(myPath, item->data(Qt::UserRole).toInt(), section, true, quiet);
  } catch (const std::exception&) {
    // A failed read and an exception end alike: version 0 means there is no section to draw.
    version = 0.0f;
  }
  if (version == 0.0f) {
    FIke2::SetPictureWindow(picture);
  } else {
    {
      const NearestRounding nearest;
      LB_X->setText(QString::fromStdString(DLL_GrKesp::FormatRes(AbscissaText, {section.Main.SectX})));
    }
    // Wipes the previous section, which would otherwise stay under the new one.
    picture.Cls();
    FIke2::DrawSectionPreview(section, myBsd, picture);
  }
  Outils::MouseDefault();
}

bool FM_SelSec::eventFilter(QObject* watched, QEvent* event)
{
  // The filter runs before the picture box handles its own paint event, so the picture is drawn
  // anew first. With the preview on, this reads the section from the database at each repaint.
  if (watched == PIC_Section && event->type() == QEvent::Paint && LI_Sections->currentRow() >= 0)
    drawPreview();
  // The event is passed on, so the box still paints itself.
  return QDialog::eventFilter(watched, event);
}

void FM_SelSec::okClicked()
{
  const QListWidgetItem* item = LI_Sections->currentItem();
  // A double click arrives here too. With nothing chosen the dialog stays open.
  if (!item || LI_Sections->currentRow() < 0)
    return;
  // Model 42 gives the tag "42".
  close(QString::number(item->data(Qt::UserRole).toLongLong()));
}

void FM_SelSec::close(const QString& tag)
{
  myTag = tag;
  hide();
  // exec() returns only after this handler has finished, so a result set after hide() still
  // reaches its caller. Unlike done(), setResult sends no accepted or finished signal.
  setResult(tag == QStringLiteral("Cancel") ? QDialog::Rejected : QDialog::Accepted);
}
