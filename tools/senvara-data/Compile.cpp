#include "Model.h"

namespace senvara::edition {

Edition CompileEdition(const std::filesystem::path& sourceRoot, Problems& problems)
{
    CompileModel model;
    model.sourceRoot = sourceRoot;
    Edition edition;
    CompileBasicLists(model, edition, problems);
    CompileProfessionsQuestionnaire(model, edition, problems);
    CompileFpCatalogues(model, edition, problems);
    CompileFamilies(model, edition, problems);
    CompileDegrees(model, edition, problems);
    CompileOtherStudies(model, edition, problems);
    CompileDegreeTexts(model, edition, problems);
    CompileProgrammesAndCertificates(model, edition, problems);
    CompileUniversities(model, edition, problems);
    CompileGeography(model, edition, problems);
    CompileMaps(model, edition, problems);
    CompileCentres(model, edition, problems);
    CompileMarks(model, edition, problems);
    CompileWeightingDocuments(model, edition, problems);
    CompileGuidanceTexts(model, edition, problems);
    CompileSounds(model, edition, problems);
    return edition;
}

} // namespace senvara::edition
