// The automation wrapper: values of each kind, their conversions back, class
// identifiers, the error texts of failed calls and the shape of calls as a
// server receives them.

#include "CppCOM_DispObject.h"
#include "LogCapture.h"
#include "TestServer.h"
#include "__mlException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace CppCOM;

namespace {
// The tests work at two levels: conversions and result checks are called directly with hand-made
// values, and whole calls go through a DispObject to a TestServer in the same process. The fixture
// registers that server under the name "Test.Server" before each of its tests and removes it
// afterwards, so a wrapper can be created by name only in between. The server keeps what it
// received in one static record that every call overwrites, so a test reads it before calling
// again. Expected failures are compared by their text, which errorOf catches.
class CppCOMTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ComClasses::add(L"Test.Server", TestServer::classId, [] { return static_cast<IUnknown*>(new TestServer); });
  }
  void TearDown() override { ComClasses::remove(TestServer::classId); }
};

TEST(CppCOMVariant, EachProgramValueGivesItsKind)
{
  // These two are only pointed to. Their variants carry the by-reference flag 16384 plus the kind
  // of the target: 16384 + 3 for a long and 16384 + 12 for a variant. Arrays carry 8192 in the
  // same way, so longs give 8195 and doubles 8197.
  long number = 0;
  VARIANT target;
  struct Case
  {
    VARIANT value;
    VARTYPE kind;
  } cases[] = {
      {makeVariant(true), 11},
      {makeVariant(7), 22},
      {makeVariant(7L), 3},
      {makeVariant(&number), 16387},
      {makeVariant(&target), 16396},
      {makeVariant(2.5), 5},
      {makeVariant(L"text"), 8},
      {makeVariant(std::vector<long>{1, 2, 3}), 8195},
      {makeVariant(std::vector<double>{0.5}), 8197},
  };
  // The loop takes each case by reference so that VariantClear releases the string and the arrays
  // held in the table itself, not those of a copy.
  for (Case& c : cases) {
    EXPECT_EQ(c.value.vt, c.kind);
    VariantClear(&c.value);
  }
  // Automation writes true as -1, with all bits set; a 1 here would compare unequal to
  // VARIANT_TRUE in a server.
  VARIANT yes = makeVariant(true);
  EXPECT_EQ(yes.boolVal, -1);
  VARIANT longs = makeVariant(std::vector<long>{4, 5, 6});
  EXPECT_EQ(longs.parray->longs, (std::vector<LONG>{4, 5, 6}));
  VariantClear(&longs);
}

TEST(CppCOMVariant, ConversionsAcceptTheirKindAndRefuseOthersWithOneText)
{
  const std::string failure = "Conversion from/to Variant failed (invalid variant type)";
  // The test owns this string and clears it once, after the refused conversions have looked at it.
  VARIANT text = makeVariant(L"Hello World");
  EXPECT_EQ(variantToString(text), "Hello World");
  EXPECT_EQ(errorOf([&] { variantToDouble(text); }), failure);
  EXPECT_EQ(errorOf([&] { variantToLong(text); }), failure);
  EXPECT_EQ(errorOf([&] { variantToDispatch(text); }), failure);
  VariantClear(&text);

  EXPECT_DOUBLE_EQ(variantToDouble(makeVariant(10.0)), 10.0);
  EXPECT_EQ(variantToLong(makeVariant(-1L)), -1);
  EXPECT_EQ(errorOf([] { variantToLong(makeVariant(5)); }), failure); // an int is no long
  EXPECT_EQ(errorOf([] { variantToString(makeVariant(1.0)); }), failure);
  // An empty variant is refused like a wrong kind; it does not count as zero.
  VARIANT empty;
  VariantInit(&empty);
  EXPECT_EQ(errorOf([&] { variantToDouble(empty); }), failure);
  // Reading as a double is wider than reading as a long: an unsigned integer is accepted and
  // becomes 12.0.
  VARIANT unsignedValue;
  unsignedValue.vt = VT_UINT;
  unsignedValue.uintVal = 12;
  EXPECT_DOUBLE_EQ(variantToDouble(unsignedValue), 12.0);
}

TEST(CppCOMVariant, StringsConvertWholeAndNullGivesEmpty)
{
  EXPECT_EQ(bstrToString(nullptr), "");
  // 600 characters show that the conversion is not cut at some smaller buffer length.
  const std::wstring longText(600, L'x');
  BSTR text = SysAllocString(longText.c_str());
  EXPECT_EQ(bstrToString(text), std::string(600, 'x'));
  SysFreeString(text);
  // The result is UTF-8, so each of the two accented characters becomes two bytes. The expected
  // literal is split before "e" because the compiler would otherwise read that letter as a further
  // digit of the hexadecimal escape.
  BSTR accented = SysAllocString(L"Stra\u00dfe \u00b2");
  EXPECT_EQ(bstrToString(accented), "Stra\xc3\x9f" "e \xc2\xb2");
  SysFreeString(accented);
}

