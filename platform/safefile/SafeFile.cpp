#include "SafeFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace
{
const char TemporaryMark[] = ".tmp";
constexpr std::size_t UniqueLength = 6; // the "XXXXXX" of mkstemp

bool writeAll(int fd, const std::string& contents)
{
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The permissions a newly created file would get: those of the file being
// replaced, or the usual ones under the process's umask.
mode_t targetMode(const std::string& path)
{
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0)
    return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string folderOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isUniquePart(const std::string& text)
{
  if (text.size() != UniqueLength)
    return false;
  for (const char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
      return false;
  return true;
}

// Makes the rename itself durable: until the folder is flushed, a power
// failure may bring back the old name. A file system that cannot flush a
// folder has nothing to flush, and the file is in place either way.
void flushFolder(const std::string& path)
{
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return;
  ::fsync(folder);
  ::close(folder);
}

// Creates the temporary file beside `path`, locked for as long as it is
// written. A cleaner may take a new file before its lock does; the file is
// then made again.
int createTemporary(const std::string& path, std::vector<char>& name)
{
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::string pattern = path + TemporaryMark + "XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
      return -1;
    struct stat status;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0)
      return fd;
    ::close(fd);
  }
  return -1;
}

// ---- the locks held by this process ----

struct HeldLock
{
  std::string real;     // the real path locked
  int fd = -1;          // the descriptor holding the flock
  bool folder = false;  // the folder's lock, the file not existing yet
  dev_t device = 0;
  ino_t inode = 0;
  int count = 0;
  pid_t owner = 0; // a forked child holds none of its parent's locks
};

std::mutex& heldGuard()
{
  static std::mutex guard;
  return guard;
}

std::vector<HeldLock>& heldLocks()
{
  static std::vector<HeldLock> held;
  return held;
}

// The lock this process holds on the real path (or on the same file under
// another of its names); null when none. Called under heldGuard.
HeldLock* heldFor(const std::string& real)
{
  struct stat status;
  const bool exists = ::stat(real.c_str(), &status) == 0;
  for (HeldLock& lock : heldLocks()) {
    if (lock.owner != ::getpid())
      continue;
    if (lock.real == real)
      return &lock;
    if (exists && !lock.folder && lock.device == status.st_dev && lock.inode == status.st_ino)
      return &lock;
  }
  return nullptr;
}

// Whether this process holds the lock of the file open on `fd` (under any
// of its names), or is writing it as a temporary file: its own readers read
// it without waiting for themselves.
bool heldByThisProcess(int fd)
{
  struct stat status;
  if (::fstat(fd, &status) != 0)
    return false;
  const std::lock_guard<std::mutex> guard(heldGuard());
  for (const HeldLock& lock : heldLocks())
    if (lock.owner == ::getpid() && !lock.folder && lock.device == status.st_dev && lock.inode == status.st_ino)
      return true;
  return false;
}

// A temporary file this process is filling counts as locked by it for as
// long as it is filled: a writer that locks it by name (a database made
// under the temporary name and then saved into) nests instead of waiting
// for the lock its own replacement took at the creation.
class WritingTemporary
{
public:
  WritingTemporary(const std::string& name, int fd)
  {
    HeldLock lock;
    lock.real = name;
    lock.fd = -1; // the replacement's own descriptor holds the flock
    struct stat status;
    if (::fstat(fd, &status) == 0) {
      lock.device = status.st_dev;
      lock.inode = status.st_ino;
    }
    lock.count = 1;
    lock.owner = ::getpid();
    const std::lock_guard<std::mutex> guard(heldGuard());
    heldLocks().push_back(lock);
    myName = name;
  }
  ~WritingTemporary()
  {
    const std::lock_guard<std::mutex> guard(heldGuard());
    std::vector<HeldLock>& held = heldLocks();
    for (auto lock = held.begin(); lock != held.end(); ++lock) {
      if (lock->real != myName || lock->owner != ::getpid())
        continue;
      if (lock->fd >= 0) // a file put in place under the name meanwhile
        ::close(lock->fd);
      held.erase(lock);
      return;
    }
  }
  WritingTemporary(const WritingTemporary&) = delete;
  WritingTemporary& operator=(const WritingTemporary&) = delete;

private:
  std::string myName;
};

// After `real` was replaced by the file open on `fd` (already locked by
// it): a lock this process holds on the path moves to the new file, and the
// descriptor is kept. False when no lock is held: the caller closes it.
bool moveHeldLock(const std::string& real, int fd)
{
  const std::lock_guard<std::mutex> guard(heldGuard());
  for (HeldLock& lock : heldLocks()) {
    if (lock.real != real || lock.owner != ::getpid())
      continue;
    struct stat status;
    if (::fstat(fd, &status) != 0)
      return false;
    ::close(lock.fd);
    lock.fd = fd;
    lock.folder = false;
    lock.device = status.st_dev;
    lock.inode = status.st_ino;
    return true;
  }
  return false;
}

// Takes the flock of the file at `real` when it exists (of its folder when
// it does not) without waiting, and checks that what was locked is still
// what the path names: a file replaced meanwhile is a new file to lock. The
// descriptor holding it, or -1 (`busy` set when another holds it).
int tryLock(const std::string& real, bool& folder, bool& busy)
{
  busy = false;
  struct stat before;
  folder = ::stat(real.c_str(), &before) != 0;
  const std::string lockedPath = folder ? folderOf(real) : real;
  const int fd = ::open(lockedPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) {
    busy = !folder && errno == ENOENT; // removed meanwhile: its folder next
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    busy = errno == EWOULDBLOCK || errno == EINTR;
    ::close(fd);
    return -1;
  }
  struct stat locked, now;
  const bool nowExists = ::stat(real.c_str(), &now) == 0;
  const bool same = ::fstat(fd, &locked) == 0 &&
                    (folder ? !nowExists : nowExists && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino);
  if (!same) {
    ::close(fd);
    busy = true; // changed hands meanwhile: try again at once
    return -1;
  }
  return fd;
}

// ---- replacing ----

// The owner, group and permissions of the file being replaced; a new file
// gets what the umask gives.
struct Target
{
  bool exists = false;
  struct stat status {};
};

Target targetOf(const std::string& real)
{
  Target target;
  target.exists = ::stat(real.c_str(), &target.status) == 0;
  return target;
}

// Gives the new file the permissions of the old one and, where allowed, its
// owner and group; ownerKept is false when the owner or the group cannot be
// given (a colleague's file in a shared folder). Where only the owner
// cannot be given, the file still gets the group, so that a temporary file
// is the saver's in the file's group with its permissions. False when the
// permissions cannot be given.
bool keepIdentity(int fd, const Target& target, bool& ownerKept)
{
  ownerKept = true;
  if (!target.exists)
    return ::fchmod(fd, targetMode("")) == 0;
  struct stat mine;
  if (::fstat(fd, &mine) != 0)
    return false;
  if (mine.st_uid != target.status.st_uid) {
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
      ownerKept = false;
      if (mine.st_gid != target.status.st_gid)
        (void)!::fchown(fd, static_cast<uid_t>(-1), target.status.st_gid);
    }
  } else if (mine.st_gid != target.status.st_gid) {
    ownerKept = ::fchown(fd, static_cast<uid_t>(-1), target.status.st_gid) == 0;
  }
  return ::fchmod(fd, target.status.st_mode & 07777) == 0;
}

