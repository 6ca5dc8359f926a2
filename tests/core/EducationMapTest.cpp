// The ESO screen's help messages, the education-system map's information
// lists and labels, its curtains and its blinking note.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/data/Catalogue.h"
#include "core/eso/EducationMap.h"
#include "core/text/Cp1252.h"

using namespace senvara;

namespace {

std::string W(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).value_or("?");
}

// A catalogue with a few interface texts (each line's text is "t<line>"
// unless given), a few information lines and two Grado Superior families.
std::unique_ptr<Catalogue> MapCatalogue()
{
    auto c = MakeCatalogue();
    for (int line = 1; line <= 700; ++line) {
        c->Texts.catalogue[static_cast<std::size_t>(line)] = "t" + std::to_string(line);
    }
    c->Texts.catalogue[501] = "  Lo que harás:   ";
    c->Texts.catalogue[501] = W(c->Texts.catalogue[501].view());
    c->Texts.catalogue.count = 700;
    c->Texts.CopyNamedTexts();
    const std::vector<std::string> info{"31Primera línea del 31", "17Requisitos", "31Segunda del 31",
                                        " 9Una clave de una cifra", "16Bachillerato desde ESO"};
    for (std::size_t i = 0; i < info.size(); ++i) {
        c->InfoTexts[i + 1] = W(info[i]);
    }
    c->InfoTexts.count = static_cast<int>(info.size());
    c->FpGsFamilies[1] = "Actividades Agrarias";
    c->FpGsFamilies[2] = "|  Artes Gráficas  ";
    c->FpGsFamilies[2] = W(c->FpGsFamilies[2].view());
    c->FpGsFamilies.count = 2;
    return c;
}

} // namespace

TEST(EsoHelp, MessagesFillEightLinesOrNone)
{
    const auto c = MapCatalogue();
    struct Case {
        int n;
        std::optional<std::array<std::string, 8>> lines;
    };
    const Case cases[] = {
        {0, std::array<std::string, 8>{}},
        {18, std::array<std::string, 8>{}},
        {1, std::array<std::string, 8>{"", "t185", "t186", "t187", "", "", "", ""}},
        {9, std::array<std::string, 8>{"t192", "t193", "t194", "t195", "t196", "", "t197", "t198"}},
        {20, std::array<std::string, 8>{"t22", "t23", "t24", "t25", "t26", "t27", "t28", ""}},
        {32, std::array<std::string, 8>{"t213", "t214", "t215", "t216", "t217", "t218", "t219", "t220"}},
        // Numbers without a message leave the panel as it was.
        {30, std::nullopt},
        {2, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(EsoHelpMessage(*c, k.n), k.lines) << "message " << k.n;
    }
}

TEST(EsoHelp, OwnTextsFitTheirLines)
{
    const auto c = MapCatalogue();
    for (const int n : {10, 11}) {
        const auto lines = EsoHelpMessage(*c, n);
        ASSERT_TRUE(lines.has_value());
        for (const std::string& line : *lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(EsoHelpLineWidth)) << Cp1252ToUtf8(line);
        }
    }
    EXPECT_EQ(Cp1252ToUtf8((*EsoHelpMessage(*c, 11))[1]), "- El Humanístico");
}

TEST(EducationMap, InformationPicturesListTheirKeysInFileOrder)
{
    const auto c = MapCatalogue();
    EXPECT_EQ(InfoLinesWithKey(*c, 31), (std::vector<std::string>{W("Primera línea del 31"), "Segunda del 31"}));
    EXPECT_EQ(InfoLinesWithKey(*c, 9), (std::vector<std::string>{"Una clave de una cifra"}));
    EXPECT_EQ(EducationMapInformation(*c, "Image15"), InfoLinesWithKey(*c, 31));
    EXPECT_EQ(EducationMapInformation(*c, "Image19"), (std::vector<std::string>{"Requisitos"}));
    EXPECT_EQ(EducationMapInformation(*c, "Image23"), (std::vector<std::string>{"     t74", "Bachillerato desde ESO"}));
    // The families without their "|" and blanks, under two headings.
    EXPECT_EQ(EducationMapInformation(*c, "Image21"),
              (std::vector<std::string>{W("    Lo que harás: ..."), "    t575", "Actividades Agrarias",
                                        W("Artes Gráficas")}));
    EXPECT_TRUE(EducationMapInformation(*c, "Image1").empty());
    // Every information picture lists something with the shipped kind of data.
    for (const std::string_view picture : EducationMapInformationPictures()) {
        if (picture == "Image23" || picture == "Image32" || picture == "Image21" || picture == "Image25") {
            EXPECT_FALSE(EducationMapInformation(*c, picture).empty()) << picture;
        }
    }
}

