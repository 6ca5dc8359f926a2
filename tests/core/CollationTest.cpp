#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/text/Collation.h"
#include "core/text/Cp1252.h"

namespace senvara {
namespace {

struct OrderCase {
    const char* a; // UTF-8
    const char* b;
    int order; // -1: a first, 0: neither, 1: b first
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.a << " / " << c.b;
}

class SpanishOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SpanishOrder, SortsAsADictionary)
{
    const OrderCase& c = GetParam();
    const std::string a = Utf8ToCp1252(c.a).value();
    const std::string b = Utf8ToCp1252(c.b).value();
    EXPECT_EQ(SpanishLess(a, b), c.order < 0) << c.a << " / " << c.b;
    EXPECT_EQ(SpanishLess(b, a), c.order > 0) << c.a << " / " << c.b;
    // The keys sort the same way.
    const std::string ka = SpanishCollationKey(a);
    const std::string kb = SpanishCollationKey(b);
    EXPECT_EQ(ka < kb, c.order < 0) << c.a << " / " << c.b;
    EXPECT_EQ(kb<ka, c.order> 0) << c.a << " / " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SpanishOrder,
    ::testing::Values(
        // Case and accents do not count.
        OrderCase{"Medicina", "Medicina", 0}, OrderCase{"MEDICINA", "medicina", 0}, OrderCase{"Álgebra", "algebra", 0},
        OrderCase{"Ingeniería Mecánica", "Ingenieria Mecanica", 0}, OrderCase{"Pingüino", "pinguino", 0},
        OrderCase{"Barça", "barca", 0}, OrderCase{"Óptica y Optometría", "Odontología", 1},
        OrderCase{"Óptica y Optometría", "Psicología", -1}, OrderCase{"Ética", "Filosofía", -1},
        // "ñ" is a letter of its own between "n" and "o".
        OrderCase{"canal", "caña", -1}, OrderCase{"caña", "caos", -1}, OrderCase{"Ñandú", "Nube", 1},
        OrderCase{"ñu", "Nu", 1},
        // Blanks, then punctuation, then digits, then letters; a prefix first.
        OrderCase{"Arte y Diseño", "Arte-Diseño", -1}, OrderCase{"Arte-Diseño", "Arte 2", 1},
        OrderCase{"Arte-2", "Arte2", -1}, OrderCase{"Grado 2", "Grado A", -1}, OrderCase{"Grado 10", "Grado 9", -1},
        OrderCase{"Derecho", "Derecho y Administración y Dirección de Empresas", -1},
        OrderCase{"Economía", "Ecología", 1}));

} // namespace
} // namespace senvara
