#pragma once
// The About box of the rules application: the application's name, the
// product name and the version, a picture, a notice and the contact address
// of technical support. A fixed 420 x 360 box; OK closes it.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

class dlgAbout : public QDialog
{
  Q_OBJECT
public:
  dlgAbout(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
  ~dlgAbout() override = default;

  // The contact address shown in the box.
  static constexpr const char* ContactAddress = "support@vandrelhull.example";

public slots:
  virtual void init();
  virtual void destroy() {}
  virtual void buttonOk_clicked();

protected slots:
  virtual void languageChange();

private:
  QPixmap myImage;
  QLabel* PixmapLabel1;
  QLabel* txt_AppGroup;
  QLabel* txt_AppName;
  QLabel* txt_version;
  QLabel* txt_text;
  QLabel* txt_email;
  QLineEdit* edt_MailAddress;
  QPushButton* buttonOk;
};
