#include "io/interrupted_save.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

namespace miravel {

namespace {

// The names live in static storage that the handler reads without locks: a
// slot is claimed (Filling), its name copied, then published (Armed) with a
// release store the handler's acquire load pairs with. unlink, sigaction and
// raise are async-signal-safe (POSIX.1-2017, 2.4.3).
enum SlotState : int { Free, Filling, Armed };
struct Slot {
  std::atomic<int> state{Free};
  char name[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots without locks");

constexpr int kSlots = 16;
Slot g_slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

std::mutex g_mutex;  // guards what follows
int g_saves = 0;     // saves under way
bool g_installed[kSignalCount] = {};

extern "C" void RemoveTemporariesAndEnd(int signal) {
  for (Slot& slot : g_slots)
    if (slot.state.load(std::memory_order_acquire) == Armed) ::unlink(slot.name);
  // The default action again, then the same signal: it is blocked while this
  // handler runs and ends the process as soon as the handler returns.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == RemoveTemporariesAndEnd;
}

}  // namespace

InterruptedSaveCleanup::InterruptedSaveCleanup() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  if (g_saves++ > 0) return;
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0) continue;
    // Ignored (a background job's SIGINT, nohup) or the program's own: theirs.
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&cleanup.sa_mask);
    for (int s : kSignals) sigaddset(&cleanup.sa_mask, s);
    g_installed[i] = ::sigaction(kSignals[i], &cleanup, nullptr) == 0;
  }
}

InterruptedSaveCleanup::~InterruptedSaveCleanup() {
  Release();
  const int savedErrno = errno;  // the save's reason may still be read from it
  const std::lock_guard<std::mutex> lock(g_mutex);
  if (--g_saves == 0) {
    for (int i = 0; i < kSignalCount; ++i) {
      if (!g_installed[i]) continue;
      g_installed[i] = false;
      // Unless the program put in a handler of its own meanwhile.
      struct sigaction current {};
      if (::sigaction(kSignals[i], nullptr, &current) != 0 || !IsOurs(current)) continue;
      struct sigaction byDefault {};
      byDefault.sa_handler = SIG_DFL;
      sigemptyset(&byDefault.sa_mask);
      ::sigaction(kSignals[i], &byDefault, nullptr);
    }
  }
  errno = savedErrno;
}

void InterruptedSaveCleanup::Guard(const QByteArray& name) {
  Release();
  if (name.size() >= PATH_MAX) return;
  for (int i = 0; i < kSlots; ++i) {
    int expected = Free;
    if (!g_slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) continue;
    std::memcpy(g_slots[i].name, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    g_slots[i].state.store(Armed, std::memory_order_release);
    slot_ = i;
    return;
  }
}

void InterruptedSaveCleanup::Release() {
  if (slot_ < 0) return;
  g_slots[slot_].state.store(Free, std::memory_order_release);
  slot_ = -1;
}

}  // namespace miravel
