#pragma once
// The GetKeyValue cases, shared by the run over registry files and the run over the Windows registry, so
// that both backends answer the same table. No test framework here: the Windows run has none.

#include "platform/registry/Registry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace registry_tests {

// Every stored value lives under this key of HKEY_LOCAL_MACHINE.
inline const std::string fixtureKey = "SOFTWARE\\frobbi tests\\GetKeyValue";

struct StoredValue {
    std::string name;
    std::uint32_t type;
    std::string bytes;
};

struct GetKeyValueCase {
    std::string id;
    std::optional<StoredValue> stored; // set up before the call
    std::string keyName;               // what the call reads
    std::string valueName;
    std::string keyValBefore;
    bool expectedResult;
    std::string expectedKeyVal;
};

const std::vector<GetKeyValueCase>& getKeyValueCases();

struct Outcome {
    bool result;
    std::string keyVal;
    std::size_t openKeysAfter;
};

// Calls GetKeyValue for the case under HKEY_LOCAL_MACHINE.
Outcome runCase(platform::registry::Registry& registry, const GetKeyValueCase& testCase);

} // namespace registry_tests
