/*
 * Buttons are found by their position in one list, and user clicks and state changes by code end
 * in the same buttonClicked signal. In an exclusive toolbar, pressing a two-state button releases
 * the others before that signal, so a listener sees the final state. Buttons are only appended, so
 * an index stays valid.
 */
#include "ZqToolbar.h"

#include <QToolButton>
#include <stdexcept>
#include <string>

ZqToolbar::ZqToolbar(QWidget* parent) : QToolBar(parent)
{
  setFloatable(false);
  setMovable(false);
}

int ZqToolbar::addButton(const QString& text, bool twoState)
{
  const int index = Btns();
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setCheckable(twoState);
  button->setObjectName(QStringLiteral("Btn_%1").arg(index));
  addWidget(button);
  myButtons.push_back(button);
  connect(button, &QToolButton::clicked, this, [this, index, button] {
    if (myExclusive && button->isCheckable()) {
      // Qt has flipped the button before clicked arrives, so unchecked here means the click fell
      // on the pressed one.
      if (!button->isChecked()) {
        button->setChecked(true);
        return;
      }
      releaseOthers(index);
    }
    emit buttonClicked(index);
  });
  return index;
}

int ZqToolbar::Btns() const
{
  return static_cast<int>(myButtons.size());
}

QToolButton& ZqToolbar::button(int index) const
{
  if (index < 0 || index >= Btns())
    throw std::out_of_range("Toolbar button " + std::to_string(index) + " does not exist");
  return *myButtons[static_cast<std::size_t>(index)];
}

bool ZqToolbar::BtnEnabled(int index) const
{
  return button(index).isEnabled();
}

void ZqToolbar::setBtnEnabled(int index, bool enabled)
{
  button(index).setEnabled(enabled);
}

bool ZqToolbar::BtnValue(int index) const
{
  return button(index).isChecked();
}

void ZqToolbar::setBtnValue(int index, bool pressed)
{
  QToolButton& target = button(index);
  if (!target.isCheckable() || target.isChecked() == pressed)
    return;
  if (pressed && myExclusive)
    releaseOthers(index);
  target.setChecked(pressed);
  // setChecked does not emit clicked, so the signal is sent by hand; a release by code is told
  // too.
  emit buttonClicked(index);
}

void ZqToolbar::setExclusive(bool exclusive)
{
  myExclusive = exclusive;
}

void ZqToolbar::releaseOthers(int index)
{
  // The released buttons are not told through buttonClicked; a listener hears only of the one
  // pressed.
  for (int other = 0; other < Btns(); ++other)
    if (other != index)
      button(other).setChecked(false);
}

QString ZqToolbar::BtnCaption(int index) const
{
  return button(index).text();
}

void ZqToolbar::setBtnCaption(int index, const QString& caption)
{
  button(index).setText(caption);
}

QString ZqToolbar::BtnToolTip(int index) const
{
  return button(index).toolTip();
}

void ZqToolbar::setBtnToolTip(int index, const QString& tip)
{
  button(index).setToolTip(tip);
}
