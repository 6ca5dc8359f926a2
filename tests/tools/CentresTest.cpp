// The illustrative centres of the small edition: what the compiler generates
// from localidades.tsv, prefijos.tsv and oferta.tsv, and what the checker
// reports when a centre line or table breaks one of their rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CentreRules.h"
#include "Checker.h"
#include "Model.h"
#include "SmallEdition.h"
#include "TestFiles.h"
#include "core/data/Geometry.h"
#include "core/text/Cp1252.h"
#include "core/text/Text.h"

namespace senvara::edition {
namespace {

using senvara::testing::TempFolder;

// The small edition's sources in a folder and the edition compiled from them.
struct Compiled {
    TempFolder sources;
    Problems problems;
    Edition edition;
};

std::unique_ptr<Compiled> CompileSmall(const std::map<std::string, std::string>& sources = SmallSources())
{
    auto out = std::make_unique<Compiled>();
    for (const auto& [name, text] : sources) {
        out->sources.write(name, text);
    }
    out->edition = CompileEdition(out->sources.path(), out->problems);
    return out;
}

// A centre of the compiled lists: where it is and its whole line.
struct CentreAt {
    int list = 0;   // 1..4
    int number = 0; // line of the list
    int place = 0;  // 1..64
    std::string line;
};

std::vector<CentreAt> Centres(const Edition& edition)
{
    std::vector<CentreAt> centres;
    for (int k = 1; k <= 4; ++k) {
        const std::string& bytes = edition.files.at("LU" + std::to_string(k));
        int n = 0;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            const std::string line = bytes.substr(at, end - at);
            at = end + 2;
            int place = 0;
            for (std::size_t p = 0; p < DefaultMapZoneCodes.size(); ++p) {
                if (DefaultMapZoneCodes[p][0] == '0' + k && DefaultMapZoneCodes[p][1] == line[0]) {
                    place = static_cast<int>(p) + 1;
                }
            }
            centres.push_back({k, ++n, place, line});
        }
    }
    return centres;
}

std::string Locality(const CentreAt& c)
{
    return std::string(TrimRight(c.line.substr(1, LocalityWidth(DefaultMapZoneCodes[c.place - 1]))));
}

std::string Name(const CentreAt& c)
{
    const std::size_t from = 1 + LocalityWidth(DefaultMapZoneCodes[c.place - 1]);
    const std::string field = c.line.substr(from, 44 - from);
    return std::string(TrimRight(field.substr(field.find_first_not_of(' '))));
}

// The record of a centre in a table of 4 x 1100 records of 26 integers.
std::size_t RecordAt(const CentreAt& c)
{
    return ((static_cast<std::size_t>(c.list) - 1) * 1100 + static_cast<std::size_t>(c.number) - 1) * 26 * 4;
}

std::vector<int> TitlesOf(const std::string& table, const CentreAt& c)
{
    const auto read = [&](std::size_t at) {
        std::int32_t v = 0;
        for (int k = 3; k >= 0; --k) {
            v = (v << 8) | static_cast<unsigned char>(table[at + static_cast<std::size_t>(k)]);
        }
        return v;
    };
    std::vector<int> titles;
    const std::size_t at = RecordAt(c);
    for (int k = 1; k <= read(at); ++k) {
        titles.push_back(read(at + static_cast<std::size_t>(k) * 4));
    }
    return titles;
}

void SetTitles(std::string& table, const CentreAt& c, const std::vector<int>& titles)
{
    std::vector<std::int32_t> record(26, 0);
    record[0] = static_cast<std::int32_t>(titles.size());
    std::copy(titles.begin(), titles.end(), record.begin() + 1);
    table.replace(RecordAt(c), 26 * 4, senvara::testing::IntBytes(record));
}

constexpr int kPesca = 6; // "Pesca y Transporte Marítimo", line 6 of the small "FP2"
constexpr int kGestion = 4;

const std::string kPriego = "Priego de C\xF3rdoba";
const std::string kMalaga = "M\xE1laga-Centro";

TEST(Centres, AMaritimeTitleIsTaughtInPortsOnlyAndInThreeCommunities)
{
    const auto compiled = CompileSmall();
    ASSERT_TRUE(compiled->problems.empty()) << Describe(compiled->problems);
    std::set<std::string> where;
    for (const CentreAt& c : Centres(compiled->edition)) {
        const auto titles = TitlesOf(compiled->edition.files.at("datluggm"), c);
        if (std::find(titles.begin(), titles.end(), kPesca) != titles.end()) {
            where.insert(Locality(c));
        }
    }
    EXPECT_EQ(where, (std::set<std::string>{"Localidad 1", "Localidad 47", "Localidad 48"}))
        << "the ports of places 1, 47 and 48 are in three communities; every other place is inland";
}

TEST(Centres, TelephonesArePlacePrefixesAndXsThatNobodyCanDial)
{
    const auto compiled = CompileSmall();
    ASSERT_TRUE(compiled->problems.empty()) << Describe(compiled->problems);
    const auto centres = Centres(compiled->edition);
    ASSERT_GT(centres.size(), 64u);
    for (const CentreAt& c : centres) {
        const std::string prefix = "9" + std::to_string(10 + c.place % 80); // as SmallSources writes them
        EXPECT_EQ(c.line.substr(45), prefix + "XXXXXX") << c.line;
    }
}

TEST(Centres, ALocalityThatFillsItsFieldIsFollowedByABlankAndAWholeName)
{
    const auto compiled = CompileSmall();
    ASSERT_TRUE(compiled->problems.empty()) << Describe(compiled->problems);
    int seen = 0;
    for (const CentreAt& c : Centres(compiled->edition)) {
        if (Locality(c) == kPriego) {
            ++seen;
            EXPECT_EQ(c.line.substr(1, 18), kPriego + " ") << "column 19 parts locality and name";
            EXPECT_NE(c.line[19], ' ');
            EXPECT_TRUE(IsCentreName(Name(c))) << c.line;
        }
    }
    EXPECT_EQ(seen, 1);
}

TEST(Centres, NamesAreWholeFitBeforeColumn45AndDifferInTheirLocality)
{
    const auto compiled = CompileSmall();
    ASSERT_TRUE(compiled->problems.empty()) << Describe(compiled->problems);
    std::map<std::string, std::set<std::string>> byLocality;
    for (const CentreAt& c : Centres(compiled->edition)) {
        const std::string name = Name(c);
        EXPECT_TRUE(IsCentreName(name)) << c.line;
        EXPECT_TRUE(byLocality[Locality(c)].insert(name).second) << c.line;
        const bool coded = c.place == 54 || c.place == 58; // Cataluña and Madrid: a district or zone code
        EXPECT_EQ(c.line[44] == ' ', !coded) << c.line;
    }
    // Five centres in a district whose names have eight columns.
    ASSERT_EQ(byLocality[kMalaga].size(), 5u);
    for (const std::string& name : byLocality[kMalaga]) {
        EXPECT_LE(name.size(), 8u) << name;
    }
    // A name is whole or it is none of the generator's.
    EXPECT_TRUE(IsCentreName("IES Norte"));
    EXPECT_FALSE(IsCentreName("IES Nort"));
    EXPECT_FALSE(IsCentreName(Utf8ToCp1252("Institut Calderón de la Ba").value()));
    EXPECT_TRUE(IsCentreName(Utf8ToCp1252("Institut Pompeu Fabra").value()));
}

TEST(Centres, CapitalsTeachTheGeneralAndVeryCommonTitles)
{
    const auto compiled = CompileSmall();
    ASSERT_TRUE(compiled->problems.empty()) << Describe(compiled->problems);
    std::set<int> gm;
    std::set<int> gs;
    for (const CentreAt& c : Centres(compiled->edition)) {
        if (Locality(c) == "Localidad 1") {
            for (const int t : TitlesOf(compiled->edition.files.at("datluggm"), c)) {
                gm.insert(t);
            }
            for (const int t : TitlesOf(compiled->edition.files.at("datluggs"), c)) {
                gs.insert(t);
            }
        }
    }
    EXPECT_TRUE(gm.contains(kGestion));
    EXPECT_TRUE(gs.contains(2)) << "Desarrollo de Aplicaciones Web";
}

TEST(Centres, CompilingTwiceGivesTheSameCentres)
{
    const auto first = CompileSmall();
    const auto second = CompileSmall();
    for (const char* name : {"LU1", "LU2", "LU3", "LU4", "datluggm", "datluggs", "datlugip"}) {
        EXPECT_EQ(first->edition.files.at(name), second->edition.files.at(name)) << name;
    }
}

struct BrokenSource {
    const char* what;
    const char* file;
    const char* find;
    const char* replace;
    const char* problem;
};

class BrokenCentreSources : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenCentreSources, FailWithFileAndLine)
{
    auto sources = SmallSources();
    std::string& text = sources[GetParam().file];
    const auto at = text.find(GetParam().find);
    ASSERT_NE(at, std::string::npos) << GetParam().find;
    text.replace(at, std::string_view(GetParam().find).size(), GetParam().replace);
    const std::string all = Describe(CompileSmall(sources)->problems);
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << GetParam().what << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCentreSources,
    ::testing::Values(
        BrokenSource{"a title without its offer", "oferta.tsv", "GM\tPesca y Transporte Marítimo\tescasa\tpuerto\n", "",
                     "oferta.tsv: Grado Medio title \"Pesca y Transporte Marítimo\" has no line"},
        BrokenSource{"an offer of no title", "oferta.tsv", "Pesca y Transporte", "Pesca de Altura y Transporte",
                     "oferta.tsv:3: no Grado Medio title is called \"Pesca de Altura y Transporte Marítimo\""},
        BrokenSource{
            "a title allowed in too few communities", "oferta.tsv", "escasa\tpuerto", "escasa\tvidrio",
            "oferta.tsv:3: \"Pesca y Transporte Marítimo\" may be taught in 0 communities (vidrio), it needs 3"},
        BrokenSource{"an unknown offer", "oferta.tsv", "\tmedia\t", "\tfrecuente\t",
                     "oferta.tsv:1: offer \"frecuente\" is none of general"},
        BrokenSource{"an unknown feature of a locality", "localidades.tsv", "capital puerto", "capital aerodromo",
                     "localidades.tsv:1: unknown feature \"aerodromo\""},
        BrokenSource{"a district code outside Cataluña and Madrid", "localidades.tsv", "3\tLocalidad 3\t1\t-",
                     "3\tLocalidad 3\t1\t31",
                     "localidades.tsv:3: only the localities of Cataluña and Madrid have a district code"},
        BrokenSource{"a locality without its features column", "localidades.tsv", "4\tLocalidad 4\t1\t-\t-\n",
                     "4\tLocalidad 4\t1\t-\n", "localidades.tsv:4: expected place<TAB>locality<TAB>weight"},
        BrokenSource{"a prefix that is no provincial prefix", "prefijos.tsv", "1\t911\n", "1\t811\n",
                     "prefijos.tsv:1: expected place<TAB>telephone prefix"}));

