#pragma once
// Reads one registry value as text: true when the key opened and the value was read. A string gives its
// text, a 4-byte number the decimal digits of the unsigned number, any other type leaves KeyVal as it was;
// a failed read empties KeyVal. A value longer than keyValueCapacity bytes is a failed read.

#include "platform/registry/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::size_t keyValueCapacity = 1024;

bool GetKeyValue(platform::registry::Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);
