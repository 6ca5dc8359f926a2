#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "core/app/Startup.h"
#include "core/data/TextReaders.h"
#include "core/text/Text.h"

namespace senvara {
namespace {

using testing::BmpPicture;
using testing::CrLf;
using testing::GifPicture;
using testing::IntBytes;
using testing::NumberedLines;

using testing::Padded;
using testing::TwoDigits;

std::string Zeros(std::size_t integers)
{
    return std::string(integers * 4, '\0');
}

// The files of an edition: name -> (read through the language folder, bytes).
class Edition {
public:
    void set(const std::string& name, bool language, std::string bytes) { m_files[name] = {language, bytes}; }
    void remove(const std::string& name) { m_files.erase(name); }
    // The file is there but cannot be read.
    void makeUnreadable(const std::string& name) { m_unreadable.insert(name); }
    [[nodiscard]] const std::string& bytes(const std::string& name) const { return m_files.at(name).second; }

    // The files of the language folder go under `languageFolder` ("galego\").
    [[nodiscard]] std::unique_ptr<MemoryFiles> install(std::string_view languageFolder) const
    {
        auto files = std::make_unique<MemoryFiles>();
        for (const auto& [name, file] : m_files) {
            const std::string path = (file.first ? std::string(languageFolder) : std::string()) + name;
            if (m_unreadable.count(name) != 0) {
                files->setUnreadable(path, "permiso denegado");
            } else {
                files->set(path, file.second);
            }
        }
        return files;
    }

private:
    std::map<std::string, std::pair<bool, std::string>> m_files;
    std::set<std::string> m_unreadable;
};

std::string CentreLine(char key, std::string_view name, char areaCode)
{
    return std::string(1, key) + Padded(std::string(name), 43) + std::string(1, areaCode) + "900000000";
}

using testing::SubjectFile;

// Three family numbers and a name, as the family groups of "familias" hold them.
std::string FamilyGroupLine(int first, std::string_view name)
{
    return TwoDigits(first) + TwoDigits(first + 1) + " 0" + std::string(name);
}

// Family names on lines 1..29, the FP Grado Medio groups on 30..38, the FP
// Grado Superior groups on 40..48.
std::vector<std::string> FamilyLines()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 29; ++n) {
        lines.push_back(std::string(1, static_cast<char>('A' + n % 26)) + "Familia " + std::to_string(n));
    }
    for (int g = 1; g <= 9; ++g) {
        lines.push_back(FamilyGroupLine(g, "Grupo medio " + std::to_string(g)));
    }
    lines.emplace_back("");
    for (int g = 1; g <= 9; ++g) {
        lines.push_back(FamilyGroupLine(g + 10, "Grupo superior " + std::to_string(g)));
    }
    return lines;
}

std::string KeyedDistricts()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 41; ++n) {
        std::string line = "d";
        line += std::to_string(n % 10) + TwoDigits(n) + "Comarca " + std::to_string(n);
        lines.push_back(line);
    }
    lines.emplace_back("b1Barcelona 1");
    return CrLf(lines);
}

// "datluggs", "datluggm", "datlugip": centre 1 of the first list teaches `title`.
std::string TitlesByCentreFile(std::int32_t title)
{
    std::vector<std::int32_t> values(4 * 1100 * 26, 0);
    values[0] = 1;
    values[1] = title;
    return IntBytes(values);
}

std::string TextosFile(std::string_view firstLine)
{
    std::vector<std::string> lines{std::string(firstLine)};
    for (int n = 2; n <= 749; ++n) {
        lines.push_back("texto " + std::to_string(n));
    }
    return CrLf(lines);
}

// A long statement: its text in columns 1-115, four activity codes after it.
std::string LongPhraseLine(std::string_view text, std::string_view codes)
{
    return Padded(std::string(text), 115) + std::string(codes);
}

// A profession line: two activity codes, the name in columns 11-50 and the
// numbers of its two short statements in columns 51-53 and 54-56.
std::string ProfessionLine(std::string_view codes, std::string_view name, std::string_view phrases)
{
    return Padded(std::string(codes), 10) + Padded(std::string(name), 40) + std::string(phrases);
}