// The small edition, compiled and written to a folder, checked against the
// sources it came from after `breakIt` changed it.
struct CheckedEdition {
    std::unique_ptr<Compiled> compiled = CompileSmall();
    TempFolder folder;

    std::string check(const std::function<void(Edition&, const std::vector<CentreAt>&)>& breakIt)
    {
        Edition edition = compiled->edition;
        breakIt(edition, Centres(compiled->edition));
        for (const auto& [name, bytes] : edition.files) {
            folder.write(name, bytes);
        }
        CheckOptions options;
        options.sources = compiled->sources.path();
        return Describe(CheckEdition(folder.path(), options).problems);
    }
};

const CentreAt& First(const std::vector<CentreAt>& centres, const std::string& locality)
{
    return *std::find_if(centres.begin(), centres.end(), [&](const CentreAt& c) { return Locality(c) == locality; });
}

void SetLine(Edition& edition, const CentreAt& c, const std::string& line)
{
    std::string& bytes = edition.files.at("LU" + std::to_string(c.list));
    bytes.replace(bytes.find(c.line), c.line.size(), line);
}

TEST(CentreChecks, TheCompiledCentresKeepEveryRule)
{
    CheckedEdition edition;
    ASSERT_TRUE(edition.compiled->problems.empty()) << Describe(edition.compiled->problems);
    EXPECT_EQ(edition.check([](Edition&, const std::vector<CentreAt>&) {}), "");
}

