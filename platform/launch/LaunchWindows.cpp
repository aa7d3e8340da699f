// Program start and file test through the system's own functions; built on Windows only.
#include "platform/RuntimeError.h"
#include "platform/launch/FileTest.h"
#include "platform/launch/PathEnd.h"
#include "platform/launch/ProgramStart.h"

#include <windows.h>

namespace platform::launch {

TaskId startProgram(const std::string& fullText) {
    const std::string path = pathUpToFirstZero(fullText);
    if (path.empty()) {
        throw invalidProcedureCall();
    }
    // The application name is the whole path, so the system neither splits it at blanks nor searches for
    // it; the command line only repeats it for the program's own use.
    std::string commandLine = '"' + path + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            throw fileNotFound();
        }
        throw invalidProcedureCall();
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

std::string findFirstFile(const std::string& fullText) {
    const std::string pattern = pathUpToFirstZero(fullText);
    if (pattern.empty()) {
        throw badFileName();
    }
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_NO_MORE_FILES:
            return {};
        case ERROR_NOT_READY:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            throw deviceUnavailable();
        default:
            throw badFileName();
        }
    }
    constexpr DWORD notNormal = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    std::string name;
    do {
        if ((found.dwFileAttributes & notNormal) == 0) {
            name = found.cFileName;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return name;
}

} // namespace platform::launch