// Makes the new file a copy of `original` as a member of the group makes
// it: the writer's own file, in the original's group where the writer may
// give it (a member may), with the original's permissions, so that every
// member who may write the original may replace the copy after it.
bool copyIdentity(int fd, const Target& original)
{
  if (!original.exists)
    return ::fchmod(fd, targetMode("")) == 0;
  struct stat mine;
  if (::fstat(fd, &mine) != 0)
    return false;
  if (mine.st_gid != original.status.st_gid)
    (void)!::fchown(fd, static_cast<uid_t>(-1), original.status.st_gid);
  return ::fchmod(fd, original.status.st_mode & 0777) == 0;
}

// The whole of the open file from its start.
bool readAll(int fd, std::string& contents)
{
  contents.clear();
  char buffer[65536];
  off_t at = 0;
  for (;;) {
    const ssize_t count = ::pread(fd, buffer, sizeof buffer, at);
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      return false;
    if (count == 0)
      return true;
    contents.append(buffer, static_cast<std::size_t>(count));
    at += count;
  }
}

// Copies the whole temporary file into the file itself, so that its links
// and owner stay: the room for the new contents is reserved beyond the old
// end first, so a full disk stops the copy before a byte of the file has
// changed. The file's lock is held throughout (nested when this process
// holds it already): a reader, which takes it shared, reads the file before
// the copy or after it, never half way.
bool copyInto(const std::string& real, int temporary)
{
  std::string contents;
  if (!readAll(temporary, contents))
    return false;
  const SafeFile::FileLock lock(real);
  if (!lock.held())
    return false;
  const int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat status;
  bool done = ::fstat(fd, &status) == 0;
  const off_t size = static_cast<off_t>(contents.size());
  if (done && size > status.st_size)
    done = ::posix_fallocate(fd, status.st_size, size - status.st_size) == 0;
  if (done) {
    off_t at = 0;
    while (done && at < size) {
      const ssize_t written = ::pwrite(fd, contents.data() + at, static_cast<std::size_t>(size - at), at);
      if (written < 0 && errno == EINTR)
        continue;
      done = written > 0;
      if (done)
        at += written;
    }
  }
  done = done && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
  return ::close(fd) == 0 && done;
}

