// A bulkhead arrangement opened in this program and saved with no edit
// keeps every value the file stores, its ship state 0 0 (which the reader
// gives as 1 1) included, the file's version and user lines aside.
#include "SeptinMainTest.h"

#include "FIke2.h"
#include "StoredValues.h"

TEST_F(SeptinMainTest, APlainSaveKeepsEveryStoredValue)
{
  for (const bool stateZero : {false, true}) {
    SCOPED_TRACE(stateZero ? "ship state stored 0 0" : "the example's arrangement");
    if (stateZero) {
      BhaRecord bha;
      ASSERT_GT(FIke2::ReadBha(database().string(), 4, bha), 0.0f);
      bha.StateType = 0;
      bha.StateIndex = 0;
      FIke2::SaveBha(database().string(), bha, 4, false);
    }
    const auto before = StoredValues::ofFile(database().string());
    FM_Main& window = restartOnItem(4);
    EXPECT_EQ(BhaProgram::state().Bha.StateType, 1);
    ASSERT_TRUE(window.ME_Save_Click());
    EXPECT_EQ(StoredValues::firstDifference(before, StoredValues::ofFile(database().string())), "");
  }
}
