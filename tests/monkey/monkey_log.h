#pragma once
// The actions of a run, written to a file one line at a time before each is
// carried out, so that a crash or a hang leaves the list that led to it, ready
// to replay. A run that passes removes its log.

#include <fstream>
#include <string>

namespace miravel {

class ActionLog {
 public:
  explicit ActionLog(const std::string& name);

  const std::string& Path() const { return path_; }
  void Append(const std::string& line);
  void Remove();

 private:
  std::string path_;
  std::ofstream file_;
};

}  // namespace miravel
