#pragma once
// The user of the real modal windows a test opens: every 20 ms the active
// modal window is handed to the test's `respond`, which answers it through
// `answer` (a slot invoked outside the tick, one answer at a time, since a
// second modal window would otherwise hold the tick). A window still waiting
// after the time limit is rejected and gaveUp() says so: the test fails
// instead of hanging.

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswerer
{
public:
  using Answer = std::function<void(QObject* target, const char* slot)>;
  using Respond = std::function<void(QWidget* modal, const Answer& answer)>;

  ModalAnswerer(qint64 limitMs, Respond respond) : myLimit(limitMs), myRespond(std::move(respond))
  {
    myDriver.setInterval(20);
    QObject::connect(&myDriver, &QTimer::timeout, [this] { tick(); });
  }

  void start()
  {
    myRunning.start();
    myDriver.start();
  }
  void stop() { myDriver.stop(); }
  bool gaveUp() const { return myGaveUp; }

private:
  void tick()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (myRunning.elapsed() > myLimit && modal != nullptr) {
      myGaveUp = true;
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
      return;
    }
    if (myAnswering || modal == nullptr)
      return;
    myRespond(modal, [this](QObject* target, const char* slot) {
      myAnswering = true;
      QTimer::singleShot(0, target, [this, target, slot] {
        myAnswering = false;
        QMetaObject::invokeMethod(target, slot);
      });
    });
  }

  qint64 myLimit;
  Respond myRespond;
  QTimer myDriver;
  QElapsedTimer myRunning;
  bool myAnswering = false;
  bool myGaveUp = false;
};
