#pragma once
// The number field walk over every page of a window: the fields shown, then
// each other page of each tab control brought forward in turn, so that a
// box on a page not in front is typed into too, then the page shown before
// brought back.

#include "NumberFieldWalk.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <set>
#include <string>

namespace NumberFieldPages {
// The number boxes typed into.
inline int Walk(QWidget& window, const WinPrompts::ScriptedPrompts& prompts, const NumberFieldWalk::Options& options = {})
{
  int boxes = NumberFieldWalk::Walk(window, prompts, options).boxes;
  for (const QPointer<QTabWidget> tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs || !tabs->isVisible())
      continue;
    const int shown = tabs->currentIndex();
    for (int page = 0; tabs && page < tabs->count(); ++page) {
      if (page == shown || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
        continue;
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      if (QWidget* content = tabs->widget(page))
        boxes += NumberFieldWalk::Walk(*content, prompts, options).boxes;
    }
    if (tabs)
      tabs->setCurrentIndex(shown);
  }
  return boxes;
}

// An answer to every modal dialog a command opens: its name noted in
// `dialogs`, its number fields walked (counted into `walked`), and the
// dialog left without Ok, so nothing the walk typed is kept.
inline std::function<void(QDialog&)> WalkEveryDialog(const WinPrompts::ScriptedPrompts& prompts, std::set<std::string>& dialogs, int& walked)
{
  return [&prompts, &dialogs, &walked](QDialog& dialog) {
    dialogs.insert(dialog.objectName().toStdString());
    dialog.show();
    QApplication::processEvents();
    walked += Walk(dialog, prompts);
    dialog.hide();
  };
}
} // namespace NumberFieldPages
