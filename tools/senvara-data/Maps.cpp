// The map pictures ("mapa", "mapac", "mapam") and their hit grids ("puntos3").
#include "Model.h"

namespace senvara::edition {

void CompileMaps(CompileModel&, Edition&, Problems&) {}

} // namespace senvara::edition
