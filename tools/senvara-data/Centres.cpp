// The centre lists ("LU1".."LU4"), the titles each centre teaches ("datluggs",
// "datluggm", "datlugip") and the cut-off marks ("datcarn").
#include "Model.h"

namespace senvara::edition {

void CompileCentres(CompileModel&, Edition&, Problems&) {}

} // namespace senvara::edition