struct BrokenCentre {
    const char* what;
    std::function<void(Edition&, const std::vector<CentreAt>&)> breakIt;
    const char* problem; // expected among the problems
};

class BrokenCentres : public ::testing::TestWithParam<BrokenCentre> {};

TEST_P(BrokenCentres, AreReported)
{
    CheckedEdition edition;
    const std::string all = edition.check(GetParam().breakIt);
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << GetParam().what << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCentres,
    ::testing::Values(BrokenCentre{"a maritime title inland",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& inland = First(centres, "Localidad 58");
                                       SetTitles(e.files.at("datluggm"), inland, {kPesca});
                                   },
                                   ": LU4: \"Pesca y Transporte Marítimo\" is taught in Localidad 58, which is not "
                                   "puerto in "
                                   "localidades.tsv"},
                      BrokenCentre{"a telephone one could dial",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 3");
                                       SetLine(e, c, c.line.substr(0, 45) + "913456789");
                                   },
                                   "telephone 913456789 is a number one could dial"},
                      BrokenCentre{"a telephone with another place's prefix",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 3");
                                       SetLine(e, c, c.line.substr(0, 45) + "950XXXXXX");
                                   },
                                   "telephone prefix 950 is not 913, the prefix of place 3 in prefijos.tsv"},
                      BrokenCentre{"a telephone of no shape",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 3");
                                       SetLine(e, c, c.line.substr(0, 45) + "913-45-67");
                                   },
                                   "telephone \"913-45-67\" is not a prefix followed by X's"},
                      BrokenCentre{"two prefixes in one place",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 1");
                                       SetLine(e, c, c.line.substr(0, 45) + "919XXXXXX");
                                   },
                                   "telephone prefix 911 differs from 919, that of the place's first centre"},
                      BrokenCentre{"a locality that runs into the name",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Priego de C\xF3rdoba");
                                       std::string line = c.line;
                                       line.erase(18, 1);
                                       line.insert(43, " ");
                                       SetLine(e, c, line);
                                   },
                                   "the locality \"Priego de Córdoba\" runs into the centre's name"},
                      BrokenCentre{"a cut name",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 3");
                                       const std::string name = Name(c);
                                       std::string line = c.line;
                                       line.replace(line.find(name) + name.size() - 2, 2, "  ");
                                       SetLine(e, c, line);
                                   },
                                   "is no kind and namesake of the generated names: cut?"},
                      BrokenCentre{"two centres of a locality with one name",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       std::vector<CentreAt> malaga;
                                       std::copy_if(centres.begin(), centres.end(), std::back_inserter(malaga),
                                                    [](const CentreAt& c) { return Locality(c) == kMalaga; });
                                       SetLine(e, malaga[1], malaga[1].line.substr(0, 36) + malaga[0].line.substr(36));
                                   },
                                   "two centres of Málaga-Centro are called"},
                      BrokenCentre{"a capital without the general title",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       std::string& table = e.files.at("datluggm");
                                       for (const CentreAt& c : centres) {
                                           if (Locality(c) == "Localidad 1") {
                                               auto titles = TitlesOf(table, c);
                                               std::erase(titles, kGestion);
                                               SetTitles(table, c, titles);
                                           }
                                       }
                                   },
                                   "datluggm: the capital Localidad 1 does not teach \"Gestión Administrativa\""},
                      BrokenCentre{"a locality the sources do not have",
                                   [](Edition& e, const std::vector<CentreAt>& centres) {
                                       const CentreAt& c = First(centres, "Localidad 3");
                                       SetLine(e, c, c.line.substr(0, 1) + "Localidad 99     " + c.line.substr(18));
                                   },
                                   "\"Localidad 99\" is no locality of place 3 in localidades.tsv"}));

} // namespace
} // namespace senvara::edition
