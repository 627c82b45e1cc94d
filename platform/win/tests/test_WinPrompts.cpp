// Boxes and prompts: scripted answers for tests, the first button when
// nobody is there to choose.

#include "WinPrompts.h"

#include "ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {
using namespace WinPrompts;

// An unattended program must not wait for a user. A message takes its first button, Yes for YesNo
// and OK for OKCancel, while a file prompt gives no file, so nothing is chosen on the user's
// behalf.
TEST(WinPrompts, WithoutAHandlerTheFirstButtonAnswersAndPromptsAreCancelled)
{
  EXPECT_EQ(message({"Continue ?", "Error", Buttons::YesNo, Icon::Exclamation}), Answer::Yes);
  EXPECT_EQ(message({"Done", "Title", Buttons::OKCancel, Icon::None}), Answer::OK);
  EXPECT_FALSE(file({"ke2", "DB|*.ke2|", "/x.ke2", "Save DB as...", -1}));
}

TEST(WinPrompts, AScriptAnswersAndRecords)
{
  {
    // The script becomes the handler by being constructed and stops being it at the closing brace.
    // The inner block is there so that the state afterwards can be checked.
    ScriptedPrompts script;
    script.answers = {Answer::No};
    script.files = {std::string("/chosen.ke2")};
    EXPECT_EQ(message({"Continue ?", "Error", Buttons::YesNo, Icon::Exclamation}), Answer::No);
    EXPECT_EQ(message({"Second", "T", Buttons::YesNo, Icon::Question}), Answer::Yes) << "an empty script takes the first button";
    EXPECT_EQ(file({"ke2", "DB|*.ke2|", "/x.ke2", "Save DB as...", -1}), "/chosen.ke2");
    // Both messages are recorded, the one answered by the script and the one that found it empty.
    // File prompts go to a list of their own, so the third call does not count here.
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
  // This also shows that no script of an earlier test is still installed, which would otherwise
  // answer here.
  EXPECT_FALSE(installed());
  {
    ScriptedPrompts script;
    EXPECT_TRUE(installed());
    // handler() gives the address of the script itself, not of a copy, so what it records can be
    // read from the local object.
    EXPECT_EQ(handler(), &script);
  }
  EXPECT_FALSE(installed());
}
TEST(WinPrompts, ChoicesAreCancelledUnattendedAndAnsweredInRangeByAScript)
{
  const Choice sections{"Open Ship Project", "Section to open:", {"1 - Midship", "2 - Frame 129"}, 0};
  // Asked before the script exists, so the choice is cancelled and does not appear among the four
  // recorded below.
  EXPECT_FALSE(choose(sections));
  ScriptedPrompts script;
  // Indices count from 0, so with two items 1 is the last valid one and 2 is just outside. The
  // third answer is an explicit cancel, and the fourth call finds nothing left.
  script.picks = {1, 2, std::nullopt};
  EXPECT_EQ(choose(sections), 1);
  EXPECT_FALSE(choose(sections)) << "an index outside the items chooses nothing";
  EXPECT_FALSE(choose(sections)) << "cancelled";
  EXPECT_FALSE(choose(sections)) << "an empty script cancels";
  // Refused and cancelled choices are recorded as well as the answered one.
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
  // An empty optional stands for a user who cancels. The third call gets the same result from a
  // script that has run out.
  script.typed = {std::string("ws12"), std::nullopt};
  EXPECT_EQ(text({"Server", "Name:", "note", ""}), "ws12");
  EXPECT_FALSE(text({"Server", "Name:", "", ""}));
  EXPECT_FALSE(text({"Server", "Name:", "", ""})) << "an empty script cancels";
  // Three of the four calls are counted, because the first was made before the script was there.
  ASSERT_EQ(script.textPrompts.size(), 3u);
  EXPECT_EQ(script.textPrompts[0].title, "Server");
  EXPECT_EQ(script.textPrompts[0].note, "note");
}
} // namespace

TEST(WinPrompts, APdfIsProposedBesideTheDocumentUnderItsName)
{
  // Only an ending of the file name itself is replaced. The dot in the folder v1.2 does not count,
  // so hull simply gains .pdf; the case of the ending does not matter, and without a document
  // nothing is proposed.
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
    // The mask checks the one bit and leaves the prompt free to carry other flags.
    EXPECT_EQ(prompt.flags & WinPrompts::PromptToSave, WinPrompts::PromptToSave);
  }
}