// What the new file is to the users who share it.
enum class Identity
{
  // The file replaced: its owner, group and permissions kept (the file
  // written in place where a new file could not be given them, or where a
  // new file would split its hard links).
  Kept,
  // A copy of another file (a backup): the writer's own file in that file's
  // group with its permissions, renamed over an older copy whoever made it.
  CopyOf
};

// Creates the temporary file beside the real file `path` leads to, lets
// `fill` write it through its descriptor and its name, then flushes it and
// renames it over the real file (or copies it into the file itself, see
// copyInto, where a rename would split its links or change its owner, or,
// for a copy, where the folder forbids replacing another user's file).
bool replaceThroughTemporary(const std::string& path, Identity identity, const std::string& original,
                             const std::function<bool(int fd, const std::string& name)>& fill)
{
  if (path.empty())
    return false;
  const std::string real = SafeFile::realTarget(path);
  SafeFile::removeStaleTemporaries(real);
  const Target target = targetOf(real);
  const Target like = identity == Identity::CopyOf ? targetOf(SafeFile::realTarget(original)) : target;
  std::vector<char> name;
  int fd = createTemporary(real, name);
  if (fd < 0)
    return false;
  const auto fail = [&] {
    ::unlink(name.data());
    ::close(fd);
    return false;
  };
  // The identity goes to the temporary file from the start: one that a
  // killed program leaves behind can be cleaned away by the next member of
  // the group who saves.
  const auto giveIdentity = [&](bool& ownerKept) {
    ownerKept = true;
    return identity == Identity::CopyOf ? copyIdentity(fd, like) : keepIdentity(fd, target, ownerKept);
  };
  bool ownerKept = true;
  struct stat given;
  if (!giveIdentity(ownerKept) || ::fstat(fd, &given) != 0)
    return fail();
  // Its writer may write it by name while it is filled, whatever the
  // permissions of the file it replaces (a read-only file).
  if ((given.st_mode & S_IWUSR) == 0 && ::fchmod(fd, (given.st_mode & 07777) | S_IWUSR) != 0)
    return fail();
  {
    const WritingTemporary writing(name.data(), fd);
    if (!fill(fd, name.data()))
      return fail();
  }
  // A writer that made the file anew under the name leaves `fd` on a file
  // that is gone: what is renamed is what the name holds now.
  {
    struct stat mine, named;
    if (::fstat(fd, &mine) != 0 || ::stat(name.data(), &named) != 0)
      return fail();
    if (mine.st_dev != named.st_dev || mine.st_ino != named.st_ino) {
      const int reopened = ::open(name.data(), O_RDONLY | O_CLOEXEC);
      if (reopened < 0)
        return fail();
      ::close(fd);
      fd = reopened;
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail();
    }
  }
  if (!giveIdentity(ownerKept) || ::fsync(fd) != 0)
    return fail();
  if (identity == Identity::Kept && target.exists && (target.status.st_nlink > 1 || !ownerKept)) {
    const bool copied = copyInto(real, fd);
    ::unlink(name.data());
    ::close(fd);
    return copied;
  }
  // The lock is held until the rename is done: until then the file is ours.
  if (std::rename(name.data(), real.c_str()) != 0) {
    // A folder where only a file's owner may replace it (the sticky bit):
    // a copy that its writer may write is written in place instead.
    const bool forbidden = errno == EPERM || errno == EACCES;
    if (identity == Identity::CopyOf && target.exists && forbidden && ::access(real.c_str(), W_OK) == 0) {
      const bool copied = copyInto(real, fd);
      ::unlink(name.data());
      ::close(fd);
      return copied;
    }
    return fail();
  }
  flushFolder(real);
  if (moveHeldLock(real, fd))
    return true;
  return ::close(fd) == 0;
}

} // namespace

