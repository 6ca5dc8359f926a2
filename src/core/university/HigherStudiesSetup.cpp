#include "core/university/HigherStudiesSetup.h"

#include "core/text/Text.h"

namespace senvara {

int CentreLabelFontSize(std::string_view centreName)
{
    const std::size_t n = TrimRight(centreName).size();
    if (n == 0) {
        return 0;
    }
    if (n > 45) {
        return 16;
    }
    if (n >= 36) {
        return 18;
    }
    if (n >= 26) {
        return 20;
    }
    return 22;
}

} // namespace senvara
