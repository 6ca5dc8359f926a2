#include "gui/common/QtText.h"

#include <array>

#include "core/text/Cp1252.h"
#include "core/text/Text.h"

namespace senvara {

QString ToQString(std::string_view cp1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char byte : cp1252) {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        text.append(QChar(static_cast<char16_t>(Cp1252CodePoint(static_cast<unsigned char>(byte)))));
    }
    return text;
}

QString ToQStringTrimmed(std::string_view cp1252)
{
    return ToQString(TrimRight(cp1252));
}

std::string ToCp1252(const QString& text)
{
    static const std::array<char16_t, 256> codePoints = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 256; ++b) {
            table[static_cast<std::size_t>(b)] = static_cast<char16_t>(Cp1252CodePoint(static_cast<unsigned char>(b)));
        }
        return table;
    }();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        char out = '?';
        for (std::size_t b = 0; b < codePoints.size(); ++b) {
            if (codePoints[b] == ch.unicode()) {
                out = static_cast<char>(static_cast<unsigned char>(b));
                break;
            }
        }
        bytes += out;
    }
    return bytes;
}

QString WithLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace senvara