std::string SafeFile::realTarget(const std::string& path)
{
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
      break;
    std::vector<char> buffer(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1);
    const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
      break;
    const std::string link(buffer.data(), static_cast<std::size_t>(length));
    current = link.front() == '/' || current.find('/') == std::string::npos ? link : folderOf(current) + "/" + link;
  }
  return current;
}

SafeFile::FileLock::FileLock(const std::string& path, int waitMilliseconds)
{
  if (path.empty())
    return;
  myReal = realTarget(path);
  {
    const std::lock_guard<std::mutex> guard(heldGuard());
    if (HeldLock* held = heldFor(myReal)) {
      ++held->count;
      myReal = held->real;
      myHeld = true;
      return;
    }
  }
  // Waits by short naps, a little uneven so that waiters do not move in step.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  unsigned nap = static_cast<unsigned>(::getpid()) % 7;
  for (;;) {
    bool folder = false, busy = false;
    const int fd = tryLock(myReal, folder, busy);
    if (fd >= 0) {
      HeldLock lock;
      lock.real = myReal;
      lock.fd = fd;
      lock.folder = folder;
      struct stat status;
      if (::fstat(fd, &status) == 0) {
        lock.device = status.st_dev;
        lock.inode = status.st_ino;
      }
      lock.count = 1;
      lock.owner = ::getpid();
      const std::lock_guard<std::mutex> guard(heldGuard());
      heldLocks().push_back(lock);
      myHeld = true;
      return;
    }
    if (!busy || std::chrono::steady_clock::now() >= deadline)
      return;
    nap = (nap * 5 + 3) % 11;
    ::usleep(2000 + nap * 1000);
  }
}

SafeFile::FileLock::~FileLock()
{
  if (!myHeld)
    return;
  const std::lock_guard<std::mutex> guard(heldGuard());
  std::vector<HeldLock>& held = heldLocks();
  for (auto lock = held.begin(); lock != held.end(); ++lock) {
    if (lock->real != myReal || lock->owner != ::getpid())
      continue;
    if (--lock->count == 0) {
      ::close(lock->fd);
      held.erase(lock);
    }
    return;
  }
}

bool SafeFile::replaceContents(const std::string& path, const std::string& contents)
{
  return replaceThroughTemporary(path, Identity::Kept, std::string(),
                                 [&contents](int fd, const std::string&) { return writeAll(fd, contents); });
}

bool SafeFile::replaceCopy(const std::string& path, const std::string& contents, const std::string& original)
{
  return replaceThroughTemporary(path, Identity::CopyOf, original,
                                 [&contents](int fd, const std::string&) { return writeAll(fd, contents); });
}

// The library writes the file anew under the temporary name; the descriptor
// opened on the name afterwards flushes what it wrote.
bool SafeFile::replaceBy(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write)
{
  return replaceThroughTemporary(path, Identity::Kept, std::string(), [&write](int, const std::string& name) {
    if (!write(name))
      return false;
    const int written = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (written < 0)
      return false;
    const bool flushed = ::fsync(written) == 0;
    ::close(written);
    return flushed;
  });
}