TEST(CppCOMVariant, ClassIdentifiersAreReadFieldByField)
{
  // The last two groups fill Data4 in the order they are written: C000 gives bytes 0 and 1, and
  // the final 46 gives byte 7.
  const CLSID excel = guidFromString("00020813-0000-0000-C000-000000000046");
  EXPECT_EQ(excel.Data1, 0x00020813u);
  EXPECT_EQ(excel.Data2, 0);
  EXPECT_EQ(excel.Data4[0], 0xC0);
  EXPECT_EQ(excel.Data4[7], 0x46);
  const CLSID femap = guidFromString("A01DD4C4-A8F0-11D4-9FAC-00105A0A86C2");
  EXPECT_EQ(femap.Data1, 0xA01DD4C4u);
  EXPECT_EQ(femap.Data2, 0xA8F0);
  EXPECT_EQ(femap.Data3, 0x11D4);
  const std::uint8_t bytes[8] = {0x9F, 0xAC, 0x00, 0x10, 0x5A, 0x0A, 0x86, 0xC2};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(femap.Data4[i], bytes[i]) << i;
  // These are an empty text, one in braces, one with a G as last digit, and one of the right
  // length, 36, whose hyphens stand in the wrong places. Only the start of the message is
  // compared.
  for (const char* bad : {"", "{00020813-0000-0000-C000-000000000046}", "00020813-0000-0000-C000-00000000004G",
                          "000208130000-0000-C000-000000000046-"})
    EXPECT_EQ(errorOf([bad] { guidFromString(bad); }).rfind("Invalid class identifier", 0), 0u) << bad;
}

TEST(CppCOMResults, CheckResultPrefixesThePlaceAndDescribesTheCode)
{
  EXPECT_EQ(errorOf([] { DispObject::checkResult(S_OK, "f.cpp", 1); }), "(no error)");
  EXPECT_EQ(errorOf([] { DispObject::checkResult(E_NOTIMPL, "CppCOM_DispObject.cpp", 88); }),
            "An error has been detected in CppCOM_DispObject.cpp #88<P>Method not implemented. ");
  EXPECT_EQ(errorOf([] { DispObject::checkResult(REGDB_E_CLASSNOTREG, "x.cpp", 3); }),
            "An error has been detected in x.cpp #3<P>The class identifier for the ProgID cannot be found in the "
            "registry. ");
  // A success code other than 0 is a failure too, described by the system.
  EXPECT_EQ(errorOf([] { DispObject::checkResult(S_FALSE, "x.cpp", 4); }),
            "An error has been detected in x.cpp #4<P>Incorrect function.\r\n");
}

TEST(CppCOMResults, InvokeResultsHaveTheirOwnTextsAndArgumentIndex)
{
  // For a raised exception the server's own description is the message, followed by the argument
  // index. The test allocates the description and frees it after the check.
  EXCEPINFO info;
  info.bstrDescription = SysAllocString(L"Cell is locked");
  EXPECT_EQ(errorOf([&] { DispObject::checkInvokeResult(DISP_E_EXCEPTION, "x.cpp", 1, info, 3); }),
            "An exception has been raised by Invoke: Cell is locked(argErr=3)");
  SysFreeString(info.bstrDescription);
  EXCEPINFO none;
  // This text leaves out the argument index, although 5 is passed; a type mismatch appends it even
  // when it is 0.
  EXPECT_EQ(errorOf([&] { DispObject::checkInvokeResult(DISP_E_MEMBERNOTFOUND, "x.cpp", 1, none, 5); }),
            "The requested member does not exist, or the call to Invoke tried to set the value of a read-only "
            "property. ");
  EXPECT_EQ(errorOf([&] { DispObject::checkInvokeResult(DISP_E_TYPEMISMATCH, "x.cpp", 1, none, 0); }),
            "One or more of the arguments could not be coerced. (argErr=0)");
  // A code without a text of its own for invoke falls back to the form of checkResult, with file
  // and line in front.
  EXPECT_EQ(errorOf([&] { DispObject::checkInvokeResult(E_OUTOFMEMORY, "x.cpp", 9, none, 0); }),
            "An error has been detected in x.cpp #9<P>Out of memory. ");
}

