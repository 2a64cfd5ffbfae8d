#include "ui/save_target.h"

#include <sys/stat.h>

#include <QFile>

namespace miravel {

QString SaveTargetRefusal(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};  // a new file
  if (S_ISREG(st.st_mode)) return {};
  const char* what = S_ISFIFO(st.st_mode)  ? "a FIFO (named pipe), which would hold the window until something reads it"
                     : S_ISDIR(st.st_mode) ? "a folder"
                     : S_ISSOCK(st.st_mode) ? "a socket"
                                            : "a device";
  return QStringLiteral("%1 is %2, not a file: nothing was saved. Choose a file name.")
      .arg(path, QString::fromLatin1(what));
}

}  // namespace miravel
