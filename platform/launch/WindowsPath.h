#pragma once
// Windows-style paths on a system without drives: the paths that the registry holds. "\" and "/" both
// separate parts; a leading separator starts at the root of the file system, anything else at the current
// folder; names match the names on disk without regard to (ASCII) case, as on the system the paths come
// from, an exact match first and otherwise the first match in name order. A drive letter ("C:") names a
// drive this system does not have, and is refused as an unavailable device rather than guessed onto some
// folder.

#include "platform/FoldCase.h"
#include "platform/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::launch {

struct WindowsPath {
    bool absolute = false;
    std::vector<std::string> folders; // the parts before the last
    std::string name;                 // the last part; "" when the path ends in a separator
};

// Splits `path`; `wildcardsInName` allows * and ? in the last part. Raises run-time error 68 for a drive
// letter, and `badName` for a character that Windows allows in no name (control characters, < > " |, a
// colon other than a drive's) or for a wildcard where none may stand.
WindowsPath splitWindowsPath(const std::string& path, bool wildcardsInName, const RuntimeError& badName);

// The folder that `path.folders` names, found part by part without regard to case; nullopt when a part
// is missing or is not a folder.
std::optional<std::filesystem::path> resolveFolders(const WindowsPath& path);

// The entry of `folder` called `name`: that exact name when it is there, else the first entry in name
// order whose name matches without regard to case; with `foldersOnly`, only folders count.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder, const std::string& name,
                                               bool foldersOnly);

// The entries of `folder` in name order: by case-folded name, then by exact name. An unreadable folder
// has none.
std::vector<std::filesystem::directory_entry> sortedEntries(const std::filesystem::path& folder);

} // namespace platform::launch
