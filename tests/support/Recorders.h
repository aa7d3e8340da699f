#pragma once
// Stand-ins for the two things a test cannot let happen for real: a modal box that waits for a
// person, and the end of the process.

#include "platform/MessageBoxes.h"
#include "platform/ProcessExit.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ShownBox {
    std::string text;
    int flags;
    std::string title;
};

class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    int show(const std::string& text, int flags, const std::string& title) override {
        shown.push_back({text, flags, title});
        if (whileShown)
            whileShown();
        return platform::IdOk;
    }
    std::vector<ShownBox> shown;
    // Runs while the box is "up", to see what the program does meanwhile.
    std::function<void()> whileShown;
};

class RecordingProcessExit final : public platform::ProcessExit {
public:
    void exitNow(int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};

} // namespace testing_support
