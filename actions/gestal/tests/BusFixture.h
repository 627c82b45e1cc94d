#pragma once
// A fresh action manager for every test, with a record of what it signalled.

#include "ActMan_Manager.h"
#include "GestalFixture.h"
#include "TestSenders.h"

#include <QObject>
#include <string>
#include <vector>

// The program name and version a script of the tests is written for.
inline constexpr const char* ScriptApp = "KVB-RULES";
inline constexpr const char* ScriptVersion = "1.8.0";

class BusFixture : public GestalFixture
{
protected:
  struct Signal
  {
    std::string name; // "signalled", "committed" or "rolledback"
    std::string uri;
    std::string type;
    int statusBefore; // the action's status when the signal was emitted

    bool operator==(const Signal&) const = default;
  };

  void SetUp() override
  {
    GestalFixture::SetUp();
    ActMan_Manager::release();
    record();
  }
  void TearDown() override
  {
    ActMan_Manager::release();
    GestalFixture::TearDown();
  }

  static ActMan_Manager* bus() { return ActMan_Manager::self(); }

  // Records every signal of the current manager (made anew by record()).
  void record()
  {
    const auto keep = [this](const char* name) {
      return [this, name](const ActMan_Action& a) { signals_.push_back({name, a.uri(), a.type(), a.status()}); };
    };
    QObject::connect(bus(), &ActMan_Manager::actionSignalled, keep("signalled"));
    QObject::connect(bus(), &ActMan_Manager::actionCommitted, keep("committed"));
    QObject::connect(bus(), &ActMan_Manager::actionRolledback, keep("rolledback"));
  }

  // The URIs of the "signalled" records, in order.
  std::vector<std::string> signalledUris() const
  {
    std::vector<std::string> uris;
    for (const Signal& s : signals_)
      if (s.name == "signalled")
        uris.push_back(s.uri);
    return uris;
  }

  static std::vector<std::string> uris(const ActMan_History::Stack& stack)
  {
    std::vector<std::string> result;
    for (const ActMan_Action& a : stack)
      result.push_back(a.uri());
    return result;
  }

  WSP_MainWindow window;
  std::vector<Signal> signals_;
};
