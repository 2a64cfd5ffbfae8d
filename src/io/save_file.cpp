#include "io/save_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "io/descriptor_device.h"
#include "io/interrupted_save.h"
#include "io/native_path.h"

namespace miravel {
namespace {

// Symbolic links followed before giving up, as the kernel does (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

SaveResult Failure(const QString& path, const QString& reason) {
  return {false, QStringLiteral("cannot write '%1': %2").arg(path, reason)};
}

QByteArray DirectoryOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  if (slash == 0) return "/";
  return path.left(slash);
}

// /proc and /sys hold files that look regular but are views of the kernel:
// they are written in place, never renamed over.
bool OnKernelFileSystem(const QByteArray& path) {
  struct statfs fs {};
  if (::statfs(path.constData(), &fs) != 0) return false;
  return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC;
}

// The descriptor of this process that a link in /proc stands for
// (/proc/self/fd/1, which /dev/stdout names; /dev/fd/1), or -1.
int OwnDescriptor(const QByteArray& link) {
  char directory[PATH_MAX];
  if (::realpath(DirectoryOf(link).constData(), directory) == nullptr) return -1;
  // realpath turns /proc/self and /proc/thread-self into the numbered forms.
  const QByteArray pid = QByteArray::number(::getpid());
  if (directory != "/proc/" + pid + "/fd" &&
      directory != "/proc/" + pid + "/task/" + QByteArray::number(::gettid()) + "/fd")
    return -1;
  bool number = false;
  const int fd = link.mid(link.lastIndexOf('/') + 1).toInt(&number);
  return number && fd >= 0 ? fd : -1;
}

// Where the content goes: the file to replace, or the existing non-regular
// file to write in place.
struct Target {
  QByteArray path;
  bool inPlace = false;
  // An open descriptor of this process to write through, or -1.
  int descriptor = -1;
  bool exists = false;
  struct stat status {};
  int error = 0;  // errno when the target cannot be determined
};

// Follows the chain of symbolic links so that the link itself stays and the
// file it names is the one written. A link inside /proc (such as
// /proc/self/fd/1, which /dev/stdout names) is no path to follow: the kernel
// opens what it stands for, so the file is written in place through it, or
// through the descriptor itself when it is one of this process's.
Target Resolve(QByteArray path) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    Target target;
    target.path = path;
    if (::lstat(path.constData(), &target.status) != 0) {
      if (errno != ENOENT) target.error = errno;
      return target;  // a new file (or a failure the save reports)
    }
    target.exists = true;
    if (S_ISLNK(target.status.st_mode)) {
      if (OnKernelFileSystem(DirectoryOf(path))) {
        target.inPlace = true;
        target.descriptor = OwnDescriptor(path);
        return target;
      }
      QByteArray link(PATH_MAX, '\0');
      const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<std::size_t>(link.size()));
      if (n < 0 || n == link.size()) {
        target.error = n < 0 ? errno : ENAMETOOLONG;
        return target;
      }
      link.truncate(n);
      path = link.startsWith('/') ? link : DirectoryOf(path) + '/' + link;
      continue;
    }
    target.inPlace = !S_ISREG(target.status.st_mode) || OnKernelFileSystem(path);
    return target;
  }
  Target loop;
  loop.error = ELOOP;
  return loop;
}

// Runs the writer and finishes the device; the reason on failure.
QString WriteAll(DescriptorDevice& out, const ContentWriter& write) {
  QString reason;
  const bool written = write(out, reason);
  // A failed write is the reason even when the writer did not notice it.
  if (out.Failed()) return out.errorString();
  if (!written) return reason.isEmpty() ? QStringLiteral("the content could not be produced") : reason;
  if (!out.SyncAndClose()) return out.errorString();
  return {};
}

SaveResult WriteInPlace(const QString& shownPath, const Target& target, const ContentWriter& write,
                        const SaveCalls& calls) {
  // One of the process's own descriptors is written through a copy of it, so
  // that its offset and O_APPEND hold: reopened, "-o /dev/stdout >> file" would
  // overwrite the start of the file, and a socket cannot be reopened at all.
  // Otherwise no O_TRUNC: a FIFO or device has nothing to cut, and a kernel
  // file takes what is written.
  const int fd = target.descriptor >= 0 ? ::fcntl(target.descriptor, F_DUPFD_CLOEXEC, 0)
                                        : ::open(target.path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failure(shownPath, Reason(errno));
  DescriptorDevice out(fd, calls.finishing);
  const QString reason = WriteAll(out, write);
  if (!reason.isEmpty()) return Failure(shownPath, reason);
  return {true, {}};
}

// The temporary's name, removed on every way out but the rename (an exception
// from the writer included), and on SIGINT and SIGTERM while the save is under
// way.
class TemporaryName {
 public:
  TemporaryName() = default;
  ~TemporaryName() {
    if (!name_.isEmpty()) ::unlink(name_.constData());
    interrupted_.Release();
  }
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;

  // A new name beside the target, created exclusively; the descriptor, or -1
  // with errno. The mode 0666 lets the umask and a default ACL decide, as for
  // any new file. The name is guarded before the file exists.
  int Create(const QByteArray& directory) {
    for (;;) {
      const QByteArray name =
          directory + "/.miravel-save-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
      interrupted_.Guard(name);
      const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd >= 0) {
        name_ = name;
        return fd;
      }
      const int error = errno;
      interrupted_.Release();  // someone else's file, or none
      errno = error;
      if (error != EEXIST) return -1;
    }
  }

  // 0, or errno when the rename failed.
  int RenameTo(const QByteArray& target, int (*rename)(const char*, const char*)) {
    if (rename(name_.constData(), target.constData()) != 0) return errno;
    name_.clear();
    interrupted_.Release();
    return 0;
  }

 private:
  QByteArray name_;
  InterruptedSaveCleanup interrupted_;
};

// The owner where the process may set it (root; an ordinary user keeps the
// group only if a member of it, and otherwise the copy is theirs: EPERM), then
// the mode, which a change of owner would have cleared of set-id bits.
bool TakeOwnerAndMode(int fd, const struct stat& old, const SaveCalls& calls) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return false;
  return calls.fchmod(fd, old.st_mode & 07777) == 0;
}

SaveResult Replace(const QString& shownPath, const Target& target, const ContentWriter& write, const SaveCalls& calls) {
  TemporaryName temporary;
  const int fd = temporary.Create(DirectoryOf(target.path));
  if (fd < 0) return Failure(shownPath, Reason(errno));
  DescriptorDevice out(fd, calls.finishing);
  if (target.exists && !TakeOwnerAndMode(fd, target.status, calls)) return Failure(shownPath, Reason(errno));
  QString reason = WriteAll(out, write);
  if (reason.isEmpty()) {
    if (const int error = temporary.RenameTo(target.path, calls.rename)) reason = Reason(error);
  }
  if (!reason.isEmpty()) return Failure(shownPath, reason);
  return {true, {}};
}

}  // namespace

SaveResult SaveFile(const QString& path, const ContentWriter& write) { return SaveFile(path, write, SaveCalls{}); }

SaveResult SaveFile(const QString& path, const ContentWriter& write, const SaveCalls& calls) {
  if (path.isEmpty()) return Failure(path, QStringLiteral("the file name is empty"));
  const QByteArray native = NativePath(path);
  if (native.contains('\0')) return Failure(path, QStringLiteral("the name contains a NUL character"));
  const Target target = Resolve(native);
  if (target.error != 0) return Failure(path, Reason(target.error));
  return target.inPlace ? WriteInPlace(path, target, write, calls) : Replace(path, target, write, calls);
}

}  // namespace miravel