// A small but complete edition: every file the start-up reads.
Edition CompleteEdition()
{
    Edition e;
    // Shared data and the main menu's pictures.
    e.set("chica.bmp", false, BmpPicture(8, 12));
    e.set("puntos3", false, Zeros(281 * 636));
    for (const char* picture :
         {"mapa", "mapac", "mapam", "rotuloa.bmp", "marcoar", "marcoizb", "marcodeb", "parteb", "heli.bmp"}) {
        e.set(picture, false, BmpPicture(5, 3));
    }
    e.set("fuente.gif", false, GifPicture());
    e.set("textos", true, TextosFile("Orientaci\xF3n acad\xE9mica"));

    // The higher-studies screen.
    e.set("materiasp", true,
          CrLf({"Matem\xE1ticas II", "Biolog\xED"
                                     "a"}));
    e.set("carreran", true, CrLf({"Derecho", "Medicina", "Historia"}));
    e.set("carreranb", true,
          CrLf({"Ciencias Sociales y Jur\xED"
                "dicas"}));
    e.set("OTROS", true,
          CrLf({"Ense\xF1"
                "anzas militares"}));
    e.set("CUALIDAD", true, CrLf({"Cualidad 1", "Cualidad 2"}));
    e.set("INTERES", true, CrLf({"Inter\xE9s 1"}));
    std::vector<std::string> itinerary;
    for (int n = 1; n <= 32; ++n) {
        itinerary.push_back("Itinerario " + std::to_string(n));
    }
    e.set("ITINERAR", true, CrLf(itinerary)); // "itinerar" of the higher-studies screen is the same file
    e.set("FP", true,
          CrLf({"-Sanidad",
                "Anatom\xED"
                "a Patol\xF3gica y Citolog\xED"
                "a",
                "-|Otras", "Otro t\xEDtulo"}));
    e.set("REQFP", true, CrLf({"Bachillerato"}));
    e.set("asignafp", true, SubjectFile(1, 26));
    e.set("asignaot", true, SubjectFile(1, 51));
    e.set("ACTIVIDA", true, CrLf({"A001 Sanidad", "B002 Comercio y marketing"}));
    e.set("familias", true, CrLf(FamilyLines()));
    e.set("PROFESIO", true,
          CrLf({ProfessionLine("A001 B002", "Enfermero", "  1  2"), ProfessionLine("B002", "Dependiente", "  2  x")}));
    e.set("COMUNIDA", false,
          CrLf({"01Andaluc\xED"
                "a",
                "05Arag\xF3n"}));
    e.set("LUGAR", false, CrLf({"01" + Padded("Universidad de Sevilla", 35) + "us.es"}));
    e.set("COMUINT", false, CrLf({"01Andalucia   juntadeandalucia.es/educacion"}));
    e.set("LU1", false, CrLf({CentreLine('1', "Sevilla IES Murillo", ' ')}));
    e.set("LU2", false,
          CrLf({CentreLine('1', "Huesca IES Ramon y Cajal", 'z'), CentreLine('8', "Madrid IES Goya", 'b'),
                CentreLine('D', "Murcia IES Alfonso X", 'c')}));
    e.set("LU3", false, CrLf({CentreLine('3', "Bilbao IES Unamuno", ' ')}));
    e.set("LU4", false, CrLf({CentreLine('3', "Girona IES Vicens Vives", 'x')}));
    e.set("datgruB", false, std::string(3 * 1020, '\1'));
    e.set("datcarn", false, std::string(5 * 30300, '\1'));
    std::vector<std::int32_t> degrees(300 * 14, 0);
    degrees[4] = 1;      // degree 1 leads to profession 1
    degrees[14 + 5] = 1; // degree 2 too
    degrees[2 * 14 + 4] = 2;
    e.set("datgrados", false, IntBytes(degrees));
    std::vector<std::int32_t> fpgs(200 * 25, 0);
    fpgs[25 + 17] = 1; // line 2 of "FP"
    e.set("datFPS", false, IntBytes(fpgs));
    e.set("datluggs", false, TitlesByCentreFile(2));
    e.set("dobles", false, CrLf({"01Dobles grados"}));
    e.set("comarcas", false, KeyedDistricts());
    e.set("comarcasm", false, CrLf({"m101Centro", "m201Retiro"}));

    // The ESO screen.
    e.set("MATERIAS", true, CrLf({"11Lengua", "12Matem\xE1ticas"}));
    e.set("INFORMA", true, CrLf({"17Graduado en ESO", "38Tener entre 16 y 21 a\xF1os", "39Formaci\xF3n b\xE1sica"}));
    e.set("FPS", true,
          CrLf({"1     Anatom\xED"
                "a Patol\xF3gica"}));
    e.set("CUESTION", true, CrLf({"Pregunta 1", "Pregunta 2"}));
    std::vector<std::string> gm;
    for (int a = 1; a <= 11; ++a) {
        gm.push_back("Area " + std::to_string(a));
    }
    gm.emplace_back("  12Cuidar personas");
    e.set("CUESGM", true, CrLf(gm));
    e.set("FP2", true,
          CrLf({"-Sanidad",
                "Cuidados Auxiliares de Enfermer\xED"
                "a",
                "Farmacia y Parafarmacia"}));
    e.set("asignagm", true, SubjectFile(3, 26));
    e.set("datluggm", false, TitlesByCentreFile(2));
    std::vector<std::int32_t> fpgm(200 * 5, 0);
    fpgm[2 * 5 + 1] = 1; // line 3 of "FP2"
    e.set("datFPM", false, IntBytes(fpgm));

    // The initial-programme screen: nine groups, then headings and programmes.
    std::vector<std::string> pcpi;
    for (int g = 1; g <= 9; ++g) {
        pcpi.push_back(g == 9 ? "0   Por lugar" : "AB" + std::to_string(g) + " Grupo " + std::to_string(g));
    }
    pcpi.insert(pcpi.end(), {"A-Administraci\xF3n", "AAuxiliar administrativo", "B-Comercio", "BAuxiliar de comercio"});
    e.set("fpip", true, CrLf(pcpi));
    e.set("IPmodulos", true,
          NumberedLines(40, "M\xF3"
                            "dulo "));
    e.set("datlugip", false, TitlesByCentreFile(2));

    // The certificate screen: nine groups and nine requirements first.
    std::vector<std::string> cert;
    std::vector<std::string> certTexts;
    for (int g = 1; g <= 9; ++g) {
        cert.push_back(Padded("AB", 8) + "Grupo " + std::to_string(g));
        certTexts.push_back(std::string(1, static_cast<char>('0' + g)) + "Requisito " + std::to_string(g));
    }
    cert.insert(cert.end(), {"A-Administraci\xF3n y gesti\xF3n", "AActividades administrativas"});
    certTexts.insert(certTexts.end(), {"", "12 430 Tareas de apoyo administrativo"});
    e.set("certifica", true, CrLf(cert));
    e.set("certificaH", true, CrLf(certTexts));

    // The professions screen.
    e.set("FRACORTAS", true, CrLf({"A001 B002 Me gusta cuidar a las personas", "B002      Me gusta vender"}));
    e.set("FRALARGAS", true,
          CrLf({LongPhraseLine("Me gustar\xED"
                               "a trabajar en un hospital",
                               "A001 B002")}));
    return e;
}

