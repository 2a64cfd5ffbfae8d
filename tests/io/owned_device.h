#pragma once
// Devices a test makes in its own folder, so that no test ever writes to the
// machine's: a node with the numbers of /dev/full (1, 7: every write fails with
// ENOSPC) or of /dev/null (1, 3: every write succeeds). A regression that
// replaced such a node by a regular file would harm nothing but the test's
// folder. Making a node needs root (CAP_MKNOD) and opening it a file system
// mounted without nodev; a test that cannot have one is skipped with the reason.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace miravel::testing {

enum class OwnDevice { Full, Null };

// Makes the node "full" or "null" in directory and checks that it behaves as
// the device it copies. Its path; empty, with the reason in whyNot, when the
// node cannot be made or opened.
inline std::string MakeOwnDevice(const std::string& directory, OwnDevice kind, std::string& whyNot) {
  const bool full = kind == OwnDevice::Full;
  const std::string path = directory + (full ? "/full" : "/null");
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) != 0) {
    whyNot = "cannot make a device node in the test's folder (needs root): " + std::string(std::strerror(errno));
    return {};
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    whyNot = "cannot open the test's own device node (a nodev mount?): " + std::string(std::strerror(errno));
    ::unlink(path.c_str());
    return {};
  }
  const ssize_t n = ::write(fd, "x", 1);
  const int error = errno;
  ::close(fd);
  if (full ? !(n < 0 && error == ENOSPC) : n != 1) {
    whyNot = "the test's own device node does not behave as the device it copies";
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

}  // namespace miravel::testing
