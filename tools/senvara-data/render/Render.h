#pragma once

// The parts of an edition that need drawing: documents and pictures. They run
// after compilation, inside a Qt GUI application (offscreen is enough), and
// add their files to the edition.

#include "Edition.h"
#include "Source.h"

namespace senvara::edition {

// Writes each weighting document as an A4 PDF file under "pdf/".
void RenderWeightingDocuments(Edition& edition, Problems& problems);

} // namespace senvara::edition
