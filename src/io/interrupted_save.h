#pragma once
// A save's temporary file must not outlive an interrupted program. While a
// save is under way, SIGINT and SIGTERM — where the program leaves them to
// their default action, ending the process — first remove the temporaries of
// the saves in progress, then end the process as they would have (the status
// a shell sees is the signal's). A signal the program ignores or handles
// itself is left alone.

#include <QByteArray>

namespace miravel {

class InterruptedSaveCleanup {
 public:
  // Puts the signal handler in place for the time of the save.
  InterruptedSaveCleanup();
  // Takes the handler away again once no save is under way.
  ~InterruptedSaveCleanup();
  InterruptedSaveCleanup(const InterruptedSaveCleanup&) = delete;
  InterruptedSaveCleanup& operator=(const InterruptedSaveCleanup&) = delete;

  // The name to remove on a signal from now on, before the file is created, so
  // that no moment is left when the file exists unknown to the handler. A name
  // longer than the system takes, or more saves at once than there are places
  // for, go unguarded.
  void Guard(const QByteArray& name);
  // Nothing to remove any more: the file was renamed, removed or never made.
  void Release();

 private:
  int slot_ = -1;
};

}  // namespace miravel
