#include "gui/common/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMovie>

#include "core/data/Files.h"
#include "core/data/PictureFiles.h"

namespace senvara {

PictureList::PictureList(const QImage& strip, QSize frameSize) : m_frameSize(frameSize)
{
    if (strip.isNull() || frameSize.isEmpty() || strip.height() < frameSize.height()) {
        m_frameSize = QSize();
        return;
    }
    const int frames = strip.width() / frameSize.width();
    for (int i = 0; i < frames; ++i) {
        const QImage opaque = strip.copy(i * frameSize.width(), 0, frameSize.width(), frameSize.height());
        m_opaque.push_back(opaque);
        m_frames.push_back(QPixmap::fromImage(Pictures::WithTransparency(opaque)));
    }
}

QPixmap PictureList::frame(int i) const
{
    return i >= 0 && i < count() ? m_frames[static_cast<std::size_t>(i)] : QPixmap();
}

QImage PictureList::opaqueFrame(int i) const
{
    return i >= 0 && i < count() ? m_opaque[static_cast<std::size_t>(i)] : QImage();
}

Pictures::Pictures(QDir programFolder) : m_folder(std::move(programFolder)) {}

QString ProgramFilePath(const QDir& programFolder, const QString& name)
{
    const DataFolder folder(QFile::encodeName(programFolder.absolutePath()).toStdString());
    const auto resolved = folder.resolve(QFile::encodeName(name).toStdString());
    return resolved ? QFile::decodeName(QByteArray::fromStdString(resolved->string())) : QString();
}

QString Pictures::path(const QString& name) const
{
    return ProgramFilePath(m_folder, name);
}

QByteArray Pictures::wholePicture(const QString& name) const
{
    const QString file = path(name);
    if (file.isEmpty()) {
        m_lastProblem = QStringLiteral("%1: no such file in the program folder").arg(name);
        return {};
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        m_lastProblem = QStringLiteral("%1: %2").arg(name, in.errorString());
        return {};
    }
    QByteArray bytes = in.readAll();
    // Qt's readers show what they can of a file cut short; the program shows
    // a picture whole or not at all.
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!IsWholePicture(view, PictureFormatOf(QFile::encodeName(name).toStdString()))) {
        m_lastProblem = QStringLiteral("%1: not a whole picture (cut short or damaged)").arg(name);
        return {};
    }
    return bytes;
}

QImage Pictures::image(const QString& name) const
{
    QByteArray bytes = wholePicture(name);
    if (bytes.isEmpty()) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureFormatOf(QFile::encodeName(name).toStdString()) == PictureFormat::Gif
                                     ? QByteArray("gif")
                                     : QByteArray("bmp"));
    QImage picture = reader.read();
    if (picture.isNull()) {
        m_lastProblem = QStringLiteral("%1: %2").arg(name, reader.errorString());
    }
    return picture;
}

QPixmap Pictures::bitmap(const QString& name) const
{
    const QImage picture = image(name);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QPixmap Pictures::transparentBitmap(const QString& name) const
{
    const QImage picture = image(name);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(WithTransparency(picture));
}

std::optional<PictureList> Pictures::list(const PictureListFile& file) const
{
    const QString name = QString::fromLatin1(file.file);
    const QImage strip = image(name);
    if (strip.isNull()) {
        return std::nullopt;
    }
    if (strip.width() != file.frameWidth * file.frames || strip.height() != file.frameHeight) {
        m_lastProblem = QStringLiteral("%1: %2 x %3 pixels, not %4 frames of %5 x %6")
                            .arg(name)
                            .arg(strip.width())
                            .arg(strip.height())
                            .arg(file.frames)
                            .arg(file.frameWidth)
                            .arg(file.frameHeight);
        return std::nullopt;
    }
    return PictureList(strip, QSize(file.frameWidth, file.frameHeight));
}

std::unique_ptr<QMovie> Pictures::movie(const QString& name, QObject* parent) const
{
    if (wholePicture(name).isEmpty()) {
        return nullptr;
    }
    const QString file = path(name);
    auto animation = std::make_unique<QMovie>(file, QByteArray("gif"), parent);
    if (!animation->isValid() || animation->frameCount() == 0) {
        m_lastProblem = QStringLiteral("%1: %2").arg(name, animation->lastErrorString());
        return nullptr;
    }
    return animation;
}

FrameTiles Pictures::frameTiles() const
{
    return {bitmap(QStringLiteral("marcoar")), bitmap(QStringLiteral("marcoizb")), bitmap(QStringLiteral("marcodeb"))};
}

QImage Pictures::WithTransparency(const QImage& picture)
{
    if (picture.isNull()) {
        return {};
    }
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace senvara
