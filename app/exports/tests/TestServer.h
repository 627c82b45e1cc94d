#pragma once
// A small automation server for the wrapper's tests: it records the
// arguments of each call in parameter order and answers with fixed results
// or the failures a test asks for.

#include "DispServer.h"

#include <string>
#include <vector>

class TestServer : public DispServer
{
public:
  // What the last call received.
  struct Received
  {
    std::wstring member;
    WORD flags = 0;
    std::vector<VARTYPE> types;
    std::vector<double> numbers; // 0 for what is no number
    std::wstring firstString;
    double putValue = 0.0;
  };
  static Received& last()
  {
    static Received received;
    return received;
  }

  static constexpr GUID classId{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Record", L"Fail", L"Child", L"Answer", L"Item"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    Received& r = last();
    r = Received{};
    r.member = memberNames()[member];
    r.flags = c.isPut() ? DISPATCH_PROPERTYPUT : c.isMethod() ? DISPATCH_METHOD : DISPATCH_PROPERTYGET;
    for (std::size_t i = 0; i < c.count(); ++i) {
      r.types.push_back(c.arg(i).vt);
      double number = 0.0;
      try {
        number = c.asDouble(i);
      } catch (const Fault&) {
      }
      r.numbers.push_back(number);
      if (c.arg(i).vt == VT_BSTR && r.firstString.empty())
        r.firstString = c.asString(i);
    }
    if (c.isPut())
      r.putValue = c.newValue().vt == VT_R8 ? c.newValue().dblVal : -1.0;
    switch (member) {
    case 1:
      if (c.count() > 0 && c.arg(0).vt == VT_INT && c.arg(0).intVal == 1)
        throw Fault{DISP_E_MEMBERNOTFOUND, L"", 0};
      throw Fault{DISP_E_EXCEPTION, L"The server refused", 2};
    case 2:
      c.returnObject(new TestServer);
      return;
    case 3:
      c.returnLong(-1);
      return;
    case 4:
      c.asString(0);
      c.returnDouble(42.0);
      return;
    default:
      c.returnEmpty();
    }
  }
};
