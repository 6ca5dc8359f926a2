// The edition's pictures: bitmaps without extension, the picture lists cut
// into frames with their bottom-left colour transparent, the animated GIF,
// and the null results a missing or broken file gives.
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/common/Pictures.h"

using namespace senvara;

Q_DECLARE_METATYPE(PictureListFile)

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lists_data()
    {
        QTest::addColumn<PictureListFile>("file");
        QTest::newRow("ImageList1") << CharacterFrames;
        QTest::newRow("ImageListPuerta") << DoorFrames;
        QTest::newRow("ImageListIconos") << IconPictures;
        QTest::newRow("ImageListRamas") << BranchPictures;
        QTest::newRow("tree pictures") << TreePictures;
    }

    void lists()
    {
        QFETCH(PictureListFile, file);
        const Pictures pictures(QDir(SENVARA_EDITION_DIR));
        const auto list = pictures.list(file);
        QVERIFY2(list, qPrintable(pictures.lastProblem()));
        QCOMPARE(list->count(), file.frames);
        QCOMPARE(list->frameSize(), QSize(file.frameWidth, file.frameHeight));
        const QImage strip = pictures.image(QString::fromLatin1(file.file));
        for (int i = 0; i < list->count(); ++i) {
            const QImage frame = list->frame(i).toImage();
            QCOMPARE(frame.size(), list->frameSize());
            // Frame i is the i-th piece of the strip.
            const QImage piece = strip.copy(i * file.frameWidth, 0, file.frameWidth, file.frameHeight);
            QCOMPARE(list->opaqueFrame(i).convertToFormat(QImage::Format_RGB32),
                     piece.convertToFormat(QImage::Format_RGB32));
            // Drawn with transparency: the bottom-left colour is see-through.
            QCOMPARE(qAlpha(frame.pixel(0, frame.height() - 1)), 0);
        }
        QVERIFY(list->frame(-1).isNull());
        QVERIFY(list->frame(file.frames).isNull());
    }

    void bitmaps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("community map") << QStringLiteral("mapa") << QSize(281, 196);
        QTest::newRow("top border") << QStringLiteral("marcoar") << QSize(1024, 60);
        QTest::newRow("menu tile") << QStringLiteral("parteb") << QSize(174, 305);
        QTest::newRow("help character") << QStringLiteral("chica.bmp") << QSize(70, 110);
        QTest::newRow("name in capitals") << QStringLiteral("MAPA") << QSize(281, 196);
    }

    void bitmaps()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const Pictures pictures(QDir(SENVARA_EDITION_DIR));
        QCOMPARE(pictures.bitmap(name).size(), size);
    }

    void fountainIsAnimated()
    {
        const Pictures pictures(QDir(SENVARA_EDITION_DIR));
        const auto movie = pictures.movie(QStringLiteral("fuente.gif"));
        QVERIFY2(movie, qPrintable(pictures.lastProblem()));
        QVERIFY(movie->frameCount() > 1);
        QVERIFY(movie->jumpToFrame(0));
        const QImage first = movie->currentImage();
        QVERIFY(movie->jumpToNextFrame());
        QCOMPARE(movie->currentFrameNumber(), 1);
        QCOMPARE(movie->currentImage().size(), QSize(96, 120));
        QVERIFY(movie->currentImage() != first);
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }

    void frameTiles()
    {
        const FrameTiles tiles = Pictures(QDir(SENVARA_EDITION_DIR)).frameTiles();
        QVERIFY(tiles.complete());
        QCOMPARE(tiles.top.size(), QSize(1024, 60));
        QCOMPARE(tiles.left.height(), tiles.right.height());
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QString>("file"); // written into an empty folder ("" for none)
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QString() << QByteArray();
        QTest::newRow("not a picture") << QStringLiteral("*") << QByteArray("BM this is not a bitmap");
        QTest::newRow("empty") << QStringLiteral("*") << QByteArray();
    }

    // Nothing crashes and nothing is half-loaded: each request gives a null
    // result and says which file.
    void brokenFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList names = {"mapa", "lista-personaje.bmp", "fuente.gif", "marcoar", "marcoizb", "marcodeb"};
        if (!file.isEmpty()) {
            for (const QString& name : names) {
                QVERIFY(Write(folder.filePath(name), bytes));
            }
        }
        const Pictures pictures{QDir(folder.path())};
        QVERIFY(pictures.bitmap(QStringLiteral("mapa")).isNull());
        QVERIFY(pictures.lastProblem().contains(QStringLiteral("mapa")));
        QVERIFY(pictures.transparentBitmap(QStringLiteral("mapa")).isNull());
        QVERIFY(!pictures.list(CharacterFrames));
        QVERIFY(pictures.lastProblem().contains(QStringLiteral("lista-personaje.bmp")));
        QVERIFY(!pictures.movie(QStringLiteral("fuente.gif")));
        QVERIFY(pictures.lastProblem().contains(QStringLiteral("fuente.gif")));
        QVERIFY(!pictures.frameTiles().complete());
    }

    // Qt's readers show what they can of a file cut short (even a bitmap of
    // its header alone); the pictures of the program are whole or not shown.
    void picturesCutShort_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("keptBytes"); // negative: all but that many
        QTest::newRow("map without its last byte") << QStringLiteral("mapa") << -1;
        QTest::newRow("map cut in half") << QStringLiteral("mapam") << 90000;
        QTest::newRow("tile with its header only") << QStringLiteral("marcoizb") << 54;
        QTest::newRow("character cut in half") << QStringLiteral("chica.bmp") << 10000;
        QTest::newRow("strip without its last row") << QStringLiteral("lista-personaje.bmp") << -200;
        QTest::newRow("fountain without its trailer") << QStringLiteral("fuente.gif") << -1;
        QTest::newRow("fountain cut in half") << QStringLiteral("fuente.gif") << 4000;
    }

    void picturesCutShort()
    {
        QFETCH(QString, name);
        QFETCH(int, keptBytes);
        QFile whole(QDir(SENVARA_EDITION_DIR).filePath(name));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        bytes.truncate(keptBytes < 0 ? bytes.size() + keptBytes : keptBytes);
        QTemporaryDir folder;
        QVERIFY(Write(folder.filePath(name), bytes));
        const Pictures pictures{QDir(folder.path())};
        if (name.endsWith(".gif")) {
            QVERIFY(!pictures.movie(name));
        } else if (name.startsWith("lista-")) {
            QVERIFY(!pictures.list(CharacterFrames));
        } else {
            QVERIFY(pictures.bitmap(name).isNull());
        }
        QVERIFY2(pictures.lastProblem().contains(name) && pictures.lastProblem().contains("cut short"),
                 qPrintable(pictures.lastProblem()));
    }

    void stripOfTheWrongSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one frame short") << QSize(56 * 7, 168);
        QTest::newRow("too low") << QSize(56 * 8, 160);
        QTest::newRow("a frame and a bit") << QSize(56 * 8 + 3, 168);
    }

    void stripOfTheWrongSize()
    {
        QFETCH(QSize, size);
        QTemporaryDir folder;
        QImage strip(size, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QVERIFY(strip.save(folder.filePath("lista-personaje.bmp"), "BMP"));
        const Pictures pictures{QDir(folder.path())};
        QVERIFY(!pictures.list(CharacterFrames));
        QVERIFY(pictures.lastProblem().contains(QStringLiteral("8 frames")));
    }

    void transparency()
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.setPixelColor(1, 0, Qt::red);
        picture.setPixelColor(2, 1, QColor(0, 0, 254)); // close to the key, not the key
        const QImage result = Pictures::WithTransparency(picture);
        QCOMPARE(qAlpha(result.pixel(0, 1)), 0);
        QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
        QCOMPARE(result.pixelColor(1, 0), QColor(Qt::red));
        QCOMPARE(result.pixelColor(2, 1), QColor(0, 0, 254));
        QVERIFY(Pictures::WithTransparency(QImage()).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
