#include "core/vocational/FinderConfig.h"

#include "core/data/VocationalLoading.h"

namespace senvara {

namespace {

std::array<const TextList*, 4> sharedCentreLists(const Catalogue& catalogue)
{
    return {&catalogue.CentreLists[0], &catalogue.CentreLists[1], &catalogue.CentreLists[2], &catalogue.CentreLists[3]};
}

} // namespace

FinderConfig FpGmFinderConfig(const Catalogue& catalogue)
{
    FinderConfig config;
    config.titleLines = &catalogue.FpGmLines;
    config.titlesByCentre = &catalogue.GmTitlesByCentre;
    config.centreLists = sharedCentreLists(catalogue);
    return config;
}

FinderConfig FpGsFinderConfig(const Catalogue& catalogue)
{
    FinderConfig config;
    config.titleLines = &catalogue.FpGsLines;
    config.titlesByCentre = &catalogue.GsTitlesByCentre;
    config.centreLists = sharedCentreLists(catalogue);
    config.regionalTooltipOffset = {0, 110};
    config.questionnaireSection = false;
    config.printHeadingClose = "***";
    config.placeInTitlePanel = true;
    return config;
}

FinderConfig PcpiFinderConfig(const Catalogue& catalogue, const InitialProgrammeTables& tables)
{
    FinderConfig config;
    config.titleLines = &catalogue.PcpiLines;
    config.titleTextColumn = 2;
    config.titlesByCentre = &catalogue.PcpiTitlesByCentre;
    config.centreLists = sharedCentreLists(catalogue);
    config.centreLists[1] = &tables.PcpiCentreList2;
    config.hitTest = CommunityHitTest::Rectangles;
    config.communityTooltipOffset = {55, 50};
    config.regionalMaps = false;
    config.stars = false;
    config.telephoneButton = false;
    config.beepOnEmptyList = true;
    config.questionnaireSection = false;
    config.longLocalityCodes = {"1J", "2G", "3G", "3E", "41", "45", "4A"};
    // The rest of the province of Barcelona shares the key of the city in the
    // shared "LU4" (its key "A" became "5" at start-up).
    config.placeCodeAliases = {{35, 34}};
    config.localityCapacity = 200;
    config.placePrintoutLine = 172;
    return config;
}

} // namespace senvara
