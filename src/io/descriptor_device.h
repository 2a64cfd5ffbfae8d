#pragma once
// A write-only QIODevice over a POSIX file descriptor, with no buffer of its own:
// each write() reaches the system at once, so a full disk or /dev/full fails the
// very call that hit it, and the first failure stays recorded for the caller.

#include <unistd.h>

#include <QIODevice>

namespace miravel {

// The calls that finish a descriptor's file, the system's unless a test puts
// in its own to make one fail on cue.
struct FinishingCalls {
  int (*fsync)(int fd) = ::fsync;
  int (*close)(int fd) = ::close;
};

class DescriptorDevice : public QIODevice {
 public:
  // Takes ownership of fd; closes it unless SyncAndClose() already did.
  explicit DescriptorDevice(int fd, FinishingCalls calls = {});
  ~DescriptorDevice() override;

  bool isSequential() const override { return true; }

  // Whether any write failed (also those whose result the writer ignored).
  bool Failed() const { return failed_; }

  // Syncs the data to storage where the target can be synced and closes the
  // descriptor; false with errorString() set when either fails.
  bool SyncAndClose();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Fail(int error);

  int fd_;
  FinishingCalls calls_;
  bool failed_ = false;
};

}  // namespace miravel
