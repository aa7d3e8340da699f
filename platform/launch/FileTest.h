#pragma once
// Testing a path for a file.

#include <string>

namespace platform::launch {

// The name of the first normal file that `pattern` (up to its first 0, PathEnd.h) matches, or "" when there
// is none. The wildcards * and ? may stand in the last part of the path; names match without regard to case;
// folders, hidden files and anything that is not a regular file do not count. Raises run-time error 52 for a
// malformed path and 68 for a drive that is not there.
std::string findFirstFile(const std::string& pattern);

} // namespace platform::launch
