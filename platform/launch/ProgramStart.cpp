#include "platform/launch/ProgramStart.h"

#include "platform/RuntimeError.h"
#include "platform/launch/PathEnd.h"
#include "platform/launch/WindowsPath.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::launch {

namespace fs = std::filesystem;

namespace {

// The file that `path` names, matched without regard to case where no exact name is there. A regular file
// comes before a folder or other entry of the same name in another case, so that the program started is
// the file that the file test finds; only where there is no such file does the start try what is there,
// and fail on it.
std::optional<fs::path> resolveProgram(const WindowsPath& path) {
    const auto folder = resolveFolders(path);
    if (!folder || path.name.empty()) {
        return std::nullopt;
    }
    if (auto file = findEntry(*folder, path.name, EntryKind::regularFile)) {
        return file;
    }
    return findEntry(*folder, path.name, EntryKind::any);
}

// What the helper processes tell the caller through the pipe.
struct Report {
    char kind; // 'P': the program's id; 'E': exec failed with errno
    int value;
};

void sendReport(int fd, char kind, int value) {
    const Report report{kind, value};
    [[maybe_unused]] const ssize_t written = write(fd, &report, sizeof report);
}

// The highest descriptor number this process may have open.
int highestDescriptor() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > 1 << 20) {
        return (1 << 20) - 1;
    }
    return static_cast<int>(limit.rlim_cur) - 1;
}

// The started program inherits standard input, output and error and nothing else, whatever the rest of
// the program opened and however: every other descriptor closes at the exec. Marking them rather than
// closing them keeps the report pipe open until the exec has worked. Async-signal-safe: runs in the child.
void closeAllButStandardOnExec(int lastDescriptor) {
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    for (int fd = 3; fd <= lastDescriptor; ++fd) { // kernels without close_range's flag
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

// Forks twice so that the program is nobody's child here and leaves no zombie behind; the pipe closes on
// exec, so the caller learns synchronously whether the exec worked. Between fork and exec only
// async-signal-safe calls run.
TaskId spawnDetached(const fs::path& file) {
    const std::string fileName = file.string();
    char* const argv[] = {const_cast<char*>(fileName.c_str()), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);
    const int lastDescriptor = highestDescriptor();

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw invalidProcedureCall();
    }
    const pid_t helper = fork();
    if (helper < 0) {
        close(fds[0]);
        close(fds[1]);
        throw invalidProcedureCall();
    }
    if (helper == 0) {
        const pid_t program = fork();
        if (program == 0) {
            sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            closeAllButStandardOnExec(lastDescriptor);
            execve(fileName.c_str(), argv, environ);
            sendReport(fds[1], 'E', errno);
            _exit(127);
        }
        if (program > 0) { // a failed fork sends nothing, which the caller takes for a failure
            sendReport(fds[1], 'P', program);
        }
        _exit(0);
    }
    close(fds[1]);
    while (waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_t program = -1;
    int execError = 0;
    for (Report report{};;) {
        const ssize_t got = read(fds[0], &report, sizeof report);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got != static_cast<ssize_t>(sizeof report)) {
            break;
        }
        if (report.kind == 'P') {
            program = report.value;
        } else if (report.kind == 'E') {
            execError = report.value;
        }
    }
    close(fds[0]);
    if (execError == ENOENT || execError == ENOTDIR) {
        throw fileNotFound();
    }
    if (execError != 0 || program <= 0) {
        throw invalidProcedureCall();
    }
    return static_cast<TaskId>(program);
}

} // namespace

TaskId startProgram(const std::string& fullText) {
    const std::string path = pathUpToFirstZero(fullText);
    if (path.empty()) {
        throw invalidProcedureCall();
    }
    const auto file = resolveProgram(splitWindowsPath(path, false, invalidProcedureCall()));
    if (!file) {
        throw fileNotFound();
    }
    // The window mode "normal focus" is the program's own business here: its window shows as it chooses.
    return spawnDetached(*file);
}

} // namespace platform::launch