TEST(EducationMap, LabelsJoinTheirTexts)
{
    const auto c = MapCatalogue();
    std::map<std::string, std::string> labels;
    for (const MapLabel& l : EducationMapLabels(*c)) {
        labels[l.name] = l.text;
    }
    EXPECT_EQ(Cp1252ToUtf8(labels["LabelG3"]), "2º t2");
    EXPECT_EQ(labels["LabelEx16"], "t111 t140");
    EXPECT_EQ(labels["LabelEx10"], "t172 1 t175");
    EXPECT_EQ(labels["LabelNota"], "t672 t125");
    EXPECT_EQ(labels["LabelEx6r"], labels["LabelEx1"]);
    EXPECT_EQ(labels.size(), 27u);
}

namespace {

Curtains MakeCurtains()
{
    return Curtains({{"PanelT0", {0, 0, 21, 10}},
                     {"PanelT1i", {0, 0, 8, 3}},
                     {"PanelT3i", {0, 0, 10, 2}},
                     {"PanelT3D", {0, 0, 10, 4}}});
}

int ticksUntilStopped(Curtains& curtains)
{
    int ticks = 0;
    while (curtains.tick()) {
        ++ticks;
        if (ticks > 1000) {
            break;
        }
    }
    return ticks;
}

} // namespace

TEST(Curtains, DownwardArrowsShrinkAPixelATick)
{
    Curtains curtains = MakeCurtains();
    ASSERT_TRUE(curtains.clickArrow("Image7"));
    EXPECT_EQ(curtains.running(), Curtains::Direction::Down);
    EXPECT_EQ(ticksUntilStopped(curtains), 2);
    EXPECT_EQ(curtains.box("PanelT3i")->height, 0);
    EXPECT_EQ(curtains.box("PanelT3D")->height, 4);
    EXPECT_EQ(curtains.running(), Curtains::Direction::None);
}

TEST(Curtains, Image8OpensBothAndStopsAtOnceWhenTheyAreOpen)
{
    Curtains curtains = MakeCurtains();
    ASSERT_TRUE(curtains.clickArrow("Image8"));
    EXPECT_EQ(ticksUntilStopped(curtains), 4); // the taller one decides
    EXPECT_EQ(curtains.box("PanelT3i")->height, 0);
    EXPECT_EQ(curtains.box("PanelT3D")->height, 0);
    ASSERT_TRUE(curtains.clickArrow("Image8"));
    EXPECT_FALSE(curtains.tick());
}

TEST(Curtains, RightwardArrowsMoveAndNarrowByTheirStep)
{
    Curtains curtains = MakeCurtains();
    ASSERT_TRUE(curtains.clickArrow("Image29"));
    EXPECT_TRUE(curtains.tick());
    EXPECT_EQ(*curtains.box("PanelT0"), (CurtainBox{7, 0, 14, 10}));
    EXPECT_EQ(ticksUntilStopped(curtains), 2);
    EXPECT_EQ(curtains.box("PanelT0")->width, 0);
    ASSERT_TRUE(curtains.clickArrow("Image28"));
    EXPECT_EQ(ticksUntilStopped(curtains), 2); // 8 pixels, 4 a tick
    EXPECT_EQ(curtains.box("PanelT1i")->x, 8);
    curtains.reset();
    EXPECT_EQ(*curtains.box("PanelT0"), (CurtainBox{0, 0, 21, 10}));
}

TEST(Curtains, OnlyArrowsOpenCurtains)
{
    Curtains curtains = MakeCurtains();
    EXPECT_FALSE(curtains.clickArrow("Image15"));
    EXPECT_FALSE(curtains.tick());
    // An arrow whose curtain is not on the map opens nothing and stops.
    ASSERT_TRUE(curtains.clickArrow("Image11"));
    EXPECT_FALSE(curtains.tick());
}

TEST(NoteBlink, BlinksSeventeenTicksThenStays)
{
    NoteBlink note;
    EXPECT_FALSE(note.tick());
    note.start();
    std::string seen;
    while (note.blinking()) {
        note.tick();
        seen += note.textShown() ? '1' : '0';
    }
    EXPECT_EQ(seen, "10101010101010101");
    EXPECT_TRUE(note.textShown());
}