TEST_F(CppCOMTest, ArgumentsReachTheServerFirstParameterFirst)
{
  DispObject server(L"test.server"); // programmatic identifiers ignore case
  // Automation hands arguments over last first, so the order checked below shows that it is turned
  // round exactly once between the two sides.
  VARIANT result = server.callMethod(DispCall(L"Record").appendArg(1).appendArg(2.5).appendArg(true));
  VariantClear(&result);
  const TestServer::Received& r = TestServer::last();
  EXPECT_EQ(r.flags, DISPATCH_METHOD);
  EXPECT_EQ(r.types, (std::vector<VARTYPE>{VT_INT, VT_R8, VT_BOOL}));
  EXPECT_EQ(r.numbers, (std::vector<double>{1.0, 2.5, -1.0}));
}

TEST_F(CppCOMTest, AnIndexedPutGivesTheIndexAsValueAndTheNewValueAsArgument)
{
  DispObject server(L"Test.Server");
  server.putProperty(L"Record", makeVariant(2), ArgList().add(7.5));
  const TestServer::Received& r = TestServer::last();
  EXPECT_EQ(r.flags, DISPATCH_PROPERTYPUT);
  // The server sees the index as the property's argument and 7.5 as the
  // value written into it.
  EXPECT_EQ(r.types, (std::vector<VARTYPE>{VT_INT}));
  EXPECT_EQ(r.numbers, (std::vector<double>{2.0}));
  // The server records -1 when the new value is no double, so 7.5 also proves the kind.
  EXPECT_DOUBLE_EQ(r.putValue, 7.5);
}

TEST_F(CppCOMTest, FailedCallsCarryTheirTexts)
{
  DispObject server(L"Test.Server");
  // The server's Fail member raises an exception without arguments and reports a missing member
  // when its first argument is the int 1.
  EXPECT_EQ(errorOf([&] { server.callMethod(DispCall(L"Fail")); }),
            "An exception has been raised by Invoke: The server refused(argErr=2)");
  EXPECT_EQ(errorOf([&] { server.callMethod(DispCall(L"Fail").appendArg(1)); }),
            "The requested member does not exist, or the call to Invoke tried to set the value of a read-only "
            "property. ");
  // An unknown name already fails at the name lookup, so the message has the general form. Its
  // line number is left out of the comparison, which lets the wrapper's source move.
  const std::string unknown = errorOf([&] { server.callMethod(DispCall(L"NoSuchMember")); });
  EXPECT_EQ(unknown.rfind("An error has been detected in CppCOM_DispObject.cpp #", 0), 0u) << unknown;
  EXPECT_NE(unknown.find("<P>One or more of the names were not known."), std::string::npos) << unknown;
  // Item reads its first argument as a string; the int 3 is none, which gives a type mismatch at
  // index 0.
  EXPECT_EQ(errorOf([&] { server.getProperty(L"Item", ArgList().add(3)); }),
            "One or more of the arguments could not be coerced. (argErr=0)");
}

TEST_F(CppCOMTest, ObjectsReturnedByPropertiesAreWrappersOfTheirOwn)
{
  DispObject server(L"Test.Server");
  // The caller owns the returned wrapper. Answer gives a long, so asking for it as an object below
  // fails in the conversion, not in the call.
  std::unique_ptr<DispObject> child(server.getObject(L"Child"));
  VARIANT answer = child->callMethod(DispCall(L"Answer"));
  EXPECT_EQ(variantToLong(answer), -1);
  EXPECT_EQ(errorOf([&] { server.getObject(L"Answer"); }), "Conversion from/to Variant failed (invalid variant type)");
}

TEST_F(CppCOMTest, CreationFailuresAndEmptyWrappersAreReported)
{
  // A wrapper made without a server can exist; it fails only when it is used.
  EXPECT_EQ(errorOf([] { DispObject().dispId(L"Record"); }), "Invalid IDispatch");
  EXPECT_EQ(errorOf([] { DispObject(TestServer::classId, nullptr); }), "Invalid Server name specified");
  const std::string unknownClass = errorOf([] { DispObject(L"No.Such.Program"); });
  EXPECT_NE(unknownClass.find("<P>The registered class identifier for the ProgID is invalid. "), std::string::npos)
      << unknownClass;
  // No server on another computer is reachable from here.
  const std::string remote = errorOf([] { DispObject(TestServer::classId, L"ws12"); });
  EXPECT_NE(remote.find("<P>The RPC server is unavailable."), std::string::npos) << remote;
}
} // namespace
