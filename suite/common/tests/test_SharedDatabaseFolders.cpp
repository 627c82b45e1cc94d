// A database shared by the engineers of a group, in folders they share: two
// users of one group save in turn with backups on, in a group folder; a
// read-only folder is named and the edit saved elsewhere; a reader never
// sees a database half written; and every write of a database, its copies
// included, waits for the database's lock.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FiBSD2000.h"
#include "SafeFile.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct Finished
{
  int status = -1; // the exit status, -1 when it did not end by itself
  std::string output;
};

// Runs a program (no shell in between) and collects what it prints.
Finished run(const std::vector<std::string>& arguments)
{
  Finished finished;
  int out[2];
  if (::pipe(out) != 0)
    return finished;
  const pid_t child = ::fork();
  if (child < 0)
    return finished;
  if (child == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  char buffer[4096];
  for (ssize_t count; (count = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      break;
    finished.output.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(out[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
    finished.status = WEXITSTATUS(status);
  return finished;
}

bool hasProgram(const char* path)
{
  return ::access(path, X_OK) == 0;
}

struct stat statusOf(const fs::path& path)
{
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

std::vector<std::string> entriesOf(const fs::path& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string sectionName(const std::string& path, int item)
{
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, item, section, true, quiet);
  return section.Main.Name;
}

// Two engineers: users of one group of their own, made for the test and
// removed after it, whatever it found.
class TwoEngineers
{
public:
  TwoEngineers()
  {
    const std::string serial = std::to_string(::getpid());
    myGroup = "vhgrp" + serial;
    myNames = {"vheng" + serial + "a", "vheng" + serial + "b"};
    if (run({"groupadd", myGroup}).status != 0)
      return;
    myGroupMade = true;
    for (const std::string& name : myNames) {
      if (run({"useradd", "-M", "-N", "-g", myGroup, "-s", "/usr/sbin/nologin", name}).status != 0)
        return;
      myMade.push_back(name);
    }
  }
  ~TwoEngineers()
  {
    for (const std::string& name : myMade)
      run({"userdel", name});
    if (myGroupMade)
      run({"groupdel", myGroup});
  }
  TwoEngineers(const TwoEngineers&) = delete;
  TwoEngineers& operator=(const TwoEngineers&) = delete;

  bool made() const { return myMade.size() == myNames.size(); }
  const std::string& name(int engineer) const { return myNames[static_cast<std::size_t>(engineer)]; }
  uid_t uid(int engineer) const
  {
    const passwd* entry = ::getpwnam(name(engineer).c_str());
    return entry ? entry->pw_uid : 0;
  }
  gid_t gid() const
  {
    const group* entry = ::getgrnam(myGroup.c_str());
    return entry ? entry->gr_gid : 0;
  }

private:
  std::string myGroup;
  std::vector<std::string> myNames;
  bool myGroupMade = false;
  std::vector<std::string> myMade;
};

// The save runner as `user` (runuser), or as the current user when empty.
Finished saveAs(const std::string& user, const std::vector<std::string>& arguments)
{
  std::vector<std::string> command;
  if (!user.empty())
    command = {"runuser", "-u", user, "--"};
  command.push_back(VH_SAVE_RUNNER);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run(command);
}

class SharedDatabaseFolders : public SuiteDbTest
{
protected:
  void SetUp() override
  {
    SuiteDbTest::SetUp();
    // Other users reach the scratch folder to work in the folders inside.
    ::chmod(scratch.path().c_str(), 0755);
  }
};

// A group folder (setgid, the group's members may write it) holding engineer
// 1's database, made writable for the group. Each engineer saves in turn
// with backups on, under the usual umask 022: every save goes through, the
// backup is the saver's file in the database's group with its mode, and
// nothing is left behind. Where only a file's owner may replace it (the
// sticky bit), the backup written by the other engineer is written into.
TEST_F(SharedDatabaseFolders, TwoEngineersOfOneGroupSaveInTurnWithBackups)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs two users of one group, which only the superuser can make (useradd, groupadd) and run as "
                    "(runuser): run the tests as root to try a group folder";
  if (!hasProgram("/usr/sbin/runuser") && !hasProgram("/usr/bin/runuser"))
    GTEST_SKIP() << "runuser is not installed: no program can be run as another user";
  TwoEngineers engineers;
  ASSERT_TRUE(engineers.made()) << "useradd and groupadd failed";
  for (const mode_t folderMode : {02775u, 03775u}) {
    const bool sticky = (folderMode & 01000) != 0;
    SCOPED_TRACE(sticky ? "a setgid folder with the sticky bit" : "a setgid folder");
    const fs::path folder = scratch / (sticky ? "sticky project" : "project");
    fs::create_directories(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, engineers.gid()), 0);
    ASSERT_EQ(::chmod(folder.c_str(), folderMode), 0);
    const fs::path database = folder / "ship.ke2";
    const fs::path backup = folder / "ship.bak";
    fs::copy_file(examplePath(), database);
    ASSERT_EQ(::chown(database.c_str(), engineers.uid(0), engineers.gid()), 0);
    ASSERT_EQ(::chmod(database.c_str(), 0664), 0);

    for (int round = 0; round < 4; ++round) {
      const int engineer = round % 2;
      SCOPED_TRACE("save " + std::to_string(round + 1) + " by engineer " + std::to_string(engineer + 1));
      const std::string before = readFile(database);
      const std::string name = "Frame " + std::to_string(100 + round);
      const Finished saved = saveAs(engineers.name(engineer), {database.string(), "1", name, "--backup", "--umask", "022"});
      ASSERT_EQ(saved.status, 0) << saved.output;
      EXPECT_NE(saved.output.find("saved: " + database.string()), std::string::npos) << saved.output;
      EXPECT_EQ(sectionName(database.string(), 1), name);
      EXPECT_EQ(readFile(backup), before) << "the backup holds the database as it was";
      const struct stat db = statusOf(database);
      EXPECT_EQ(db.st_gid, engineers.gid());
      EXPECT_EQ(db.st_mode & 0777, 0664u);
      const struct stat copy = statusOf(backup);
      EXPECT_EQ(copy.st_gid, engineers.gid()) << "the backup is in the database's group";
      EXPECT_EQ(copy.st_mode & 0777, 0664u) << "the backup has the database's mode";
      if (!sticky || round == 0) {
        EXPECT_EQ(copy.st_uid, engineers.uid(engineer)) << "the backup is the saver's file";
      }
      EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"ship.bak", "ship.ke2"})) << "no temporary file left";
    }
  }
}

// A save refused in a folder that cannot be written (the file itself
// writable) names the folder, not its backup copy, and offers "Save DB
// as...": the edit is saved into the file chosen, the database left as it
// was. A read-only file is refused the same way, naming the file. Run as an
// unprivileged user: the superuser may write every folder.
TEST_F(SharedDatabaseFolders, AReadOnlyFolderOrFileIsNamedAndTheEditSavedElsewhere)
{
  std::string user;
  if (::geteuid() == 0) {
    if (!::getpwnam("nobody") || (!hasProgram("/usr/sbin/runuser") && !hasProgram("/usr/bin/runuser")))
      GTEST_SKIP() << "run as root, the test saves as the user nobody (runuser), which this system lacks";
    user = "nobody";
  }
  const fs::path elsewhere = scratch / "elsewhere";
  fs::create_directories(elsewhere);
  ASSERT_EQ(::chmod(elsewhere.c_str(), 0777), 0);
  const struct
  {
    const char* what;
    mode_t folderMode;
    mode_t fileMode;
    bool folderNamed;
  } cases[] = {{"a read-only folder", 0555, 0666, true}, {"a read-only file", 0777, 0444, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = scratch / c.what;
    fs::create_directories(folder);
    const fs::path database = folder / "ship.ke2";
    fs::copy_file(examplePath(), database);
    ASSERT_EQ(::chmod(database.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const std::string original = readFile(database);
    const fs::path chosen = elsewhere / (std::string(c.what) + " copy.ke2");

    const Finished saved = saveAs(user, {database.string(), "1", "Edited elsewhere", "--backup", "--save-as", chosen.string()});
    ::chmod(folder.c_str(), 0755); // the scratch folder is removed whole afterwards
    EXPECT_EQ(saved.status, 0) << saved.output;
    const std::string refusal = c.folderNamed ? "message: The folder \"" + folder.string() + "\" is read only"
                                              : "message: File " + database.string() + " is read only !";
    EXPECT_NE(saved.output.find(refusal), std::string::npos) << saved.output;
    EXPECT_EQ(saved.output.find(".bak"), std::string::npos) << "the backup copy is not what refuses: " << saved.output;
    EXPECT_NE(saved.output.find("prompt: Save DB as..."), std::string::npos) << saved.output;
    EXPECT_NE(saved.output.find("saved: " + chosen.string()), std::string::npos) << saved.output;
    EXPECT_EQ(readFile(database), original) << "the database is left as it was";
    EXPECT_EQ(sectionName(chosen.string(), 1), "Edited elsewhere");
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"ship.ke2"});
  }
}

// A database of some size, so that writing it takes a while: the example's
// first section copied until the file holds `items` items.
std::string largeDatabase(const std::string& path, int items)
{
  while (FIke2::CountItems(path) < items)
    FIke2::CopyItem(path, 1, ItemSection, "Copy " + std::to_string(FIke2::CountItems(path)), false);
  return path;
}

// A program listing the items of a hard-linked database (which a save
// writes in place, to keep its links) while another program saves into it
// 100 times: every list is whole, its items all there and none refused.
TEST_F(SharedDatabaseFolders, AReaderDuringInPlaceSavesNeverSeesAHalfWrittenFile)
{
  const std::string path = largeDatabase(exampleCopy(), 40);
  fs::create_hard_link(path, scratch / "linked.ke2");
  const int count = FIke2::CountItems(path);
  int report[2], stop[2];
  ASSERT_EQ(::pipe(report), 0);
  ASSERT_EQ(::pipe(stop), 0);
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    ::close(report[0]);
    ::close(stop[1]);
    ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
    int reads = 0, bad = 0;
    char any;
    while (::read(stop[0], &any, 1) < 0) {
      DatabaseItemList items;
      const int listed = FIke2::ListItems(path, items);
      ++reads;
      if (listed != count || !items.Refusal.empty() || !items.CutReason.empty())
        ++bad;
    }
    const int counts[2] = {reads, bad};
    (void)!::write(report[1], counts, sizeof counts);
    ::_exit(0);
  }
  ::close(report[1]);
  ::close(stop[0]);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 1, section, true, quiet);
  for (int save = 0; save < 100; ++save) {
    section.Main.Name = save % 2 ? "Frame 129" : "Frame 129, saved again by the second engineer";
    ASSERT_EQ(FIke2::SaveSection(path, section, 1, false), path);
  }
  ASSERT_EQ(::write(stop[1], "s", 1), 1);
  ::close(stop[1]);
  int counts[2] = {0, 0};
  ASSERT_EQ(::read(report[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(reader, &status, 0), reader);
  EXPECT_GT(counts[0], 0) << "the reader read";
  EXPECT_EQ(counts[1], 0) << "of " << counts[0] << " lists";
  EXPECT_EQ(statusOf(path).st_nlink, 2u) << "the saves were written in place";
}

// A child that takes the lock of `target`, says so and holds it for
// `holdMilliseconds`.
pid_t holdLock(const fs::path& target, int holdMilliseconds)
{
  int ready[2];
  if (::pipe(ready) != 0)
    return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    SafeFile::FileLock lock(target.string(), 0);
    const char answer = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    ::usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
    ::_exit(0);
  }
  ::close(ready[1]);
  char answer = 0;
  (void)!::read(ready[0], &answer, 1);
  ::close(ready[0]);
  return answer == 'y' ? child : -1;
}

// Every way a database or a copy of it is written waits while another
// program holds the lock of the file it writes, then writes: a new
// database (the shell's File > New), one written over, the backups made at
// a program's start (".old") and at a save (".bak"), the copy of a
// read-only database a save makes at the "Save DB as..." prompt, and every
// save, copy and removal of an item and of the ship data.
TEST_F(SharedDatabaseFolders, EveryWriteOfADatabaseOrItsCopiesWaitsForItsLock)
{
  BsdRecord bsd = FiBSD2000::NewBsdRecord("NEWSHIP");
  SectionRecord section;
  BhaRecord bha;
  DaririvModel model;
  const struct
  {
    const char* what;
    const char* locked; // the file whose lock another program holds
    std::function<bool(const std::string& database)> write;
  } writes[] = {
      {"File > New", "new.ke2",
       [&](const std::string&) {
         FIke2::CreateDatabase((scratch / "new.ke2").string(), bsd);
         return FIke2::IsDatabaseFile((scratch / "new.ke2").string());
       }},
      {"File > New over a database", "vessel.ke2",
       [&](const std::string& database) {
         FIke2::CreateDatabase(database, bsd);
         return FIke2::CountItems(database) == 0;
       }},
      {"the copy made at a program's start", "vessel.old",
       [&](const std::string& database) {
         FIke2::BackupFile(database, ".old");
         return readFile(scratch / "vessel.old") == readFile(database);
       }},
      {"the backup of a save", "vessel.bak",
       [&](const std::string& database) {
         bool quiet = true;
         FIke2::ReadSection(database, 1, section, true, quiet);
         section.Main.Name = "Saved";
         return FIke2::SaveSection(database, section, 1, true) == database && fs::exists(scratch / "vessel.bak");
       }},
      {"the copy of a read-only database at \"Save DB as...\"", "chosen/copy.ke2",
       [&](const std::string& database) {
         bool quiet = true;
         FIke2::ReadSection(database, 1, section, true, quiet);
         ::chmod(database.c_str(), 0444);
         answerSaveAs((scratch / "chosen" / "copy.ke2").string());
         section.Main.Name = "Saved elsewhere";
         const bool saved = FIke2::SaveSection(database, section, 1, false) == (scratch / "chosen" / "copy.ke2").string();
         ::chmod(database.c_str(), 0644);
         return saved && sectionName((scratch / "chosen" / "copy.ke2").string(), 1) == "Saved elsewhere";
       }},
      {"a save of a section", "vessel.ke2",
       [&](const std::string& database) {
         bool quiet = true;
         FIke2::ReadSection(database, 2, section, true, quiet);
         return FIke2::SaveSection(database, section, 2, false) == database;
       }},
      {"a save of an arrangement", "vessel.ke2",
       [&](const std::string& database) {
         FIke2::ReadBha(database, 4, bha);
         return FIke2::SaveBha(database, bha, 4, false) == database;
       }},
      {"a save of a torsion model", "vessel.ke2",
       [&](const std::string& database) {
         FIke2::ReadDaririv(database, 3, model);
         return FIke2::SaveDaririv(database, model, 3, false, true) == database;
       }},
      {"a copy of an item", "vessel.ke2",
       [&](const std::string& database) { return FIke2::CopyItem(database, 2, ItemSection, "Copy", false) == database; }},
      {"a removal", "vessel.ke2",
       [&](const std::string& database) {
         FIke2::RemoveItem(database, 2, false);
         return FIke2::CountItems(database) == 3;
       }},
      {"the ship data", "vessel.ke2", [&](const std::string& database) { return FiBSD2000::WriteBsdToDatabase(database, bsd); }},
  };
  fs::create_directories(scratch / "chosen");
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    bha = BhaRecord();
    model = DaririvModel();
    section = SectionRecord();
    fs::remove(scratch / "vessel.ke2");
    const std::string database = exampleCopy();
    const pid_t holder = holdLock(scratch / w.locked, 600);
    ASSERT_GT(holder, 0);
    const auto start = std::chrono::steady_clock::now();
    bool written = false;
    try {
      written = w.write(database);
    } catch (const DatabaseError& failure) {
      ADD_FAILURE() << failure.what();
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(written);
    EXPECT_GE(waited, std::chrono::milliseconds(450)) << "written while another program held the lock";
    for (const char* gone : {"new.ke2", "vessel.old", "vessel.bak", "chosen/copy.ke2"})
      fs::remove(scratch / gone);
  }
}
} // namespace
