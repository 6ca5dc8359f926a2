// The program's pictures, drawn as SVG under data/assets/art and listed in
// its manifest "pictures.tsv": output name, width, height, format (bmp,
// bmp-strip or gif) and the SVG sources. The build renders each at its size
// on white and writes the format the program loads; a contact sheet with every
// picture and frame, labelled, can be written beside the edition for a look.
#include <optional>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include "Gif.h"
#include "MapRaster.h"
#include "Render.h"

namespace senvara::edition {

namespace {

constexpr const char* kManifest = "../assets/art/pictures.tsv";

struct PictureEntry {
    std::string output;
    int width = 0;
    int height = 0;
    std::string format;
    std::vector<std::string> sources; // relative to the art folder, "frame.svg@ms" for a GIF delay
    std::vector<int> delays;
};

std::string Bmp(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    maps::Picture picture(rgb.width(), rgb.height(), maps::Rgb{255, 255, 255});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            picture.set(x, y,
                        maps::Rgb{static_cast<std::uint8_t>(qRed(line[x])), static_cast<std::uint8_t>(qGreen(line[x])),
                                  static_cast<std::uint8_t>(qBlue(line[x]))});
        }
    }
    return picture.bmp();
}

std::optional<QImage> RenderSvg(const std::filesystem::path& file, int width, int height, const std::string& where,
                                Problems& problems)
{
    QSvgRenderer renderer(QString::fromStdString(file.string()));
    if (!renderer.isValid()) {
        problems.add(where, 0, "cannot read the drawing " + file.string());
        return std::nullopt;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

std::vector<PictureEntry> ReadManifest(const std::filesystem::path& sourceRoot, Problems& problems)
{
    std::vector<PictureEntry> entries;
    const auto file = ReadSourceFile(sourceRoot, kManifest, problems);
    if (!file) {
        return entries;
    }
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 5) {
            problems.add(file->name, line.number, "expected output<TAB>width<TAB>height<TAB>format<TAB>sources");
            continue;
        }
        PictureEntry e;
        e.output = f[0];
        e.width = ToNumber(problems, file->name, line.number, f[1], 1, 4096, "width").value_or(0);
        e.height = ToNumber(problems, file->name, line.number, f[2], 1, 4096, "height").value_or(0);
        e.format = f[3];
        for (const std::string& source : SplitList(f[4], ' ')) {
            const auto at = source.find('@');
            e.sources.push_back(source.substr(0, at));
            e.delays.push_back(at == std::string::npos ? 100
                                                       : ToNumber(problems, file->name, line.number,
                                                                  source.substr(at + 1), 10, 10000, "frame delay")
                                                             .value_or(100));
        }
        if (e.output.empty() || e.output.find_first_of("/\\") != std::string::npos) {
            problems.add(file->name, line.number, "the output is a plain file name");
            continue;
        }
        if (e.format != "bmp" && e.format != "bmp-strip" && e.format != "gif") {
            problems.add(file->name, line.number, "format must be bmp, bmp-strip or gif, not \"" + e.format + "\"");
            continue;
        }
        if (e.sources.empty() || (e.format == "bmp" && e.sources.size() != 1)) {
            problems.add(file->name, line.number, "a bmp has one drawing; a strip or a gif one or more frames");
            continue;
        }
        if (e.format == "bmp-strip" && e.width % static_cast<int>(e.sources.size()) != 0) {
            problems.add(file->name, line.number,
                         "a strip of " + std::to_string(e.sources.size()) + " frames needs a width that they share");
            continue;
        }
        if (e.width > 0 && e.height > 0) {
            entries.push_back(std::move(e));
        }
    }
    return entries;
}

struct Rendered {
    std::string output;
    std::vector<QImage> frames;
};

void WriteContactSheet(const std::vector<Rendered>& all, const std::filesystem::path& path, Problems& problems)
{
    // Rows of frames, each scaled to fit 120 pixels high at most, labelled.
    constexpr int kCell = 124;
    constexpr int kLabel = 16;
    constexpr int kWidth = 1400;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    struct Placed {
        QImage image;
        QString label;
        QPoint at;
    };
    std::vector<Placed> placed;
    for (const Rendered& r : all) {
        for (std::size_t k = 0; k < r.frames.size(); ++k) {
            QImage image = r.frames[k];
            if (image.height() > kCell - 4 || image.width() > kWidth - 8) {
                image = image.scaled(kWidth - 8, kCell - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            } else if (image.height() <= 40 && image.width() <= 60) {
                image = image.scaled(image.size() * 2);
            }
            const QString label =
                QString::fromStdString(r.output) + (r.frames.size() > 1 ? QStringLiteral(" #%1").arg(k) : QString());
            const int w = std::max(image.width(), QFontMetrics(font).horizontalAdvance(label)) + 12;
            if (x + w > kWidth) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            placed.push_back({image, label, QPoint(x, y)});
            x += w;
            rowHeight = std::max(rowHeight, image.height() + kLabel + 8);
        }
    }
    QImage sheet(kWidth, std::max(y + rowHeight, 1), QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter painter(&sheet);
    painter.setFont(font);
    for (const Placed& p : placed) {
        painter.drawImage(p.at + QPoint(4, 4), p.image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(p.at.x() + 4, p.at.y() + p.image.height() + 6, 400, kLabel),
                         Qt::AlignLeft | Qt::AlignTop, p.label);
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(path.string()), "PNG")) {
        problems.add(path.string(), 0, "cannot write the contact sheet");
    }
}

} // namespace

void RenderPictures(const std::filesystem::path& sourceRoot, Edition& edition, Problems& problems,
                    const std::filesystem::path& contactSheet)
{
    const auto entries = ReadManifest(sourceRoot, problems);
    const std::filesystem::path art = sourceRoot / "../assets/art";
    std::vector<Rendered> all;
    for (const PictureEntry& e : entries) {
        Rendered rendered{e.output, {}};
        const int frameWidth = e.format == "bmp-strip" ? e.width / static_cast<int>(e.sources.size()) : e.width;
        for (const std::string& source : e.sources) {
            if (auto image = RenderSvg(art / source, frameWidth, e.height, "art/" + e.output, problems)) {
                rendered.frames.push_back(*image);
            }
        }
        if (rendered.frames.size() != e.sources.size()) {
            continue;
        }
        if (e.format == "gif") {
            std::vector<GifFrame> frames;
            for (std::size_t k = 0; k < rendered.frames.size(); ++k) {
                frames.push_back({rendered.frames[k], e.delays[k]});
            }
            edition.files[e.output] = WriteAnimatedGif(frames);
        } else {
            QImage strip(e.width, e.height, QImage::Format_RGB32);
            strip.fill(Qt::white);
            QPainter painter(&strip);
            for (std::size_t k = 0; k < rendered.frames.size(); ++k) {
                painter.drawImage(static_cast<int>(k) * frameWidth, 0, rendered.frames[k]);
            }
            painter.end();
            edition.files[e.output] = Bmp(strip);
        }
        all.push_back(std::move(rendered));
    }
    if (!contactSheet.empty() && !all.empty()) {
        WriteContactSheet(all, contactSheet, problems);
    }
}

} // namespace senvara::edition
