// The import's failures in words: each of the importer's texts becomes a
// sentence naming the section item, the file, the line and the block.

#include "KE2_ImportError.h"
#include "KE2_ImportMessage.h"

#include <gtest/gtest.h>

TEST(KE2_ImportMessage, EachFailureOfTheImporterReadsAsASentence)
{
  struct Case
  {
    std::string text; // as the importer throws it, without its line prefix
    std::string shown;
  };
  const std::string at = "Cannot load section 2 of '/ships/Ålesund.ke2', line 57: ";
  const std::vector<Case> cases{
      {"_e_itemNotFound in __filter_SECTION::parseBody", at + "the file holds no section item 2"},
      {"_e_fileRead in __filter_NODES::parseBody", at + "the file ends inside the NODES block"},
      {"_e_invalidLineFormat in __filter_STIFF_LOC::parseHeader",
       at + "the STIFF LOC block is missing here, or its header line is not as expected"},
      {"_e_invalidLineFormat in __filter_MAIN::parseDimensions", at + "a line of the MAIN block does not hold the values it should"},
      {"_e_invalidLineFormat in __filter_PANELS::parsePanel (more than 11 values)",
       at + "a line of the PANELS block does not hold the values it should (more than 11 values)"},
      {"_e_invalidField in __filter_MAIN::createMainSectionData (moulded depth)",
       at + "a value of the MAIN block is not valid (moulded depth)"},
      {"_e_invalidField in __filter_DECK_LOADS::parseDeckLoad (value 3 \"1e999\" is too large)",
       at + "a value of the DECK LOAD block is not valid (value 3 \"1e999\" is too large)"},
      {"_a_noMemory in __filter_TRANS_2000::Load", at + "there is not enough memory to read the TRANS 2000 block"},
      {"_a_IOerror in __filter_BSD::Load", at + "the file could not be read at the BSD block"},
      {"_a_noMemory in Filter_KE2::Load", at + "there is not enough memory to read the file"},
      {"_e_undefinedMaterial in __filter_STRAKES::createStrakes (material 7 of the strake on panel 3 is not defined: the ship data "
       "hold 6 materials. Set the strake's material in the section, or add the material to the ship data)",
       at + "material 7 of the strake on panel 3 is not defined: the ship data hold 6 materials. Set the strake's material in the "
            "section, or add the material to the ship data"},
      {"Object not found in SM_Factory::findObjById (class SM_Tech_Panel, id = 7)",
       at + "the section cannot be built from the file's data: Object not found in SM_Factory::findObjById (class SM_Tech_Panel, id = 7)"},
  };
  for (const Case& c : cases) {
    const KE2_ImportError error("' Line 57 : " + c.text, "/ships/Ålesund.ke2", 57);
    EXPECT_EQ(KE2_ImportMessage::describe(error, "/ships/Ålesund.ke2", 2), c.shown) << c.text;
  }
}

TEST(KE2_ImportMessage, FailuresBeforeTheFirstLineNameTheFileAlone)
{
  EXPECT_EQ(KE2_ImportMessage::describe(TextException("Cannot open file in Filter_KE2::Load"), "/no/ship.ke2", 1),
            "Cannot load section 1 of '/no/ship.ke2': the file cannot be opened");
  EXPECT_EQ(KE2_ImportMessage::describe(TextException("Invalid source file name found in Filter::Load"), "", 1),
            "Cannot load section 1 of '': Invalid source file name found in Filter::Load");
}
