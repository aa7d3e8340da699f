#pragma once
// Waiting for a file that a started program writes in its own time. Each wait gives up after long
// enough for any machine, so that a program that never runs fails its test instead of hanging it.

#include <filesystem>
#include <string>

namespace testing_support {

// The content of `file` once its last line is whole (it ends in a newline); what it holds at the
// deadline otherwise, often the empty text.
std::string waitForFile(const std::filesystem::path& file);

// How many whole lines `file` holds, once it holds `lines` of them or the deadline has passed.
int waitForLines(const std::filesystem::path& file, int lines);

} // namespace testing_support
