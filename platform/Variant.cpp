/*
 * Implements a number tagged with its kind, where the kind is simply the index of the alternative
 * the std::variant holds. Addition and text branch on that kind, while index conversion works on
 * the value widened to double. A result outside its range either moves to a wider kind, as in
 * plus, or throws the overflow error, as in toIndex, add16 and mul16.
 */
#include "platform/Variant.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

int16_t checked16(int32_t wide) {
    if (wide < std::numeric_limits<int16_t>::min() || wide > std::numeric_limits<int16_t>::max())
        throw overflowError();
    return static_cast<int16_t>(wide);
}

bool fitsIn16(int64_t v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}
bool fitsIn32(int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Shortest text that reads back as the same number, as the toolkit shows floating values
// (7 significant digits for a single, 15 for a double).
std::string floatingText(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return buffer;
}

} // namespace

Variant Variant::ofInteger(int16_t value) {
    return Variant(Value(value));
}
Variant Variant::ofLong(int32_t value) {
    return Variant(Value(value));
}
Variant Variant::ofSingle(float value) {
    return Variant(Value(value));
}
Variant Variant::ofDouble(double value) {
    return Variant(Value(value));
}

Variant::Kind Variant::kind() const {
    // The index is cast straight across, so the enumerators of Kind must keep the order of the
    // alternatives in Value.
    return static_cast<Kind>(value_.index());
}

double Variant::number() const {
    return std::visit(
        [](auto v) -> double {
            if constexpr (std::is_same_v<decltype(v), std::monostate>)
                return 0.0;
            else
                return static_cast<double>(v);
        },
        value_);
}

Variant Variant::plus(int32_t constant) const {
    switch (kind()) {
    case Kind::Empty:
    case Kind::Integer:
    case Kind::Long: {
        // Summed in 64 bits, so nothing wraps: Integer 32767 plus 1 gives 32768 and becomes a
        // Long, and Long 2147483647 plus 1 becomes a Double.
        const int64_t sum = static_cast<int64_t>(number()) + constant;
        // A Long never narrows, even when the sum would fit 16 bits; Empty counts as 0 and gives
        // an Integer if it can.
        if (kind() != Kind::Long && fitsIn16(sum))
            return ofInteger(static_cast<int16_t>(sum));
        if (fitsIn32(sum))
            return ofLong(static_cast<int32_t>(sum));
        return ofDouble(static_cast<double>(sum));
    }
    case Kind::Single:
        return ofSingle(std::get<float>(value_) + static_cast<float>(constant));
    case Kind::Double:
        return ofDouble(std::get<double>(value_) + constant);
    }
    return *this;
}

std::string Variant::text() const {
    switch (kind()) {
    case Kind::Empty:
        return "";
    case Kind::Integer:
        return std::to_string(std::get<int16_t>(value_));
    case Kind::Long:
        return std::to_string(std::get<int32_t>(value_));
    case Kind::Single:
        return floatingText(std::get<float>(value_), 7);
    case Kind::Double:
        return floatingText(std::get<double>(value_), 15);
    }
    return "";
}

int16_t Variant::toIndex() const {
    const double rounded = roundHalfEven(number());
    // The negated test also catches NaN, for which both comparisons are false.
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        throw overflowError();
    return static_cast<int16_t>(rounded);
}

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    // floor rounds down for negatives too: -2.5 gives lower -3 and fraction 0.5, and as -3 is odd
    // the result is -2.
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int16_t add16(int16_t a, int16_t b) {
    return checked16(static_cast<int32_t>(a) + b);
}
int16_t mul16(int16_t a, int16_t b) {
    // The widest product, -32768 times -32768, is 1073741824 and still fits 32 bits, so the range
    // check sees the true value.
    return checked16(static_cast<int32_t>(a) * b);
}

} // namespace platform
