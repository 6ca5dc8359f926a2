#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/university/HigherStudiesSetup.h"

namespace senvara {
namespace {

struct FontCase {
    std::string name;
    int size; // 0: the designed size
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name.size() << " characters";
}

class CentreLabel : public ::testing::TestWithParam<FontCase> {};

TEST_P(CentreLabel, IsSmallerForLongerNames)
{
    EXPECT_EQ(CentreLabelFontSize(GetParam().name), GetParam().size) << GetParam().name.size() << " characters";
}

INSTANTIATE_TEST_SUITE_P(Names, CentreLabel,
                         ::testing::Values(FontCase{"", 0}, FontCase{"   ", 0}, FontCase{"X", 22},
                                           FontCase{std::string(25, 'x'), 22}, FontCase{std::string(26, 'x'), 20},
                                           FontCase{std::string(35, 'x'), 20}, FontCase{std::string(36, 'x'), 18},
                                           FontCase{std::string(45, 'x'), 18}, FontCase{std::string(46, 'x'), 16},
                                           // Trailing blanks do not count.
                                           FontCase{std::string(35, 'x') + std::string(10, ' '), 20},
                                           FontCase{"IES Fray Luis de Le\xF3n", 22}));

} // namespace
} // namespace senvara
