#pragma once
// While the program runs it says so where its installer looks: on Windows a named mutex in the
// machine-wide namespace, which the installer and the uninstaller open to find a running copy
// before they replace or remove its files. Nothing elsewhere: packages there replace a running
// program's files safely.

#include <memory>

namespace app {

class RunningMark {
  public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

  private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace app
