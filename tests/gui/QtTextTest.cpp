// The text boundary: Windows-1252 bytes of the data to QString and back.
#include <QtTest>

#include <string>

#include "gui/common/QtText.h"

using namespace senvara;

class QtTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toQString_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Grados") << QStringLiteral("Grados");
        QTest::newRow("Spanish letters") << QByteArray("Espa\xF1"
                                                       "a, Le\xF3n, \xBF"
                                                       "Qu\xE9?")
                                         << QStringLiteral("España, León, ¿Qué?");
        QTest::newRow("ordinals") << QByteArray("1\xBA y 2\xAA") << QStringLiteral("1º y 2ª");
        QTest::newRow("euro and quotes") << QByteArray("\x80 \x93"
                                                       "ESO\x94 \x96 \x85")
                                         << QStringLiteral("€ “ESO” – …");
        QTest::newRow("undefined byte") << QByteArray("a\x81"
                                                      "b")
                                        << QString::fromUtf16(u"a\u0081b");
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\u0000b", 3);
        QTest::newRow("CR kept") << QByteArray("uno\rdos") << QStringLiteral("uno\rdos");
    }

    void toQString()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QCOMPARE(ToQString(view), text);
        QCOMPARE(ToCp1252(text), std::string(view));
    }

    void trimmed()
    {
        QCOMPARE(ToQStringTrimmed("Madrid        "), QStringLiteral("Madrid"));
        QCOMPARE(ToQStringTrimmed("  Madrid"), QStringLiteral("  Madrid"));
        QCOMPARE(ToQStringTrimmed("   "), QString());
    }

    void unrepresentable()
    {
        // A Polish city: its L with stroke and z with acute have no byte.
        const QString city = QString::fromUtf16(u"\u0141\u00F3d\u017A");
        QCOMPARE(ToCp1252(city), std::string("?\xF3"
                                             "d?"));
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("trailing CR") << QStringLiteral("a\r") << QStringLiteral("a\n");
        QTest::newRow("two CRs") << QStringLiteral("a\r\rb") << QStringLiteral("a\n\nb");
    }

    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(WithLineBreaks(text), lines);
    }

    void colours() { QCOMPARE(ToQColor({253, 236, 192}), QColor(253, 236, 192)); }
};

QTEST_MAIN(QtTextTest)
#include "QtTextTest.moc"
