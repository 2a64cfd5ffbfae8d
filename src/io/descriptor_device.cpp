#include "io/descriptor_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace miravel {

DescriptorDevice::DescriptorDevice(int fd, FinishingCalls calls) : fd_(fd), calls_(calls) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

DescriptorDevice::~DescriptorDevice() {
  if (fd_ >= 0) calls_.close(fd_);
}

qint64 DescriptorDevice::readData(char*, qint64) { return -1; }

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
  // Once a write failed the content is incomplete whatever follows.
  if (failed_ || fd_ < 0) return -1;
  qint64 written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd_, data + written, static_cast<std::size_t>(size - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes to a non-empty request only happens on a full device.
      Fail(n < 0 ? errno : ENOSPC);
      return -1;
    }
    written += n;
  }
  return written;
}

bool DescriptorDevice::SyncAndClose() {
  // Devices, FIFOs and /proc files cannot be synced (EINVAL); there is nothing
  // held back to lose.
  if (calls_.fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP) Fail(errno);
  // close() can report a deferred write error (NFS, quotas); the descriptor is
  // released either way, so it is never retried.
  const int fd = fd_;
  fd_ = -1;
  if (calls_.close(fd) != 0 && errno != EINTR) Fail(errno);
  QIODevice::close();
  return !failed_;
}

void DescriptorDevice::Fail(int error) {
  if (!failed_) setErrorString(QString::fromLocal8Bit(std::strerror(error)));
  failed_ = true;
}

}  // namespace miravel
