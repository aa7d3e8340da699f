// The GetKeyValue table over a registry file written from the table itself.
#include "tests/registry/GetKeyValueCases.h"
#include "tests/registry/RegistryFileWriter.h"
#include "tests/support/ScratchFolder.h"

#include "platform/registry/FileRegistry.h"

#include <gtest/gtest.h>

namespace registry_tests {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GetKeyValueCase.
void PrintTo(const GetKeyValueCase& testCase, std::ostream* out) {
    *out << testCase.id;
}
} // namespace registry_tests

namespace {

using registry_tests::GetKeyValueCase;

class GetKeyValueOverRegistryFile : public testing::TestWithParam<GetKeyValueCase> {};

TEST_P(GetKeyValueOverRegistryFile, ReadsAsTheTableSays) {
    const GetKeyValueCase& testCase = GetParam();
    testing_support::ScratchFolder folder;
    // Writes all rows, not just the current one, because DwordOverText reads a value stored by
    // another row.
    const auto file =
        folder.write("registry.reg", registry_tests::registryFileOf(registry_tests::getKeyValueCases()));
    platform::registry::FileRegistry registry(file);

    const registry_tests::Outcome outcome = registry_tests::runCase(registry, testCase);

    EXPECT_EQ(outcome.result, testCase.expectedResult);
    EXPECT_EQ(outcome.keyVal, testCase.expectedKeyVal);
    // Holds for failing rows too: a missing value must not leave its key open.
    EXPECT_EQ(outcome.openKeysAfter, 0u);
}

// Each id becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GetKeyValueOverRegistryFile,
                         testing::ValuesIn(registry_tests::getKeyValueCases()),
                         [](const testing::TestParamInfo<GetKeyValueCase>& info) { return info.param.id; });

} // namespace
