// uninstall.exe, what "Apps & features" and an administrator's script start. NSIS's own
// uninstaller (remove.exe beside it) copies itself away and returns at once, so that it can
// delete its own folder; a script then races it. This one runs a copy of remover in the
// temporary folder in place (_?=), waits for it, and then moves itself out of the folder, which a
// running program may do on one volume though it may not delete itself, and removes the folder.
// It returns when everything is done: 0 everything removed; 3 the program is running, nothing
// changed; 1 or 2 cancelled or stopped; 4 something was left behind.
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kLeftBehind = 4;

std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring temporaryFolder() {
    std::wstring path(MAX_PATH + 1, L'\0');
    path.resize(GetTempPathW(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

// The arguments this program was given, without its own name.
std::wstring arguments() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line) {
        if (*line == L'"') quoted = !quoted;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

class Process {
  public:
    explicit Process(const std::wstring& program, std::wstring commandLine) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &info_)) {
            info_ = {};
        }
    }
    ~Process() {
        if (info_.hThread) CloseHandle(info_.hThread);
        if (info_.hProcess) CloseHandle(info_.hProcess);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return info_.hProcess != nullptr; }
    DWORD exitCode() const {
        DWORD code = kLeftBehind;
        WaitForSingleObject(info_.hProcess, INFINITE);
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

  private:
    PROCESS_INFORMATION info_{};
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::wstring self = modulePath();
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    const std::wstring id = std::to_wstring(GetCurrentProcessId());
    const std::wstring temporary = temporaryFolder();
    const std::wstring remover = temporary + L"hemodynamics-remove-" + id + L".exe";
    if (!CopyFileW((folder + L"\\remove.exe").c_str(), remover.c_str(), FALSE)) return kLeftBehind;

    DWORD code = kLeftBehind;
    {
        // _?= comes last and unquoted: NSIS takes the rest of the line as the folder.
        const Process process(remover, L"\"" + remover + L"\" " + arguments() + L" _?=" + folder);
        if (process.started()) code = process.exitCode();
    }
    DeleteFileW(remover.c_str());
    if (code != 0) return static_cast<int>(code);

    const std::wstring moved = temporary + L"hemodynamics-uninstall-" + id + L".exe";
    if (MoveFileExW(self.c_str(), moved.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        // Another volume: gone at the next restart.
        MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    }
    RemoveDirectoryW(folder.c_str());
    return GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES
               ? 0
               : static_cast<int>(kLeftBehind);
}
