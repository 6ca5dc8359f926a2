#pragma once

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QMovie;
class QObject;

namespace senvara {

// A picture list: equal frames, each drawn with transparency (the colour of
// its bottom-left pixel shows what lies beneath, as picture lists always did).
class PictureList {
public:
    PictureList() = default;
    // Cuts a horizontal strip into frames of frameSize, left to right.
    PictureList(const QImage& strip, QSize frameSize);

    [[nodiscard]] int count() const { return static_cast<int>(m_frames.size()); }
    [[nodiscard]] bool isEmpty() const { return m_frames.empty(); }
    [[nodiscard]] QSize frameSize() const { return m_frameSize; }
    // Frame i with its transparent colour cleared; a null pixmap outside the list.
    [[nodiscard]] QPixmap frame(int i) const;
    // Frame i as stored, without transparency; a null image outside the list.
    [[nodiscard]] QImage opaqueFrame(int i) const;

private:
    QSize m_frameSize;
    std::vector<QImage> m_opaque;
    std::vector<QPixmap> m_frames;
};

// A picture list file of the edition: a strip of `frames` frames side by side.
struct PictureListFile {
    const char* file;
    int frameWidth;
    int frameHeight;
    int frames;
};

// ImageList1: the help character (walking, turning, waving).
inline constexpr PictureListFile CharacterFrames{"lista-personaje.bmp", 56, 168, 8};
// ImageListPuerta: a door opening.
inline constexpr PictureListFile DoorFrames{"lista-puerta.bmp", 56, 168, 5};
// ImageListIconos: the icons of the owner-drawn lists and grids.
inline constexpr PictureListFile IconPictures{"lista-iconos.bmp", 30, 30, 44};
// ImageListRamas of the higher-studies screen.
inline constexpr PictureListFile BranchPictures{"lista-ramas.bmp", 40, 40, 6};
// The higher-studies screen's own ImageList1 (tree and degree list).
inline constexpr PictureListFile TreePictures{"lista-arbol.bmp", 16, 16, 4};

// The three border tiles of every section screen.
struct FrameTiles {
    QPixmap top;   // "marcoar", 1024 x 60
    QPixmap left;  // "marcoizb"
    QPixmap right; // "marcodeb"
    [[nodiscard]] bool complete() const { return !top.isNull() && !left.isNull() && !right.isNull(); }
};

// The path of a file of the program folder, matched without regard to letter
// case as the data files always were; an empty text when there is none.
QString ProgramFilePath(const QDir& programFolder, const QString& name);

// The pictures of the edition in the program folder. File names are matched
// without regard to letter case; a name without extension is a BMP ("mapa",
// "marcoar"). Nothing here throws or shows a message: a missing file, one cut
// short or one that is no picture of its format gives a null result and
// lastProblem() says why.
class Pictures {
public:
    explicit Pictures(QDir programFolder);

    [[nodiscard]] QImage image(const QString& name) const;
    [[nodiscard]] QPixmap bitmap(const QString& name) const;
    // The picture with its bottom-left colour made transparent.
    [[nodiscard]] QPixmap transparentBitmap(const QString& name) const;
    // A picture list; null when the file is missing, undecodable or not
    // exactly `frames` frames of the given size.
    [[nodiscard]] std::optional<PictureList> list(const PictureListFile& file) const;
    // An animated GIF ("fuente.gif"), not started; null when missing or invalid.
    [[nodiscard]] std::unique_ptr<QMovie> movie(const QString& name, QObject* parent = nullptr) const;
    [[nodiscard]] FrameTiles frameTiles() const;

    // The path of a file of the program folder, or an empty text.
    [[nodiscard]] QString path(const QString& name) const;
    [[nodiscard]] QString lastProblem() const { return m_lastProblem; }
    [[nodiscard]] const QDir& folder() const { return m_folder; }

    // The picture with every pixel of its bottom-left colour transparent.
    static QImage WithTransparency(const QImage& picture);

private:
    // The bytes of a whole picture, or nothing (and the problem noted).
    QByteArray wholePicture(const QString& name) const;

    QDir m_folder;
    mutable QString m_lastProblem;
};

} // namespace senvara