// What a start did, as a list of events.
struct StartRun {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<StartupTables> tables = MakeStartupTables();
    Session session;
    std::vector<std::string> events;
    bool completed = false;
};

using CreateAction = std::function<void(ScreenId, Session&)>;

std::unique_ptr<StartRun> Start(const Edition& edition, const Session& session = {}, const CreateAction& onCreate = {})
{
    auto run = std::make_unique<StartRun>();
    run->session = session;
    const auto files = edition.install(session.LanguageFolder);
    StartupHooks hooks;
    hooks.progress = [&run](int value) { run->events.push_back("progress " + std::to_string(value)); };
    hooks.create = [&run, &onCreate](ScreenId screen) {
        run->events.push_back("create " + std::string(ScreenClassName(screen)));
        if (onCreate) {
            onCreate(screen, run->session);
        }
    };
    hooks.message = [&run](const std::string& text) { run->events.push_back("message " + text); };
    run->completed = RunStartup(*files, run->session, *run->catalogue, *run->tables, hooks);
    return run;
}

// The events of a complete start, in the order the program creates its screens.
const std::vector<std::string> CompleteStart = {
    "progress 10", "create Tform0", "create TForm6", "create TEstadisticas", "progress 20",   "create TForm1",
    "progress 30", "create TForm2", "progress 40",   "create TForm5",        "progress 50",   "create TForm3",
    "progress 60", "create TForm4", "progress 70",   "create TFIniPro",      "progress 80",   "create TCertifica",
    "progress 90", "create Tprofe", "progress 100",  "create TFormCat",      "create TForm7",
};

// The complete start's events up to the creation of `last`, with `messages`
// shown just before the creation of `shownBy` (before everything when none).
std::vector<std::string> ExpectedEvents(std::optional<ScreenId> shownBy, const std::vector<std::string>& messages,
                                        ScreenId last)
{
    std::vector<std::string> events;
    auto addMessages = [&] {
        for (const std::string& m : messages) {
            events.push_back("message " + m);
        }
    };
    if (!shownBy) {
        addMessages();
    }
    for (const std::string& event : CompleteStart) {
        if (shownBy && event == "create " + std::string(ScreenClassName(*shownBy))) {
            addMessages();
        }
        events.push_back(event);
        if (event == "create " + std::string(ScreenClassName(last))) {
            break;
        }
    }
    return events;
}

TEST(Startup, ACompleteEditionCreatesEveryScreenInOrder)
{
    const auto run = Start(CompleteEdition());
    EXPECT_TRUE(run->completed);
    EXPECT_EQ(run->events, CompleteStart);
    EXPECT_FALSE(run->session.StartupFailed);
    EXPECT_FALSE(run->session.SharedDataFailed);
}