void SafeFile::removeStaleTemporaries(const std::string& path)
{
  const std::string prefix = nameOf(path) + TemporaryMark;
  if (prefix.size() == sizeof TemporaryMark - 1)
    return;
  const std::string folder = folderOf(path);
  DIR* entries = ::opendir(folder.c_str());
  if (!entries)
    return;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0 || !isUniquePart(name.substr(prefix.size())))
      continue;
    const std::string temporary = folder + "/" + name;
    struct stat status;
    if (::lstat(temporary.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
      continue;
    // A writer holds its lock to the end; a killed one has let it go.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
      continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(temporary.c_str());
    ::close(fd);
  }
  ::closedir(entries);
}

int SafeFile::openRegularFile(const std::string& path)
{
  struct stat status;
  if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SafeFile::isReadableRegularFile(const std::string& path)
{
  const int fd = openRegularFile(path);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

namespace
{
// Takes the shared lock of the file open on `fd`, waiting up to the
// deadline for a writer to finish. True when it is held, or when the file
// cannot be locked at all (a file system without locks): such a file is
// read as it stands.
bool lockShared(int fd, std::chrono::steady_clock::time_point deadline)
{
  unsigned nap = static_cast<unsigned>(::getpid()) % 7;
  for (;;) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
      return true;
    if (errno != EWOULDBLOCK && errno != EINTR)
      return true;
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    nap = (nap * 5 + 3) % 11;
    ::usleep(1000 + nap * 500);
  }
}

bool readFrom(int fd, std::string& contents)
{
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0) {
      contents.clear();
      return false;
    }
    if (count == 0)
      return true;
    contents.append(buffer, static_cast<std::size_t>(count));
  }
}
} // namespace

bool SafeFile::readRegularFile(const std::string& path, std::string& contents, int waitMilliseconds)
{
  contents.clear();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  // A writer that replaced the file while this reader waited: the new file
  // is read, a few times over at most.
  for (int attempt = 0;; ++attempt) {
    const int fd = openRegularFile(path);
    if (fd < 0)
      return false;
    if (!heldByThisProcess(fd)) {
      if (!lockShared(fd, deadline)) {
        ::close(fd);
        return false;
      }
      struct stat opened, named;
      const bool replaced = ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
                            (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino);
      if (replaced && attempt < 5 && std::chrono::steady_clock::now() < deadline) {
        ::close(fd);
        continue;
      }
    }
    const bool read = readFrom(fd, contents);
    ::close(fd); // and with it the shared lock
    return read;
  }
}

