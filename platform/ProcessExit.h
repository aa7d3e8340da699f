#pragma once
// How the process ends when the program stops at once. The real one leaves the process on the spot;
// tests plug in a recorder so the test process lives on.

namespace platform {

class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    virtual void exitNow(int status) = 0;
};

class RealProcessExit final : public ProcessExit {
public:
    [[noreturn]] void exitNow(int status) override;
};

} // namespace platform
