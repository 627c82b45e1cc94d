// The window that explains the relative deflections: its caption, its
// picture, and Ok, which hides it and changes nothing.
#include "FM_DeflectionImage.h"
#include "FM_Pic.h"
#include "MkespinFixture.h"

#include <QPushButton>
#include <QTest>

using namespace KespInCore;

namespace {
// Adds nothing to KespInTest but a name of its own for these tests.
class DeflectionImage : public KespInTest
{
};
} // namespace

TEST_F(DeflectionImage, ShowsTheDeflectionPictureAndOkHidesItWithNothingChanged)
{
  Kespin::state().Section = smallSection();
  const SectionRecord before = Kespin::state().Section;
  bool shown = false;
  // The dialog is checked inside the handler, while ShowDeflectionImage still has it open.
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    shown = true;
    // The cast to a reference throws if another dialog arrives, which fails the test.
    auto& window = dynamic_cast<FM_DeflectionImage&>(dialog);
    EXPECT_EQ(window.windowTitle(), "Bending stresses from relative deflections");
    EXPECT_EQ(window.Picture1->picture(), (FM_Pic::Picture{FM_Pic::Set::Deflection, 0}));
    EXPECT_EQ(window.BT_Ok->text(), "&Ok");
    window.show();
    const QImage picture = window.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // All pixels less the white ones leaves the drawn ones; more than 1000 of them show that a
    // picture was painted and not just assigned.
    EXPECT_GT(picture.width() * picture.height() - countColour(picture, picture.rect(), Qt::white), 1000);
    QTest::mouseClick(window.BT_Ok, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Ok has to end the dialog through accept(), not merely hide it.
    EXPECT_EQ(window.result(), QDialog::Accepted);
  };
  ShowDeflectionImage();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Kespin::state().Section, before);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
  EXPECT_FALSE(Kespin::state().SectionModified);
}

TEST_F(DeflectionImage, ShownOverTheFormThatAsksForIt)
{
  QWidget form;
  QWidget* shownOver = nullptr;
  // Only the parent is noted, and the dialog is never shown, so the handler returns at once.
  Kespin::services().ShowModal = [&](QDialog& dialog) { shownOver = dialog.parentWidget(); };
  ShowDeflectionImage(&form);
  EXPECT_EQ(shownOver, &form);
}