TEST(WinPrompts, AFileIsProposedBesideItsDocumentWithItsNameEnding)
{
  EXPECT_EQ(WinPrompts::fileBeside("/ships/bulk_carrier.ke2", "dat"), "/ships/bulk_carrier.dat");
  // The third argument goes between the name and the new ending without a separator: bulk_carrier,
  // coll and .dat give bulk_carriercoll.dat.
  EXPECT_EQ(WinPrompts::fileBeside("/ships/bulk_carrier.ke2", "dat", "coll"), "/ships/bulk_carriercoll.dat");
  EXPECT_EQ(WinPrompts::fileBeside("/ships/v1.2/hull", "htm"), "/ships/v1.2/hull.htm");
  // Without a document the result stays empty, even though an ending and an addition are given;
  // otherwise a file called coll.dat would be proposed.
  EXPECT_EQ(WinPrompts::fileBeside("", "dat", "coll"), "");
}

// One question before a file is replaced, asked by the prompt layer for a
// file to write that already exists, whoever shows the prompt: Yes takes
// the file, No shows the prompt again, Cancel gives nothing. A file to
// read, or a new one, is never asked about.
TEST(WinPrompts, AnExistingFileToWriteIsAskedAboutOnceInThePromptLayer)
{
  ScratchDir scratch;
  const std::string existing = (scratch / "old.pdf").string();
  // The file must be on disk before the first case, since its existence is what raises the
  // question. The temporary stream closes at once.
  std::ofstream(existing) << "earlier";
  const std::string fresh = (scratch / "new.pdf").string();
  WinPrompts::FilePrompt save = WinPrompts::pdfFilePrompt(existing);
  struct Case
  {
    const char* name;
    std::vector<std::optional<std::string>> files;
    std::vector<WinPrompts::Answer> answers;
    int flags;
    std::optional<std::string> chosen;
    // How many messages and file prompts the case must record; they differ when the user answers
    // No.
    std::size_t questions, prompts;
  };
  // In the third row the existing file raises one question, No brings the file prompt back and the
  // new file is taken unasked: 1 question, 2 prompts. In the cancel row the second file stays
  // unused, which shows that Cancel does not prompt again.
  const Case cases[] = {
      {"new file", {fresh}, {}, WinPrompts::PromptToSave, fresh, 0, 1},
      {"yes", {existing}, {WinPrompts::Answer::Yes}, WinPrompts::PromptToSave, existing, 1, 1},
      {"no, then another", {existing, fresh}, {WinPrompts::Answer::No}, WinPrompts::PromptToSave, fresh, 1, 2},
      {"cancel", {existing, fresh}, {WinPrompts::Answer::Cancel}, WinPrompts::PromptToSave, std::nullopt, 1, 1},
      {"a file to read", {existing}, {}, 0, existing, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new script for each case starts the counts at zero and drops answers the case before left
    // unused.
    WinPrompts::ScriptedPrompts prompts;
    prompts.files.assign(c.files.begin(), c.files.end());
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    save.flags = c.flags;
    EXPECT_EQ(WinPrompts::file(save), c.chosen);
    ASSERT_EQ(prompts.messages.size(), c.questions);
    EXPECT_EQ(prompts.prompts.size(), c.prompts);
    // Does nothing for the cases without a question. Where one was asked it must name the existing
    // file, as the other path never exists.
    for (const WinPrompts::Message& asked : prompts.messages) {
      EXPECT_EQ(asked.title, "Overriding " + existing);
      EXPECT_EQ(asked.text, "File " + existing + " already exists <p><b>Do you want to override it?</b>");
      EXPECT_EQ(asked.buttons, WinPrompts::Buttons::YesNoCancel);
    }
  }
  // The prompt layer only asks; even after Yes the file still holds its old text, and replacing it
  // is left to the caller.
  EXPECT_EQ(ScratchDir::read(existing), "earlier");
}

TEST(WinPrompts, AFilterOfPairsReadsAsTheFileDialogTakesIt)
{
  // Captions and patterns alternate, parted by "|", and semicolons between patterns become blanks.
  // The pattern is added in parentheses only where the caption does not already show it, so "PDF
  // file (*.pdf)" is not given a second one. A caption without its pattern yields no entry.
  const std::pair<const char*, const char*> cases[] = {
      {"KE2 files|*.ke2|All files|*.*", "KE2 files (*.ke2);;All files (*.*)"},
      {"PDF file (*.pdf)|*.pdf", "PDF file (*.pdf)"},
      {"HTML-Files (*.htm *.html)|*.htm;*.html|All Files (*)|*", "HTML-Files (*.htm *.html);;All Files (*)"},
      {"HTML|*.htm;*.html", "HTML (*.htm *.html)"},
      {"Caption without pattern", ""},
      {"", ""},
  };
  for (const auto& [pairs, expected] : cases)
    EXPECT_EQ(WinPrompts::dialogFilter(pairs), expected) << pairs;
}