TEST(Startup, CreationOrderListsEveryScreenOnceWithItsClassName)
{
    std::vector<std::string> names;
    for (const ScreenId screen : CreationOrder) {
        names.emplace_back(ScreenClassName(screen));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Tform0", "TForm6", "TEstadisticas", "TForm1", "TForm2", "TForm5", "TForm3",
                                        "TForm4", "TFIniPro", "TCertifica", "Tprofe", "TFormCat", "TForm7"}));
}

TEST(Startup, ACompleteStartLeavesEveryScreenItsTables)
{
    const auto run = Start(CompleteEdition());
    const Catalogue& c = *run->catalogue;
    const StartupTables& t = *run->tables;

    // Main menu: the named texts, the edition's look and colours.
    EXPECT_EQ(c.Texts.Named(2), "texto ") << "named text 2 holds 6 characters";
    EXPECT_EQ(c.Texts.catalogue[0].view(), "textos");
    EXPECT_EQ(c.Colours.HeadingBackColour, (Rgb{66, 119, 64}));
    EXPECT_EQ(t.mainMenu.look.leaveSign, "rotuloa.bmp");
    EXPECT_TRUE(c.PlainMode);

    // Higher-studies and ESO screens.
    EXPECT_EQ(c.DegreeCount(), 3);
    EXPECT_EQ(c.FpGmLines.count, 3);

    // FP Grado Medio: groups from lines 30..38 of "familias".
    EXPECT_EQ(t.fpGm.GroupCount, 9);
    EXPECT_EQ(t.fpGm.GmFamilyGroups[0].name, "Grupo medio 1");
    EXPECT_EQ(t.fpGm.GmFamilyGroups[8].families, (std::array<std::int32_t, 3>{9, 10, 0}));

    // Initial programmes: the groups moved out, the programmes renumbered.
    const InitialProgrammeTables& ip = t.initialProgrammes;
    EXPECT_EQ(ip.PcpiGroups[0].code.view(), "AB1 ");
    EXPECT_EQ(ip.PcpiGroups[0].name.view().substr(0, 7), "Grupo 1");
    EXPECT_EQ(ip.PcpiGroups[8].code.view(), "0   ");
    EXPECT_EQ(c.PcpiLines.count, 4);
    EXPECT_EQ(c.PcpiLines[2].view().substr(0, 24), "AAuxiliar administrativo");
    EXPECT_EQ(ip.PcpiHeadings, (std::vector<int>{1, 3}));
    EXPECT_EQ(c.PcpiModules.count, 40);
    EXPECT_TRUE(c.PcpiTitlesByCentre[0].teaches(1, 2));
    EXPECT_EQ(ip.PcpiCentreList2[2].at(44), ' ') << "the zone code of the Madrid line is blanked";
    EXPECT_EQ(c.CentreLists[1][1].at(44), 'z') << "the shared list outside Madrid keeps its column 45";

    // Certificates: groups and requirements moved out, both files renumbered alike.
    const CertificateTables& ct = t.certificates;
    EXPECT_EQ(ct.CertificateGroups[3].code.view(), "AB      ");
    EXPECT_EQ(c.CertificateLines.count, 2);
    EXPECT_EQ(ct.CertificateHeadings, (std::vector<int>{1}));
    EXPECT_EQ(ct.CertificateRequirements[0].code, '1');
    EXPECT_EQ(ct.CertificateRequirements[0].text.view(), "Requisito 1");
    EXPECT_EQ(c.CertificateTexts.count, 2);
    EXPECT_EQ(c.CertificateTexts[2].view().substr(0, 6), "12 430");

    // Professions: the statements, the statement numbers and the study indexes.
    const ProfessionsTables& p = t.professions;
    EXPECT_EQ(p.ShortPhraseCount, 2);
    EXPECT_EQ(p.ShortPhraseCodes[2][1].view(), "    ");
    EXPECT_EQ(p.LongPhraseCount, 1);
    EXPECT_EQ(p.LongPhraseCodes[1][1].view(), "B002");
    EXPECT_EQ(p.LongPhraseCodes[1][2].view(), "    ");
    EXPECT_EQ(p.ActivityCount, 2);
    EXPECT_EQ(TrimRight(p.ProfActivityNames[2].view()), "Comercio y marketing");
    EXPECT_EQ(c.ProfessionCount, 2);
    EXPECT_EQ(p.ProfessionPhrases[1], (std::array<int, 2>{1, 2}));
    EXPECT_EQ(p.ProfessionPhrases[2], (std::array<int, 2>{2, 0})) << "a field that is not a number reads as 0";
    EXPECT_EQ(p.DegreesByProfession[1], (std::vector<int>{1, 2}));
    EXPECT_EQ(p.DegreesByProfession[2], (std::vector<int>{3}));
    EXPECT_EQ(p.FpGsByProfession[1], (std::vector<int>{2}));
    EXPECT_EQ(p.FpGmByProfession[1], (std::vector<int>{3}));
}

