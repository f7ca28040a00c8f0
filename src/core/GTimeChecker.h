#pragma once
// A stopwatch that logs its elapsed milliseconds (Task category) when finished.

#include <chrono>
#include <string>

class GTimeChecker {
 public:
  explicit GTimeChecker(std::string name) : m_name(std::move(name)), m_start(std::chrono::steady_clock::now()) {}
  void Finish();

 private:
  std::string m_name;
  std::chrono::steady_clock::time_point m_start;
};
