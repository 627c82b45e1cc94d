// Boxes and prompts: scripted answers for tests, the first button when
// nobody is there to choose.

#include "WinPrompts.h"

#include <gtest/gtest.h>

namespace {
using namespace WinPrompts;

TEST(WinPrompts, WithoutAHandlerTheFirstButtonAnswersAndPromptsAreCancelled)
{
  EXPECT_EQ(message({"Continue ?", "Error", Buttons::YesNo, Icon::Exclamation}), Answer::Yes);
  EXPECT_EQ(message({"Done", "Title", Buttons::OKCancel, Icon::None}), Answer::OK);
  EXPECT_FALSE(file({"ke2", "DB|*.ke2|", "/x.ke2", "Save DB as...", -1}));
}

TEST(WinPrompts, AScriptAnswersAndRecords)
{
  {
    ScriptedPrompts script;
    script.answers = {Answer::No};
    script.files = {std::string("/chosen.ke2")};
    EXPECT_EQ(message({"Continue ?", "Error", Buttons::YesNo, Icon::Exclamation}), Answer::No);
    EXPECT_EQ(message({"Second", "T", Buttons::YesNo, Icon::Question}), Answer::Yes) << "an empty script takes the first button";
    EXPECT_EQ(file({"ke2", "DB|*.ke2|", "/x.ke2", "Save DB as...", -1}), "/chosen.ke2");
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(script.messages[0].text, "Continue ?");
    ASSERT_EQ(script.prompts.size(), 1u);
    EXPECT_EQ(script.prompts[0].title, "Save DB as...");
  }
  EXPECT_FALSE(installed()) << "the script is removed when it ends";
  EXPECT_FALSE(file({}));
}

TEST(WinPrompts, InstalledTellsAHandlerFromTheUnattendedOne)
{
  EXPECT_FALSE(installed());
  {
    ScriptedPrompts script;
    EXPECT_TRUE(installed());
    EXPECT_EQ(handler(), &script);
  }
  EXPECT_FALSE(installed());
}
TEST(WinPrompts, ChoicesAreCancelledUnattendedAndAnsweredInRangeByAScript)
{
  const Choice sections{"Open Ship Project", "Section to open:", {"1 - Midship", "2 - Frame 129"}, 0};
  EXPECT_FALSE(choose(sections));
  ScriptedPrompts script;
  script.picks = {1, 2, std::nullopt};
  EXPECT_EQ(choose(sections), 1);
  EXPECT_FALSE(choose(sections)) << "an index outside the items chooses nothing";
  EXPECT_FALSE(choose(sections)) << "cancelled";
  EXPECT_FALSE(choose(sections)) << "an empty script cancels";
  ASSERT_EQ(script.choices.size(), 4u);
  EXPECT_EQ(script.choices[0].items, sections.items);
  EXPECT_EQ(script.choices[0].label, "Section to open:");
}
} // namespace

namespace {
TEST(WinPrompts, TextPromptsAreAnsweredFromTheScriptOrCancelled)
{
  using namespace WinPrompts;
  EXPECT_FALSE(text({"Server", "Name:", "", ""})) << "nobody types without a handler";
  ScriptedPrompts script;
  script.typed = {std::string("ws12"), std::nullopt};
  EXPECT_EQ(text({"Server", "Name:", "note", ""}), "ws12");
  EXPECT_FALSE(text({"Server", "Name:", "", ""}));
  EXPECT_FALSE(text({"Server", "Name:", "", ""})) << "an empty script cancels";
  ASSERT_EQ(script.textPrompts.size(), 3u);
  EXPECT_EQ(script.textPrompts[0].title, "Server");
  EXPECT_EQ(script.textPrompts[0].note, "note");
}
} // namespace

TEST(WinPrompts, APdfIsProposedBesideTheDocumentUnderItsName)
{
  const std::pair<const char*, const char*> cases[] = {{"/ships/bulk_carrier.ke2", "/ships/bulk_carrier.pdf"},
                                                       {"/ships/v1.2/hull", "/ships/v1.2/hull.pdf"},
                                                       {"hull.KE2", "hull.pdf"},
                                                       {"", ""}};
  for (const auto& [document, proposed] : cases) {
    const WinPrompts::FilePrompt prompt = WinPrompts::pdfFilePrompt(document);
    EXPECT_EQ(prompt.proposedPath, proposed) << document;
    EXPECT_EQ(prompt.title, "PDF file");
    EXPECT_EQ(prompt.filter, "PDF file (*.pdf)|*.pdf");
    EXPECT_EQ(prompt.defaultExtension, "pdf");
    EXPECT_EQ(prompt.flags & WinPrompts::PromptToSave, WinPrompts::PromptToSave);
  }
}
