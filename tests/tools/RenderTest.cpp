#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include "MapRaster.h"
#include "Render.h"
#include "SmallEdition.h"
#include "TestFiles.h"

namespace senvara::edition {
namespace {

using senvara::testing::TempFolder;

// Drawing needs a GUI application (offscreen); one for the whole run.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "RenderTest";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

// An SVG of the given size filled with one colour.
std::string Square(int width, int height, const char* colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + colour + "\"/></svg>";
}

struct Rendered {
    Problems problems;
    Edition edition;
};

Rendered Render(const std::string& manifest, const std::map<std::string, std::string>& drawings)
{
    EnsureApplication();
    TempFolder root;
    root.write("es/.keep", "");
    root.write("assets/art/pictures.tsv", manifest);
    for (const auto& [name, svg] : drawings) {
        root.write("assets/art/" + name, svg);
    }
    Rendered out;
    RenderPictures(root.path() / "es", out.edition, out.problems, root.path() / "sheet.png");
    return out;
}

TEST(RenderPictures, WritesEachPictureAtItsSizeAndFormat)
{
    const Rendered r = Render("# output\twidth\theight\tformat\tsources\n"
                              "chica.bmp\t40\t30\tbmp\tred.svg\n"
                              "lista-puerta.bmp\t60\t20\tbmp-strip\tred.svg blue.svg red.svg\n",
                              {{"red.svg", Square(10, 10, "#ff0000")}, {"blue.svg", Square(10, 10, "#0000ff")}});
    ASSERT_TRUE(r.problems.empty()) << Describe(r.problems);
    EXPECT_EQ(maps::BmpSize(r.edition.files.at("chica.bmp")), std::make_pair(40, 30));
    const auto strip = maps::ReadBmp(r.edition.files.at("lista-puerta.bmp"));
    ASSERT_TRUE(strip.has_value());
    EXPECT_EQ(strip->width(), 60);
    // Frame k starts at k x 20: red, blue, red.
    EXPECT_EQ(strip->at(10, 10), (maps::Rgb{255, 0, 0}));
    EXPECT_EQ(strip->at(30, 10), (maps::Rgb{0, 0, 255}));
    EXPECT_EQ(strip->at(50, 10), (maps::Rgb{255, 0, 0}));
}

TEST(RenderPictures, WritesAnimatedGifsThatADecoderReadsBack)
{
    // Small squares of colours in a fixed random order give the compressor
    // short strings, so its code table fills and restarts several times in
    // one frame.
    std::string stripes = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">";
    const char* colours[] = {"00aa00", "ffff00", "990000", "ffffff", "000000", "cc5500"};
    std::uint32_t seed = 12345;
    for (int y = 0; y < 200; y += 2) {
        for (int x = 0; x < 200; x += 2) {
            seed = seed * 1103515245u + 12345u;
            stripes += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                       "\" width=\"2\" height=\"2\" fill=\"#" + colours[(seed >> 16) % 6] + "\"/>";
        }
    }
    stripes += "<circle cx=\"100\" cy=\"100\" r=\"60\" fill=\"#335599\"/></svg>";
    const Rendered r = Render("fuente.gif\t200\t200\tgif\tstripes.svg@120 blue.svg@80\n",
                              {{"stripes.svg", stripes}, {"blue.svg", Square(200, 200, "#0000ff")}});
    ASSERT_TRUE(r.problems.empty()) << Describe(r.problems);
    const std::string& gif = r.edition.files.at("fuente.gif");
    QByteArray data(gif.data(), static_cast<qsizetype>(gif.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 2);
    const QImage first = reader.read();
    ASSERT_FALSE(first.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(first.size(), QSize(200, 200));
    EXPECT_EQ(reader.nextImageDelay(), 120);
    EXPECT_EQ(QColor(first.pixel(100, 100)), QColor(51, 85, 153)) << "the circle, a colour of the palette";
    seed = 12345;
    for (int y = 0; y < 200; y += 2) {
        for (int x = 0; x < 200; x += 2) {
            seed = seed * 1103515245u + 12345u;
            const bool underCircle = (x - 100) * (x - 100) + (y - 100) * (y - 100) <= 62 * 62;
            if (!underCircle) {
                ASSERT_EQ(QColor(first.pixel(x, y)), QColor(QStringLiteral("#") + colours[(seed >> 16) % 6]))
                    << "square at " << x << ", " << y;
            }
        }
    }
    const QImage second = reader.read();
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(QColor(second.pixel(7, 7)), QColor(0, 0, 255));
}

TEST(RenderPictures, ReportsBadManifestLinesAndDrawings)
{
    const Rendered r = Render("strip.bmp\t50\t20\tbmp-strip\ta.svg b.svg c.svg\n"
                              "../escape.bmp\t10\t10\tbmp\ta.svg\n"
                              "x.png\t10\t10\tpng\ta.svg\n"
                              "missing.bmp\t10\t10\tbmp\tnone.svg\n",
                              {{"a.svg", Square(10, 10, "#ff0000")}});
    const std::string all = Describe(r.problems);
    for (const char* expected :
         {"pictures.tsv:1: a strip of 3 frames needs a width that they share",
          "pictures.tsv:2: the output is a plain file name", "pictures.tsv:3: format must be bmp, bmp-strip or gif",
          "art/missing.bmp: cannot read the drawing"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    }
    EXPECT_TRUE(r.edition.files.empty());
}

} // namespace
} // namespace senvara::edition