// A broken edition and how its start must go.
struct FailureCase {
    const char* name;
    std::function<void(Edition&, Session&)> breakIt;
    std::optional<ScreenId> shownBy; // whose creation shows the messages; none: before the splash
    std::vector<std::string> messages;
    ScreenId lastCreated;
    bool completed;
};

std::string Missing(const std::string& name)
{
    return MissingFileMessage(name);
}

std::string NotFound(const std::string& name)
{
    return InputOutputError(name, "no se encuentra el fichero").message;
}

void RemoveFile(Edition& e, const std::string& name)
{
    e.remove(name);
}

std::vector<FailureCase> FailureCases()
{
    auto removing = [](std::vector<std::string> names) {
        return [names](Edition& e, Session&) {
            for (const auto& n : names) {
                RemoveFile(e, n);
            }
        };
    };
    // A picture cut short (its last byte gone), or a file that is no picture.
    auto cutting = [](std::string name) {
        return [name](Edition& e, Session&) {
            const std::string whole = e.bytes(name);
            e.set(name, false, whole.substr(0, whole.size() - 1));
        };
    };
    auto spoiling = [](std::string name) {
        return [name](Edition& e, Session&) { e.set(name, false, "no es un dibujo\r\n"); };
    };
    const std::string sharedData = SharedDataMissingMessage;
    return {
        {"ChicaMissing", removing({"chica.bmp"}), std::nullopt, {sharedData}, ScreenId::Statistics, false},
        {"HitTablesMissing", removing({"puntos3"}), std::nullopt, {sharedData}, ScreenId::Statistics, false},
        {"HitTablesShort",
         [](Edition& e, Session&) { e.set("puntos3", false, Zeros(100)); },
         std::nullopt,
         {sharedData},
         ScreenId::Statistics,
         false},
        {"ChicaCutShort", cutting("chica.bmp"), std::nullopt, {sharedData}, ScreenId::Statistics, false},
        {"ChicaNotAPicture", spoiling("chica.bmp"), std::nullopt, {sharedData}, ScreenId::Statistics, false},
        {"MapMissing", removing({"mapa"}), ScreenId::MainMenu, {"Faltan ficheros"}, ScreenId::Statistics, false},
        // A picture that cannot be shown is a missing one: the same message, the same stop.
        {"MapCutShort", cutting("mapac"), ScreenId::MainMenu, {"Faltan ficheros"}, ScreenId::Statistics, false},
        {"MapNotAPicture", spoiling("mapam"), ScreenId::MainMenu, {"Faltan ficheros"}, ScreenId::Statistics, false},
        {"TileCutShort", cutting("marcoar"), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"MenuTileNotAPicture", spoiling("parteb"), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"FigureCutShort", cutting("fuente.gif"), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"HelicopterNotAPicture", spoiling("heli.bmp"), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"TwoMapsMissing",
         removing({"mapac", "mapam"}),
         ScreenId::MainMenu,
         {"Faltan ficheros", "Faltan ficheros"},
         ScreenId::Statistics,
         false},
        {"SignMissing", removing({"rotuloa.bmp"}), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"TileMissing", removing({"marcoizb"}), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"HelicopterMissing", removing({"heli.bmp"}), ScreenId::MainMenu, {}, ScreenId::Statistics, false},
        {"EditionC",
         [](Edition&, Session& s) { s.EditionLetter = 'C'; },
         ScreenId::MainMenu,
         {},
         ScreenId::Statistics,
         false},
        {"TextsMissing", removing({"textos"}), ScreenId::MainMenu, {Missing("textos")}, ScreenId::Statistics, false},
        {"TextsTooLong",
         [](Edition& e, Session&) { e.set("textos", true, NumberedLines(1101, "texto ")); },
         ScreenId::MainMenu,
         {TooManyLinesError("textos", 1100).message},
         ScreenId::StarMap,
         true},
        {"CentreListMissing",
         removing({"LU3"}),
         ScreenId::HigherStudies,
         {Missing("LU3")},
         ScreenId::HigherStudies,
         false},
        {"BadDistrictKey",
         [](Edition& e, Session&) {
             e.set("comarcas", false, CrLf({"d101Comarca 1", "d2xxComarca 2"}));
         },
         ScreenId::HigherStudies,
         {"mal 2"},
         ScreenId::StarMap,
         true},
        {"EsoSubjectsMissing", removing({"MATERIAS"}), ScreenId::Eso, {Missing("MATERIAS")}, ScreenId::Eso, false},
        {"GmGroupNotANumber",
         [](Edition& e, Session&) {
             std::vector<std::string> lines = FamilyLines();
             lines[31] = "01  03Grupo roto";
             e.set("familias", true, CrLf(lines));
         },
         ScreenId::FpGm,
         {ConversionError("familias", 32, "  ").message},
         ScreenId::StarMap,
         true},
        {"ProgrammesMissing",
         removing({"fpip"}),
         ScreenId::InitialProgrammes,
         {Missing("fpip")},
         ScreenId::InitialProgrammes,
         false},
        {"ProgrammeCentresMissing",
         removing({"datlugip"}),
         ScreenId::InitialProgrammes,
         {NotFound("datlugip")},
         ScreenId::StarMap,
         true},
        {"CertificateTextsMissing",
         removing({"certificaH"}),
         ScreenId::Certificates,
         {Missing("certificaH")},
         ScreenId::Certificates,
         false},
        {"ShortStatementsMissing",
         removing({"FRACORTAS"}),
         ScreenId::Professions,
         {NotFound("FRACORTAS")},
         ScreenId::StarMap,
         true},
        {"LanguageFileMissing",
         [](Edition& e, Session& s) {
             s.LanguageFolder = "galego\\";
             e.remove("MATERIAS");
         },
         ScreenId::Eso,
         {Missing("galego\\MATERIAS")},
         ScreenId::Eso,
         false},
        {"LanguageEditionComplete",
         [](Edition&, Session& s) { s.LanguageFolder = "catVal\\"; },
         std::nullopt,
         {},
         ScreenId::StarMap,
         true},
    };
}

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailure, ShowsItsMessagesAndEndsAtTheNextCheck)
{
    const FailureCase& c = GetParam();
    Edition edition = CompleteEdition();
    Session session;
    c.breakIt(edition, session);
    const auto run = Start(edition, session);
    EXPECT_EQ(run->completed, c.completed);
    EXPECT_EQ(run->session.StartupFailed, !c.completed);
    EXPECT_EQ(run->events, ExpectedEvents(c.shownBy, c.messages, c.lastCreated));
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupFailure, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A screen whose widgets cannot be built marks the start as failed from its
// create hook; the start ends at the next check of the order.
struct HookFailureCase {
    ScreenId failing;
    ScreenId lastCreated;
};

void PrintTo(const HookFailureCase& c, std::ostream* out)
{
    *out << ScreenClassName(c.failing);
}

class StartupHookFailure : public ::testing::TestWithParam<HookFailureCase> {};

TEST_P(StartupHookFailure, EndsAtTheNextCheck)
{
    const HookFailureCase& c = GetParam();
    const auto run = Start(CompleteEdition(), {}, [&c](ScreenId screen, Session& session) {
        if (screen == c.failing) {
            session.StartupFailed = true;
        }
    });
    EXPECT_FALSE(run->completed);
    EXPECT_EQ(run->events, ExpectedEvents(std::nullopt, {}, c.lastCreated));
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupHookFailure,
                         ::testing::Values(HookFailureCase{ScreenId::MainMenu, ScreenId::Statistics},
                                           HookFailureCase{ScreenId::Admissions, ScreenId::Statistics},
                                           HookFailureCase{ScreenId::Statistics, ScreenId::Statistics},
                                           HookFailureCase{ScreenId::HigherStudies, ScreenId::HigherStudies},
                                           HookFailureCase{ScreenId::Eso, ScreenId::Eso},
                                           HookFailureCase{ScreenId::Assistant, ScreenId::InitialProgrammes},
                                           HookFailureCase{ScreenId::FpGm, ScreenId::InitialProgrammes},
                                           HookFailureCase{ScreenId::ConfirmDialog, ScreenId::InitialProgrammes},
                                           HookFailureCase{ScreenId::InitialProgrammes, ScreenId::InitialProgrammes},
                                           HookFailureCase{ScreenId::Certificates, ScreenId::Certificates},
                                           HookFailureCase{ScreenId::Professions, ScreenId::Professions},
                                           HookFailureCase{ScreenId::Catalogue, ScreenId::StarMap},
                                           HookFailureCase{ScreenId::StarMap, ScreenId::StarMap}),
                         [](const ::testing::TestParamInfo<HookFailureCase>& info) {
                             return std::string(ScreenClassName(info.param.failing));
                         });

TEST(Startup, TheLanguageFolderOverridesTheInterfaceTexts)
{
    Edition edition = CompleteEdition();
    Session session;
    session.LanguageFolder = "galego\\";
    auto files = edition.install(session.LanguageFolder);
    files->set("textos", TextosFile("Orientaci\xF3n en castellano"));
    files->set("galego\\textos", TextosFile("Orientaci\xF3n acad\xE9mica en galego"));
    auto catalogue = MakeCatalogue();
    auto tables = MakeStartupTables();
    ASSERT_TRUE(RunStartup(*files, session, *catalogue, *tables, {}));
    EXPECT_EQ(catalogue->Texts.catalogue[0].view(), "galego\\textos");
    EXPECT_EQ(catalogue->Texts.Named(1), "Orientaci\xF3n acad\xE9mica en galego");
}

// What the main menu's step reads and where it stops.
struct MainMenuCase {
    const char* name;
    std::function<void(Edition&, Session&)> change;
    std::vector<std::string> filesMissing;
    bool textsRead;  // "textos" was read
    bool namedTexts; // the named texts were copied
    bool failed;
};

void PrintTo(const MainMenuCase& c, std::ostream* out)
{
    *out << c.name;
}

class MainMenuStep : public ::testing::TestWithParam<MainMenuCase> {};

TEST_P(MainMenuStep, ReadsAndStopsWhereTheMenuDoes)
{
    const MainMenuCase& c = GetParam();
    Edition edition = CompleteEdition();
    Session session;
    c.change(edition, session);
    const auto files = edition.install(session.LanguageFolder);
    auto catalogue = MakeCatalogue();
    MainMenuTables menu;
    ReadLog log;
    const LoadReport report = LoadMainMenu(*files, session, *catalogue, menu, log);
    EXPECT_EQ(report.filesMissing, c.filesMissing);
    const auto& read = report.filesRead;
    EXPECT_EQ(std::find(read.begin(), read.end(), "textos") != read.end(), c.textsRead);
    EXPECT_EQ(!catalogue->Texts.Named(1).empty(), c.namedTexts);
    EXPECT_EQ(log.startupFailed, c.failed);
    EXPECT_EQ(report.stoppedByMissingFile, c.failed);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, MainMenuStep,
    ::testing::Values(
        MainMenuCase{"Complete", [](Edition&, Session&) {}, {}, true, true, false},
        MainMenuCase{
            "SharedDataFailed", [](Edition&, Session& s) { s.SharedDataFailed = true; }, {}, false, false, true},
        MainMenuCase{"MapMissing", [](Edition& e, Session&) { e.remove("mapam"); }, {"mapam"}, false, false, true},
        MainMenuCase{
            "FigureMissing", [](Edition& e, Session&) { e.remove("fuente.gif"); }, {"fuente.gif"}, false, false, true},
        // "heli.bmp" is looked at after the first stop: the texts are still
        // read, and the second stop comes before they are copied.
        MainMenuCase{
            "HelicopterMissing", [](Edition& e, Session&) { e.remove("heli.bmp"); }, {"heli.bmp"}, true, false, true},
        MainMenuCase{"TextsMissing", [](Edition& e, Session&) { e.remove("textos"); }, {"textos"}, false, false, true},
        // Over the catalogue's 1100 lines: the range error is the caller's to
        // show, the first 1100 lines make the named texts.
        MainMenuCase{"TextsTooLong",
                     [](Edition& e, Session&) { e.set("textos", true, NumberedLines(1101, "texto ")); },
                     {},
                     false,
                     true,
                     false},
        MainMenuCase{
            "TextsUnreadable", [](Edition& e, Session&) { e.makeUnreadable("textos"); }, {}, false, false, true},
        MainMenuCase{"EditionC", [](Edition&, Session& s) { s.EditionLetter = 'C'; }, {}, false, false, true}),
    [](const ::testing::TestParamInfo<MainMenuCase>& info) { return std::string(info.param.name); });

TEST(Startup, OnlyEditionBHasTheLookAndItsColours)
{
    for (const char letter : {'B', 'C', 'A'}) {
        Edition edition = CompleteEdition();
        const auto files = edition.install("");
        Session session;
        session.EditionLetter = letter;
        auto catalogue = MakeCatalogue();
        MainMenuTables menu;
        ReadLog log;
        (void)LoadMainMenu(*files, session, *catalogue, menu, log);
        const bool b = letter == 'B';
        EXPECT_EQ(menu.look.menuTile, b ? "parteb" : "") << letter;
        EXPECT_EQ(menu.look.spriteSet, "segdxg1.DXG") << letter;
        EXPECT_EQ(catalogue->Colours.TitlePanelTextColour, b ? (Rgb{128, 0, 0}) : (Rgb{0, 0, 0})) << letter;
    }
}

// The screens' own splitting of their catalogue files.
struct SplitCase {
    const char* name;
    int fileLines; // lines in the file, groups included
    int remaining; // lines after the nine groups
    std::vector<int> headings;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgrammeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ProgrammeSplit, MovesTheGroupsOutAndRenumbers)
{
    const SplitCase& c = GetParam();
    auto list = std::make_unique<TextList>();
    for (int i = 1; i <= c.fileLines; ++i) {
        const bool heading = i > 9 && (i - 9) % 3 == 1;
        (*list)[static_cast<std::size_t>(i)] = Padded(std::string(heading ? "A-" : "AP") + std::to_string(i), 60);
    }
    list->count = c.fileLines;
    auto tables = std::make_unique<InitialProgrammeTables>();
    SplitProgrammeGroups(*list, *tables);
    EXPECT_EQ(list->count, c.remaining);
    EXPECT_EQ(tables->PcpiHeadings, c.headings);
    if (c.remaining > 0) {
        EXPECT_EQ((*list)[1].view().substr(0, 4), "A-10");
    }
    if (c.fileLines >= 1) {
        EXPECT_EQ(tables->PcpiGroups[0].code.view(), "AP1 ");
    }
}

INSTANTIATE_TEST_SUITE_P(Startup, ProgrammeSplit,
                         ::testing::Values(SplitCase{"OnlyGroups", 9, 0, {}}, SplitCase{"FewerThanNine", 4, 0, {}},
                                           SplitCase{"Programmes", 16, 7, {1, 4, 7}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The professions screen's own reader and its limits.
struct ProfessionsCase {
    const char* name;
    std::function<void(Edition&)> change;
    std::optional<ReadErrorKind> error;
    std::string errorFile;
};

void PrintTo(const ProfessionsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProfessionsStep : public ::testing::TestWithParam<ProfessionsCase> {};

TEST_P(ProfessionsStep, EndsWithTheErrorOfItsData)
{
    const ProfessionsCase& c = GetParam();
    Edition edition = CompleteEdition();
    c.change(edition);
    const auto files = edition.install("");
    auto catalogue = MakeCatalogue();
    auto tables = MakeStartupTables();
    Session session;
    ReadLog log;
    for (const ScreenId screen : {ScreenId::HigherStudies, ScreenId::Eso}) {
        ASSERT_FALSE(LoadScreenData(screen, *files, session, *catalogue, *tables, log).ended());
    }
    const LoadReport report = LoadProfessionsTables(*files, "", *catalogue, tables->professions);
    ASSERT_EQ(report.error.has_value(), c.error.has_value()) << (report.error ? report.error->message : "");
    if (c.error) {
        EXPECT_EQ(report.error->kind, *c.error);
        EXPECT_EQ(report.error->file, c.errorFile);
    }
    EXPECT_TRUE(log.notices.empty()) << "this screen's files are never reported as missing";
}

std::vector<std::int32_t> DegreesLeadingTo(std::int32_t profession, int degrees)
{
    std::vector<std::int32_t> values(300 * 14, 0);
    for (int d = 0; d < degrees; ++d) {
        values[static_cast<std::size_t>(d * 14 + 4)] = profession;
    }
    return values;
}

std::string ManyLines(int n)
{
    return NumberedLines(n, "A001 Sector ");
}

INSTANTIATE_TEST_SUITE_P(
    Startup, ProfessionsStep,
    ::testing::Values(ProfessionsCase{"Complete", [](Edition&) {}, std::nullopt, ""},
                      ProfessionsCase{"LongStatementsMissing", [](Edition& e) { e.remove("FRALARGAS"); },
                                      ReadErrorKind::InputOutput, "FRALARGAS"},
                      ProfessionsCase{"ThirtyOneSectors", [](Edition& e) { e.set("ACTIVIDA", true, ManyLines(31)); },
                                      ReadErrorKind::Range, "ACTIVIDA"},
                      ProfessionsCase{"ThirtySectors", [](Edition& e) { e.set("ACTIVIDA", true, ManyLines(30)); },
                                      std::nullopt, ""},
                      ProfessionsCase{"FiftyDegreesForOneProfession",
                                      [](Edition& e) {
                                          e.set("carreran", true, NumberedLines(60, "Grado "));
                                          e.set("datgrados", false, IntBytes(DegreesLeadingTo(7, 50)));
                                      },
                                      std::nullopt, ""},
                      ProfessionsCase{"FiftyOneDegreesForOneProfession",
                                      [](Edition& e) {
                                          e.set("carreran", true, NumberedLines(60, "Grado "));
                                          e.set("datgrados", false, IntBytes(DegreesLeadingTo(7, 51)));
                                      },
                                      ReadErrorKind::Range, "datgrados"},
                      ProfessionsCase{"DegreesPastTheCatalogueAreNotIndexed",
                                      [](Edition& e) { e.set("datgrados", false, IntBytes(DegreesLeadingTo(7, 51))); },
                                      std::nullopt, ""}),
    [](const ::testing::TestParamInfo<ProfessionsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace senvara
