#pragma once
// Base of the automation objects of the in-process servers: a table of
// members by name, each answering property reads, property writes or method
// calls. The base does what every automation object does alike: reference
// counting, the case-blind name lookup, the unpacking of the arguments
// (which automation passes last first) and the turning of a member's
// failure into the result code and exception record of Invoke.

#include "Com.h"

#include <string>
#include <vector>

class DispServer : public IDispatch
{
public:
  // One call of a member: its arguments in parameter order (the first
  // parameter first), the new value of a property write, the result.
  class Call
  {
  public:
    Call(WORD flags, const DISPPARAMS& params, VARIANT* result);

    bool isGet() const { return (myFlags & DISPATCH_PROPERTYGET) != 0 && (myFlags & DISPATCH_METHOD) == 0; }
    bool isPut() const { return (myFlags & DISPATCH_PROPERTYPUT) != 0; }
    bool isMethod() const { return (myFlags & DISPATCH_METHOD) != 0; }

    std::size_t count() const { return myArgs.size(); }
    // Fails with DISP_E_BADPARAMCOUNT unless the call carries that many arguments.
    void expect(std::size_t count) const;
    // The argument at `index` coerced as automation coerces it, failing with
    // DISP_E_TYPEMISMATCH (naming the argument) when it cannot be.
    long asLong(std::size_t index) const;
    double asDouble(std::size_t index) const;
    bool asBool(std::size_t index) const;
    std::wstring asString(std::size_t index) const;
    std::vector<LONG> asLongArray(std::size_t index) const;
    std::vector<double> asDoubleArray(std::size_t index) const;
    const VARIANT& arg(std::size_t index) const { return *myArgs.at(index); }
    // The value of a property write.
    const VARIANT& newValue() const;

    void returnLong(LONG value);
    void returnDouble(double value);
    void returnString(const std::wstring& value);
    // Hands over one reference of the object.
    void returnObject(IDispatch* object);
    void returnEmpty();

  private:
    // The index of the argument as Invoke names it (last argument 0).
    unsigned int invokeIndex(std::size_t index) const;

    WORD myFlags;
    std::vector<const VARIANT*> myArgs;
    const VARIANT* myNewValue = nullptr;
    VARIANT* myResult;
  };

  // A member's failure: the result code of Invoke; for DISP_E_EXCEPTION the
  // description goes into the exception record. argumentError names the
  // argument in error as Invoke counts (last argument 0).
  struct Fault
  {
    HRESULT code;
    std::wstring description;
    unsigned int argumentError = 0;
  };

  DispServer() = default;
  DispServer(const DispServer&) = delete;
  DispServer& operator=(const DispServer&) = delete;

  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetIDsOfNames(const IID& iid, OLECHAR** names, unsigned int count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, unsigned int* argumentError) override;

protected:
  ~DispServer() override = default;
  // The member names, DISPID 1 for the first.
  virtual const std::vector<std::wstring>& memberNames() const = 0;
  // Carries out the member with that index into memberNames(); throws Fault.
  virtual void call(std::size_t member, Call& call) = 0;
  // A server exception with its description.
  [[noreturn]] static void raise(const std::wstring& description);

private:
  ULONG myReferences = 1;
};
