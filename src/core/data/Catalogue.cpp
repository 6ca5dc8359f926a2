#include "core/data/Catalogue.h"

namespace senvara {

void SharedColours::ApplyEdition(char editionLetter)
{
    const Rgb black{0, 0, 0};
    const bool b = editionLetter == 'B';
    const Rgb maroon{128, 0, 0};
    SceneTextColour = b ? maroon : black;
    SceneHighlightColour = b ? Rgb{255, 255, 0} : black;
    TitlePanelColour = b ? Rgb{241, 217, 192} : black;
    TitlePanelTextColour = b ? maroon : black;
    HeadingTextColour = b ? Rgb{217, 250, 63} : black;
    HeadingBackColour = b ? Rgb{66, 119, 64} : black;
}

Catalogue::Catalogue()
{
    ResetMapZoneCodes();
}

void Catalogue::ResetMapZoneCodes()
{
    for (std::size_t i = 0; i < DefaultMapZoneCodes.size(); ++i) {
        MapZoneCodes[i + 1] = DefaultMapZoneCodes[i];
    }
}

std::unique_ptr<Catalogue> MakeCatalogue()
{
    return std::make_unique<Catalogue>();
}

} // namespace senvara
