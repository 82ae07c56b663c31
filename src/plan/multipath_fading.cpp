#include "multipath_fading.h"

#include <cmath>

namespace kestrano::plan {

double geoclimaticFactor(double dn1, double saM)
{
    return std::pow(10.0, -4.4 - 0.0027 * dn1) * std::pow(10.0 + saM, -0.46);
}

double multipathWorstMonthPercent(const MultipathHop& hop, double fadeDepthDb)
{
    const double k = geoclimaticFactor(hop.dn1, hop.saM);
    return k * std::pow(hop.pathKm, 3.4) * std::pow(1.0 + std::fabs(hop.inclinationMrad), -1.03)
        * std::pow(hop.frequencyGhz, 0.8) * std::pow(10.0, -0.00076 * hop.lowerAntennaM - fadeDepthDb / 10.0);
}

} // namespace kestrano::plan
