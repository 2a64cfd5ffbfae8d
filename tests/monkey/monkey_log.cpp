#include "monkey_log.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

// Under AddressSanitizer a run that dies of a report prints its actions after
// it, so that a crash on a machine whose log file is gone can be minimised at
// once; any other end leaves the seed, printed at the start, to replay it.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MIRAVEL_PRINT_LOG_ON_DEATH 1
#endif

namespace miravel {

namespace {

#ifdef MIRAVEL_PRINT_LOG_ON_DEATH
const std::string* dyingLog = nullptr;

void PrintLogOnDeath() {
  if (dyingLog == nullptr) return;
  std::FILE* file = std::fopen(dyingLog->c_str(), "r");
  if (file == nullptr) return;
  std::fprintf(stderr, "monkey: the actions up to the one that failed, from %s:\n", dyingLog->c_str());
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) std::fwrite(buffer, 1, n, stderr);
  std::fclose(file);
}
#endif

}  // namespace

ActionLog::ActionLog(const std::string& name)
    : path_(QDir::temp()
                .filePath(QStringLiteral("miravel-monkey-%1-%2.actions")
                              .arg(QString::fromStdString(name))
                              .arg(QCoreApplication::applicationPid()))
                .toStdString()),
      file_(path_) {
#ifdef MIRAVEL_PRINT_LOG_ON_DEATH
  dyingLog = &path_;
  __sanitizer_set_death_callback(PrintLogOnDeath);
#endif
}

void ActionLog::Append(const std::string& line) { file_ << line << '\n' << std::flush; }

void ActionLog::Remove() {
#ifdef MIRAVEL_PRINT_LOG_ON_DEATH
  dyingLog = nullptr;
#endif
  file_.close();
  std::remove(path_.c_str());
}

}  // namespace miravel
