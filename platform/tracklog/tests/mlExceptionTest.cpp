#include "TracklogFixture.h"

#include <type_traits>

#include "__mlException.h"

namespace
{
template <class Tag, ML_MsgType Type>
struct Kind
{
  using Exception = ML::__mlException<Tag>;
  static constexpr ML_MsgType type = Type;
};
} // namespace

template <class K>
class mlExceptionTest : public TracklogFixture
{
};

using Kinds = ::testing::Types<Kind<ML::__mlHint, ML_MSG_HINT>, Kind<ML::__mlInfo, ML_MSG_INFO>,
                               Kind<ML::__mlWarning, ML_MSG_WARNING>, Kind<ML::__mlError, ML_MSG_ERROR>,
                               Kind<ML::__mlFatal, ML_MSG_FATAL>>;
TYPED_TEST_SUITE(mlExceptionTest, Kinds);

TYPED_TEST(mlExceptionTest, LogPostsTheChainedTextWithItsSeverity)
{
  using Exception = typename TypeParam::Exception;
  this->recordOutput();
  Exception message;
  message << "Calculation done in " << 1.5 << " seconds, " << std::string("lco=") << 3 << " id " << 7ul;
  message.log();

  const std::vector<ML_Message> expected{{TypeParam::type, "Calculation done in 1.5 seconds, lco=3 id 7"}};
  EXPECT_EQ(this->logger()->History(), expected);
  EXPECT_EQ(this->output, expected);
}

TYPED_TEST(mlExceptionTest, ReportIsLog)
{
  using Exception = typename TypeParam::Exception;
  (Exception() << "%s%n from user").report();
  EXPECT_EQ(this->logger()->History(), (std::vector<ML_Message>{{TypeParam::type, "%s%n from user"}}));
}

TYPED_TEST(mlExceptionTest, ThrownByValueAndCaughtByReferenceWithItsText)
{
  using Exception = typename TypeParam::Exception;
  try
  {
    throw Exception() << "Cannot find object type in string '" << std::string("SM_Tech_Panel") << "'";
  }
  catch (const Exception& caught)
  {
    EXPECT_EQ(caught.text(), "Cannot find object type in string 'SM_Tech_Panel'");
  }
  EXPECT_TRUE(this->logger()->History().empty()) << "throwing posts nothing";
}

TYPED_TEST(mlExceptionTest, BuiltFromABufferAndCopiedWithItsOwnBuffer)
{
  using Exception = typename TypeParam::Exception;
  StdStringBuffer buffer;
  buffer << "Invalid strake in epp " << 12ul;
  Exception original(buffer);
  buffer << " later";

  Exception copy(original);
  copy << " (copy)";
  EXPECT_EQ(original.text(), "Invalid strake in epp 12");
  EXPECT_EQ(copy.text(), "Invalid strake in epp 12 (copy)");
}

TEST(mlExceptionKinds, EachSeverityIsItsOwnType)
{
  static_assert(!std::is_same_v<ML::__mlException<ML::__mlError>, ML::__mlException<ML::__mlFatal>>);
  static_assert(std::has_virtual_destructor_v<ML::__mlException<ML::__mlError>>);
  bool caughtAsFatal = false;
  bool caughtAsError = false;
  try
  {
    try
    {
      throw ML::__mlException<ML::__mlError>() << "Invalid fragment";
    }
    catch (const ML::__mlException<ML::__mlFatal>&)
    {
      caughtAsFatal = true;
    }
  }
  catch (const ML::__mlException<ML::__mlError>& e)
  {
    caughtAsError = e.text() == "Invalid fragment";
  }
  EXPECT_FALSE(caughtAsFatal);
  EXPECT_TRUE(caughtAsError);
}