namespace
{
// A real folder (not a link) of the current user that nobody else may
// enter; one of the user's that others may enter is closed to them first.
bool isOwnPrivateFolder(const std::string& folder)
{
  struct stat info;
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
    return false;
  return (info.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

std::string makePrivateFolder(const std::string& base)
{
  std::string folder = base;
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  if (folder.empty())
    return {};
  const std::string prefix = folder + "/VandrelHull-" + std::to_string(::geteuid());
  if (::mkdir(prefix.c_str(), 0700) == 0 || errno == EEXIST) {
    if (isOwnPrivateFolder(prefix))
      return prefix + "/";
  }
  // The name is taken by another user or a link: a folder of this process.
  std::vector<char> name(prefix.begin(), prefix.end());
  const std::string unique = "-XXXXXX";
  name.insert(name.end(), unique.begin(), unique.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr)
    return {};
  return std::string(name.data()) + "/";
}
} // namespace

std::string SafeFile::privateTempFolderIn(const std::string& base)
{
  // One answer per base for the process: the writers of a run and the
  // viewers opened later must meet in the same folder.
  static std::mutex guard;
  static std::map<std::string, std::string> chosen;
  const std::lock_guard<std::mutex> lock(guard);
  std::string& folder = chosen[base];
  // A folder removed meanwhile (a cleaned temporary folder) is made again.
  if (folder.empty() || !isOwnPrivateFolder(folder.substr(0, folder.size() - 1)))
    folder = makePrivateFolder(base);
  return folder;
}

std::string SafeFile::privateTempFolder()
{
  std::error_code failed;
  std::string base = std::filesystem::temp_directory_path(failed).string();
  if (failed || base.empty())
    base = "/tmp";
  return privateTempFolderIn(base);
}

namespace {
constexpr const char* RunPrefix = "run-";

// The process folders made, removed when the process ends; only by the
// process that made them (a forked child that exits leaves them alone).
struct ProcessFolders
{
  std::mutex guard;
  std::map<std::string, std::string> chosen;
  ::pid_t owner = ::getpid();

  ~ProcessFolders()
  {
    if (::getpid() != owner)
      return;
    for (const auto& entry : chosen) {
      std::error_code ignored;
      if (!entry.second.empty())
        std::filesystem::remove_all(entry.second, ignored);
    }
  }
};

ProcessFolders& processFolders()
{
  static ProcessFolders folders;
  return folders;
}

// A program ended by a signal (killed, its terminal or session closed, its
// display gone, which breaks its connection with SIGPIPE) runs no
// destructor: its process folder is removed by the handler, with calls safe
// in a signal handler, before the signal ends the program as it would have.
// The folder holds files only; the path is kept where the handler reads it
// without allocating.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};
char endingFolder[4096] = {};
// The process whose folder that is: a child forked without a new program
// inherits the handler, and leaves its parent's folder alone.
volatile sig_atomic_t endingOwner = 0;

void removeFolderOnSignal(int signal)
{
  if (endingOwner == ::getpid()) {
    const int folder = ::open(endingFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (folder >= 0) {
      char entries[4096];
      for (;;) {
        // getdents64 is a bare system call: nothing of it allocates or locks.
        const long read = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
        if (read <= 0)
          break;
        for (long at = 0; at < read;) {
          struct Entry
          {
            std::uint64_t inode;
            std::int64_t next;
            unsigned short length;
            unsigned char type;
            char name[1];
          };
          const auto* entry = reinterpret_cast<const Entry*>(entries + at);
          const char* name = entry->name;
          if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))))
            ::unlinkat(folder, name, 0);
          at += entry->length;
        }
      }
      ::close(folder);
      ::rmdir(endingFolder);
    }
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Called once the process folder is made: a signal that ends the program by
// default removes it first. A signal the program handles or ignores is left
// to it.
void removeOnEndingSignals(const std::string& folder)
{
  if (folder.size() >= sizeof endingFolder)
    return;
  endingOwner = 0;
  folder.copy(endingFolder, folder.size());
  endingFolder[folder.size()] = '\0';
  endingOwner = ::getpid();
  for (const int signal : EndingSignals) {
    struct sigaction current
    {
    };
    if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL)
      continue; // the program's own handling, or ours already
    struct sigaction action
    {
    };
    action.sa_handler = removeFolderOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

// The folders of the user's processes that no longer run.
void removeEndedProcessFolders(const std::string& userFolder)
{
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(userFolder, failed)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(RunPrefix, 0) != 0 || name.size() == std::char_traits<char>::length(RunPrefix))
      continue;
    const std::string digits = name.substr(std::char_traits<char>::length(RunPrefix));
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
      continue;
    const ::pid_t pid = static_cast<::pid_t>(std::stol(digits));
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
}
} // namespace

std::string SafeFile::processTempFolderIn(const std::string& base)
{
  const std::string user = privateTempFolderIn(base);
  if (user.empty())
    return {};
  ProcessFolders& folders = processFolders();
  const std::lock_guard<std::mutex> lock(folders.guard);
  std::string& folder = folders.chosen[base];
  const std::string wanted = user + RunPrefix + std::to_string(::getpid());
  if (!folder.empty() && isOwnPrivateFolder(wanted))
    return folder;
  removeEndedProcessFolders(user);
  if ((::mkdir(wanted.c_str(), 0700) == 0 || errno == EEXIST) && isOwnPrivateFolder(wanted)) {
    folder = wanted + "/";
    if (endingOwner != ::getpid())
      removeOnEndingSignals(wanted);
  } else {
    folder.clear();
  }
  return folder;
}

std::string SafeFile::processTempFolder()
{
  std::error_code failed;
  std::string base = std::filesystem::temp_directory_path(failed).string();
  if (failed || base.empty())
    base = "/tmp";
  return processTempFolderIn(base);
}
