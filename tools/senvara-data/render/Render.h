#pragma once

// The parts of an edition that need drawing: documents and pictures. They run
// after compilation, inside a Qt GUI application (offscreen is enough), and
// add their files to the edition.

#include <filesystem>

#include "Edition.h"
#include "Source.h"

namespace senvara::edition {

// Writes each weighting document as an A4 PDF file under "pdf/".
void RenderWeightingDocuments(Edition& edition, Problems& problems);

// Renders the pictures listed in the art manifest beside the sources
// ("../assets/art/pictures.tsv"; nothing when it does not exist). With a
// contact sheet path, also writes every picture and frame, labelled, as one PNG.
void RenderPictures(const std::filesystem::path& sourceRoot, Edition& edition, Problems& problems,
                    const std::filesystem::path& contactSheet);

} // namespace senvara::edition
