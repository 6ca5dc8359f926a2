#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

#include "core/data/Catalogue.h"

namespace senvara {

// The GUI boundary: core keeps Windows-1252 bytes and its own colour type,
// widgets take QString and QColor.

// The text that Windows-1252 bytes stand for (every byte maps to one character).
QString ToQString(std::string_view cp1252);

// As ToQString, without the trailing blanks that fixed-width data lines carry.
QString ToQStringTrimmed(std::string_view cp1252);

// Windows-1252 bytes of a text typed by the user; a character the code page
// cannot hold becomes '?'.
std::string ToCp1252(const QString& text);

// Texts joined with CR in the data (hints, captions) as lines Qt breaks on.
QString WithLineBreaks(QString text);

inline QColor ToQColor(Rgb colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

} // namespace senvara
