#pragma once
// A run-time error of the toolkit: a number and its description. Handlers do not catch these; the
// dispatch point reports them with the toolkit's error box and ends the program. Kept free of Qt so
// that the registry reader and the launcher can raise it too.

#include <stdexcept>
#include <string>

namespace platform {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int number() const { return number_; }
    std::string description() const { return what(); }

private:
    int number_;
};

// The toolkit's own numbers and texts for the errors the program can meet.
inline RuntimeError invalidProcedureCall() {
    return RuntimeError(5, "Invalid procedure call or argument");
}
inline RuntimeError overflowError() {
    return RuntimeError(6, "Overflow");
}
inline RuntimeError badFileName() {
    return RuntimeError(52, "Bad file name or number");
}
inline RuntimeError fileNotFound() {
    return RuntimeError(53, "File not found");
}
inline RuntimeError deviceUnavailable() {
    return RuntimeError(68, "Device unavailable");
}

} // namespace platform
