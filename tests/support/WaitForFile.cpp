/*
 * Polls a file by rereading it whole until a condition on its content holds or the time runs out.
 * Both public waits hand their condition to one shared loop, which returns the last content read
 * either way, so callers must check the result to tell success from a timeout.
 */
#include "tests/support/WaitForFile.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

constexpr std::chrono::seconds patience{30};
constexpr std::chrono::milliseconds pollEvery{50};

// A file that does not exist yet reads as empty text, so waiting can begin before the program
// creates it.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file); // text: a line ends in a newline on every system
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string waitUntil(const std::filesystem::path& file,
                      const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        std::string content = contentOf(file);
        // The content is judged before the deadline, so the last read still counts.
        if (done(content) || std::chrono::steady_clock::now() >= deadline) {
            return content;
        }
        std::this_thread::sleep_for(pollEvery);
    }
}

// An unfinished last line is left out: "a\nb" counts as 1.
int wholeLines(const std::string& content) {
    return static_cast<int>(std::ranges::count(content, '\n'));
}

} // namespace

std::string waitForFile(const std::filesystem::path& file) {
    return waitUntil(file,
                     [](const std::string& content) { return !content.empty() && content.back() == '\n'; });
}

int waitForLines(const std::filesystem::path& file, int lines) {
    return wholeLines(
        waitUntil(file, [lines](const std::string& content) { return wholeLines(content) >= lines; }));
}

} // namespace testing_support
