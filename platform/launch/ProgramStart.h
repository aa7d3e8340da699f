#pragma once
// Starting another program by its path.

#include <cstdint>
#include <string>

namespace platform::launch {

using TaskId = std::uint32_t;

// Starts the program at `path` (up to its first 0, PathEnd.h), with normal focus, and returns at once with
// its task (process) id; it does not wait for the program. The whole text is the path: there are no arguments
// and no shell in between, so blanks and shell characters are part of the file name. A Windows-style path is
// resolved as WindowsPath.h says. Raises run-time error 5 for an empty or invalid path or a file that cannot
// be started, 53 when no file is there and 68 for a drive letter.
TaskId startProgram(const std::string& path);

} // namespace platform::launch
