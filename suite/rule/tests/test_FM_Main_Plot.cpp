// The hull girder ultimate strength on the report preview: the main
// window's plot command, open until the user closes it, and the report's
// chapter, whose plot begins a page of its own after the table.

#include "KespRuleMainTest.h"

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "FM_PrintScreen.h"
#include "PrintTarget.h"
#include "PrintUltimateStrengthCheck.h"
#include "PrintUtilities.h"
#include "RuleRunRecord.h"
#include "PictureBoxControl.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTimer>
#include <memory>

namespace {
class RulePlotCommand : public KespRuleMainTest
{
};

FM_PrintScreen* openPreview()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* preview = qobject_cast<FM_PrintScreen*>(w); preview && preview->isVisible())
      return preview;
  return nullptr;
}

int pixelsOf(const QImage& image, QRgb colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return count;
}
} // namespace

TEST_F(RulePlotCommand, TheCurvesOnAPreviewPageUntilItIsClosed)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  Ergon2000::TY_UltResult& r = s.Engine.UltResult;
  r.CurvatureMax = 1.0e-9f;
  for (std::size_t i = 0; i <= 100; ++i) {
    const float f = std::min(1.0f, float(i) / 50.0f);
    r.HogVertical[i] = 2.0e6f * f;
    r.HogHorizontal[i] = 1.0e6f * f;
    r.HogMoment[i] = 2.3e6f * f;
    r.SagVertical[i] = -1.5e6f * f;
    r.SagHorizontal[i] = -0.7e6f * f;
    r.SagMoment[i] = -1.6e6f * f;
  }
  r.HogMaximum = 2.3e6f;
  r.SagMaximum = 1.6e6f; // a magnitude, as the library stores it
  r.HogLastStep = r.SagLastStep = 100;
  s.Engine.Run.Global.Check.UltMoment[1] = 2.3e6f;
  s.Engine.Run.Global.Loads.Factored[1] = 1.0e6f;
  s.Engine.Run.Global.Loads.Factored[2] = -0.8e6f;

  QImage page;
  bool wasOpen = false;
  // The user looks at the page once it waits for them, then closes it.
  QTimer user;
  int looks = 0;
  QObject::connect(&user, &QTimer::timeout, [&] {
    FM_PrintScreen* preview = openPreview();
    if (preview && Kespul::state().Title.size() > 0 && SuiteProgram::state().Busy != 0) {
      wasOpen = true;
      page = preview->PIC_Print().image();
      preview->close();
    } else if (++looks > 200 && preview) {
      preview->close(); // never left waiting
    }
  });
  user.start(20);
  window.ME_TraceHGUS->trigger();
  user.stop();

  ASSERT_TRUE(wasOpen);
  EXPECT_EQ(openPreview(), nullptr) << "the preview is unloaded when the user leaves it";
  ASSERT_FALSE(page.isNull());
  // The screen's colours: vertical blue, horizontal green, resultant red,
  // the applied moments magenta.
  for (QRgb colour : {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)})
    EXPECT_GT(pixelsOf(page, colour), 20) << std::hex << colour;
  EXPECT_GT(pixelsOf(page, qRgb(225, 0, 225)), 0) << "the applied moments, a thin dash-dot line";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RulePlotCommand, OnThePreviewTheChaptersPlotBeginsANewPage)
{
  ensureApplication();
  KespRule::RuleRunResults run;
  run.Options.RunKind = 1;
  run.Global.Check.UltMoment[1] = 2.0e6f;
  Ergon2000::TY_UltResult r;
  r.CurvatureMax = 1.0e-9f;
  for (std::size_t i = 0; i <= 100; ++i) {
    r.HogVertical[i] = 2.0e4f * float(i);
    r.SagVertical[i] = -1.0e4f * float(i);
  }
  r.HogMaximum = 2.0e6f;
  r.SagMaximum = 1.0e6f;
  r.HogLastStep = r.SagLastStep = 100;
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f;
  PrintSettings settings;
  settings.FontSize = 10;
  settings.FontName = "Arial";

  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("ultimate"));
  window->show();
  PrintTarget target(*window);
  PrintUtilities::InitPage(target, settings);
  // The user pages on once the table's page waits.
  QTimer user;
  int nexts = 0;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy != 0 && window->BT_Print(1).isEnabled()) {
      ++nexts;
      window->BT_Print(1).click();
    }
  });
  user.start(20);
  PrintUltimateStrengthCheck::PrintChapter(target, settings, bsd, run, r, Ergon2000::TY_UltOptions{});
  user.stop();

  EXPECT_EQ(nexts, 1);
  ASSERT_EQ(target.PIC_Store().size(), 2u);
  const QImage table = target.PIC_Store().front();
  const QImage plot = target.PageImage();
  EXPECT_EQ(pixelsOf(table, qRgb(0, 0, 255)), 0) << "no curve on the table's page";
  EXPECT_GT(pixelsOf(plot, qRgb(0, 0, 255)), 20) << "the vertical curve on the next page";
  window->close();
}
