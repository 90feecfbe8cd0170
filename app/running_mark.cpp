#include "app/running_mark.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>

#include "app/about.h"
#endif

namespace app {

#ifdef Q_OS_WIN

// Held until the program ends; several copies share one mutex, which lives while any of them
// holds it. "Global\" makes it visible from the installer's session too (an administrator's, or
// the system's for software deployed by policy).
struct RunningMark::Handle {
    HANDLE mutex = nullptr;
    ~Handle() {
        if (mutex) CloseHandle(mutex);
    }
};

RunningMark::RunningMark() : handle_(std::make_unique<Handle>()) {
    const std::string name = std::string("Global\\") + kApplicationId + ".running";
    handle_->mutex = CreateMutexA(nullptr, FALSE, name.c_str());
}

#else

struct RunningMark::Handle {};

RunningMark::RunningMark() = default;

#endif

RunningMark::~RunningMark() = default;

}  // namespace app
