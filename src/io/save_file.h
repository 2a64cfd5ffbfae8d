#pragma once
// The one way the program writes a file: all or nothing.
//
// A regular file (new or existing) is written to a temporary beside it, synced
// and renamed over it, so the old content survives any failure and no
// temporary is left behind. A replaced file keeps its mode bits (and its owner
// where the process may set it); a symbolic link keeps pointing where it did
// and the file it names is the one replaced.
//
// A target that exists and is not a plain file on a real file system — a device
// such as /dev/full or /dev/stdout, a FIFO, a file under /proc or /sys — cannot
// be replaced (as root a rename would swap /dev/full for a regular file), so it
// is written in place, every write, sync and close checked. One of the process's
// own descriptors (/dev/stdout, /proc/self/fd/N) is written through that very
// descriptor, from its offset and with its O_APPEND, as "> file" and ">> file"
// ask.
//
// A writer that throws leaves no temporary, and the exception goes on; SIGINT
// and SIGTERM during a save remove the temporary before the process ends
// (interrupted_save.h).

#include <sys/stat.h>

#include <QIODevice>
#include <QString>
#include <cstdio>
#include <functional>

#include "io/descriptor_device.h"

namespace miravel {

struct [[nodiscard]] SaveResult {
  bool ok = false;
  // One line naming the path and the reason; empty when ok.
  QString error;
};

// Writes the whole content into out; returns false (with a reason in error when
// it has one) to abandon the save.
using ContentWriter = std::function<bool(QIODevice& out, QString& error)>;

// path as given by the user (see PathFromArgument); ok only once the content is
// complete on the target.
SaveResult SaveFile(const QString& path, const ContentWriter& write);

// The calls whose failure decides a save's outcome after the content is
// written, the system's unless a test puts in its own to make one fail on cue.
struct SaveCalls {
  FinishingCalls finishing;  // fsync and close of the written file
  int (*fchmod)(int fd, mode_t mode) = ::fchmod;
  int (*rename)(const char* from, const char* to) = ::rename;
};

// SaveFile through those calls.
SaveResult SaveFile(const QString& path, const ContentWriter& write, const SaveCalls& calls);

}  // namespace miravel
