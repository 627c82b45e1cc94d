#pragma once
// The forms of the rules application place their controls at fixed pixel
// positions measured for a small dialog font (8 points at 96 dots per inch).
// A form gets that size, narrowed where the font family has a condensed
// face, so that its texts fit the places the form gives them.
#include <QFont>
#include <QWidget>

inline void WSP_applyFormFont(QWidget& form)
{
  QFont font = form.font();
  font.setPixelSize(11);
  font.setStretch(QFont::SemiCondensed);
  form.setFont(font);
}
