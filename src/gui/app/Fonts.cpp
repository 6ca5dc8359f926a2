#include "gui/app/Fonts.h"

#include <QFont>

namespace senvara {

void InstallFontSubstitutes()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

} // namespace senvara
