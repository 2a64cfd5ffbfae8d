#include "tools/render/destination_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/native_path.h"

namespace miravel {

namespace {

QString CannotWrite(const QString& path, int error) {
  return QStringLiteral("cannot write '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  if (slash == 0) return "/";
  return path.left(slash);
}

// 0 when the folder exists, is one and may take a new file; else the errno.
int FolderRefuses(const QByteArray& folder) {
  struct stat status {};
  if (::stat(folder.constData(), &status) != 0) return errno;
  if (!S_ISDIR(status.st_mode)) return ENOTDIR;
  return ::access(folder.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace

QString DestinationProblem(const QString& path) {
  const QByteArray native = NativePath(path);
  if (native.isEmpty()) return CannotWrite(path, ENOENT);
  struct stat status {};
  // stat follows links: /dev/stdout is looked at as the pipe or file it is.
  if (::stat(native.constData(), &status) != 0) {
    if (errno != ENOENT) return CannotWrite(path, errno);
    // A new file: its folder must exist and take it. A dangling link's
    // target is created through the link, in the folder the link names.
    char target[4096];
    const ssize_t n = ::readlink(native.constData(), target, sizeof target);
    const QByteArray created =
        n > 0 && static_cast<std::size_t>(n) < sizeof target
            ? (target[0] == '/' ? QByteArray(target, n) : FolderOf(native) + '/' + QByteArray(target, n))
            : native;
    // A link into /proc (/dev/stdout with standard output closed) stands for
    // a descriptor, not a folder to create in: SaveFile says what is wrong.
    if (created.startsWith("/proc/")) return {};
    if (const int refused = FolderRefuses(FolderOf(created)); refused != 0) return CannotWrite(path, refused);
    return {};
  }
  if (S_ISDIR(status.st_mode)) return CannotWrite(path, EISDIR);
  if (::access(native.constData(), W_OK) != 0) return CannotWrite(path, errno);
  return {};
}

}  // namespace miravel
