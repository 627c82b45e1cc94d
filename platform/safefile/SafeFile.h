#pragma once
// Replaces the contents of a file safely: the new contents go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is then
// renamed over the target and the folder flushed. A crash or a full disk
// leaves either the old file or the new one, never a half-written one.
//
// A temporary file is named after its target (the target's name, ".tmp" and
// six letters or digits) and held under an exclusive lock while it is
// written, so that the temporary file a killed program left behind can be
// told from one being written now: the next replacement or reading of the
// same file removes it.
//
// A path that is a symbolic link is written through: the file the link
// leads to is replaced (its temporary file made beside it) and the link
// stays. The replaced file keeps its permissions and, where the process may
// give them, its owner and group; a new file gets the permissions the
// user's umask gives. A file that has other hard links, or whose owner or
// group the process may not give to a new file, is not replaced by another:
// once the temporary file is whole and flushed, its contents are copied into
// the file itself (the room for them reserved first) under the file's lock,
// so that every link and the owner stay (docs/shared-database.md). The
// temporary file has the replaced file's group and permissions from its
// creation, so that another member of the group cleans it away when a
// killed program left it.
//
// A copy of another file (a backup, replaceCopy) is the writer's own file
// in that file's group with its permissions, and replaces an older copy
// whoever made it: a copy never blocks the next member of the group.
//
// Programs that read a file, change it and write it back take its lock
// (FileLock) from the reading to the replacement, so that two of them never
// build their new contents from the same old ones. Readers (readRegularFile)
// take it shared for as long as they read: a file written in place is read
// before the writing or after it, never half way.
//
// Reading goes only to regular files: opening a named pipe would wait for a
// writer, and a device or a folder holds no such file.

#include <functional>
#include <string>

namespace SafeFile
{
// Writes `contents` as the whole of the file at `path`, creating it if needed.
// Returns false, leaving any earlier file untouched and no temporary file
// behind, when the folder cannot be written or the disk is full.
bool replaceContents(const std::string& path, const std::string& contents);

// The same for a file that a library writes by name: `write` fills the
// temporary file whose path it is given and says whether it succeeded; only
// then is the file flushed and renamed over `path`.
bool replaceBy(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write);

// The same for a copy of the file `original` (its backup ".bak"): the copy
// is the writer's own file, in the original's group where the writer may
// give it and with the original's permissions; it is renamed over an older
// copy whoever made it, or, in a folder where only a file's owner may
// replace it (the sticky bit), written into the older copy when the writer
// may write that.
bool replaceCopy(const std::string& path, const std::string& contents, const std::string& original);

// The file that `path` leads to: symbolic links followed (also a last one
// that leads to no file yet), otherwise the path as given.
std::string realTarget(const std::string& path);

// The exclusive lock of one file among the programs (and the processes) of
// every user who writes it: `flock` on the file itself, or, for a file that
// does not exist yet, on its folder. The lock goes with the process that
// holds it, so a program that crashed never blocks another. The lock waits
// up to `waitMilliseconds` for another holder to let go; held() says whether
// it was taken. A replacement of the file by this process while it holds
// the lock moves the lock to the new file, so that nobody reads the new
// file before the holder lets go. Taking the lock of a file this process
// already holds nests.
class FileLock
{
public:
  static constexpr int DefaultWaitMilliseconds = 10000;

  explicit FileLock(const std::string& path, int waitMilliseconds = DefaultWaitMilliseconds);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return myHeld; }

private:
  std::string myReal;
  bool myHeld = false;
};

// Removes the temporary files of `path` that no one is writing any more
// (left by a program killed while it replaced the file); failures are
// ignored.
void removeStaleTemporaries(const std::string& path);

// A descriptor opened for reading on `path` when it is a regular file, -1
// for anything else: checked before the opening, which a named pipe would
// block, and on what was opened, in case the name changed hands meanwhile.
// The caller closes it.
int openRegularFile(const std::string& path);
// True when `path` is a regular file that can be opened for reading.
bool isReadableRegularFile(const std::string& path);
// The whole of a regular file; false for anything else or when it cannot
// be read. It is read under its shared lock: a writer that holds the file's
// lock (FileLock) is waited for, up to `waitMilliseconds`, and a file that
// it replaced meanwhile is read anew; false when the writer holds it longer.
// A file whose lock this process holds is read at once.
bool readRegularFile(const std::string& path, std::string& contents, int waitMilliseconds = FileLock::DefaultWaitMilliseconds);

// The folder of the current user's own temporary files, ending with "/":
// "VandrelHull-" and the user's number in the system's temporary folder,
// made on first use, a real folder of the user's that nobody else may
// enter. Files written there under fixed names (trace files a viewer opens
// afterwards) can be neither read nor replaced by another user. A folder of
// that name that is another user's, or a link, is never used: the process
// then keeps a fresh folder of its own for its whole life. Empty when no
// folder can be made at all.
std::string privateTempFolder();
// The same below `base` in place of the system's temporary folder.
std::string privateTempFolderIn(const std::string& base);

// A folder of this process alone inside the user's own temporary folder,
// ending with "/": files of fixed names written there (a run's trace files)
// are never removed or replaced by another program of the user running at
// the same time. Made on first use ("run-" and the process number) and
// removed with what it holds when the process ends, also by a signal that
// ends it (killed, its session or display gone: hang-up, interrupt,
// termination, broken pipe); the folders of processes that ended without
// removing theirs (a crash) are removed when the next one is made.
// Empty when no folder can be made.
std::string processTempFolder();
// The same below `base` in place of the system's temporary folder.
std::string processTempFolderIn(const std::string& base);
} // namespace SafeFile
