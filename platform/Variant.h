#pragma once
// The game state's variant: a tagged value with the kinds the handlers meet (empty, 16-bit and
// 32-bit integer, single, double) and the toolkit's rules for adding a constant, comparing,
// turning into text and into an index. Plus 16-bit arithmetic that raises the overflow error
// instead of wrapping. Free of Qt.

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

class Variant {
public:
    enum class Kind { Empty, Integer, Long, Single, Double };

    Variant() = default;
    static Variant ofInteger(int16_t value);
    static Variant ofLong(int32_t value);
    static Variant ofSingle(float value);
    static Variant ofDouble(double value);

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The held number; empty reads as 0.
    double number() const;

    // Adding or subtracting a whole-number constant widens instead of overflowing:
    // 16-bit, then 32-bit, then double.
    Variant plus(int32_t constant) const;
    Variant minus(int32_t constant) const { return plus(-constant); }

    // Numeric equality with a whole number, whatever the held kind.
    bool equals(int32_t constant) const { return number() == static_cast<double>(constant); }

    // Decimal text: digits with a leading minus for negatives; no blank, no separators.
    std::string text() const;

    // The 16-bit index the toolkit converts to: nearest integer, halves to the even neighbour.
    // Raises the overflow error outside -32768..32767.
    int16_t toIndex() const;

private:
    using Value = std::variant<std::monostate, int16_t, int32_t, float, double>;
    explicit Variant(Value v) : value_(v) {}
    Value value_;
};

// Round to nearest, ties to even, independent of the floating-point environment.
double roundHalfEven(double value);

// 16-bit signed arithmetic with overflow detection.
int16_t add16(int16_t a, int16_t b);
int16_t mul16(int16_t a, int16_t b);

} // namespace platform
