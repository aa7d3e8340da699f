#pragma once
// Writes the stored values of the GetKeyValue cases as a registry file, each in the form an export would
// use: a quoted string for a string with one final 0, dword: for four bytes, hex(N): otherwise.

#include "tests/registry/GetKeyValueCases.h"

#include <string>
#include <vector>

namespace registry_tests {

std::string registryFileOf(const std::vector<GetKeyValueCase>& cases);

} // namespace registry_tests
