// The basic-ship-data texts are found beside the library by number.

#include "BsdKesp.h"

#include <gtest/gtest.h>

namespace {
TEST(BsdKesp, GivesTextsByNumber)
{
  char16_t buffer[3000];
  const std::int32_t length = BsdKesp::BsdKesp_LoadBsdString(652, buffer, 3000);
  EXPECT_EQ(std::u16string(buffer, static_cast<std::size_t>(length)), u"Deck zone");
  EXPECT_EQ(BsdKesp::BsdKesp_LoadBsdString(9999, buffer, 3000), 0);
  EXPECT_GE(BsdKesp::GetBsdKespVersion(), 5.0f);
}
} // namespace
