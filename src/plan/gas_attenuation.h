#pragma once

#include <cstddef>
#include <vector>

namespace kestrano::plan {

/// The air along the path. The pressure is the dry-air pressure p of the
/// line-by-line method (the barometric pressure minus the water-vapour
/// pressure); the defaults are its standard sea-level atmosphere.
struct Atmosphere {
    double dryPressureHpa = 1013.25;
    double temperatureC = 15.0;
    double waterVapourGM3 = 7.5;

    friend bool operator==(const Atmosphere&, const Atmosphere&) = default;
};

/// Specific attenuation of dry air (oxygen) and of water vapour, dB/km.
struct GasSpecificAttenuation {
    double oxygenDbKm = 0.0;
    double waterVapourDbKm = 0.0;

    double totalDbKm() const { return oxygenDbKm + waterVapourDbKm; }
};

/// Water-vapour partial pressure e (hPa) from the density:
/// e = rho T / 216.7 (ITU-R P.676-13 Annex 1, eq. 4).
///   15 C, 7.5 g/m3 -> 9.97289 hPa
double waterVapourPressureHpa(const Atmosphere& air);

/// Line-by-line specific attenuation, ITU-R P.676-13 Annex 1 section 1,
/// eqs. (1) to (9): the 44 oxygen and 35 water-vapour lines of Tables 1 and 2,
/// the Debye spectrum of oxygen and the pressure-induced nitrogen continuum.
/// Valid for 1 to 1000 GHz; the caller checks the range.
///   12 GHz, standard atmosphere -> oxygen 0.0086983, water vapour 0.0095354
///   60 GHz, standard atmosphere -> oxygen 14.623
GasSpecificAttenuation gasSpecificAttenuation(double frequencyGhz, const Atmosphere& air);

/// Remembers the line sums of the last few (frequency, atmosphere) pairs, so
/// that a batch of many rows over few frequencies sums the 79 lines once per
/// pair. Not shared between threads: each worker keeps its own.
class GasAttenuationCache {
public:
    explicit GasAttenuationCache(std::size_t capacity = 32);

    GasSpecificAttenuation lookup(double frequencyGhz, const Atmosphere& air);

    /// How many times the line sums ran (lets a test see the reuse).
    std::size_t computations() const { return m_computations; }

private:
    struct Entry {
        double frequencyGhz;
        Atmosphere air;
        GasSpecificAttenuation result;
    };
    std::vector<Entry> m_entries;
    std::size_t m_capacity;
    std::size_t m_nextVictim = 0;
    std::size_t m_lastHit = 0;
    std::size_t m_computations = 0;
};

} // namespace kestrano::plan
