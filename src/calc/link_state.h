#pragma once

namespace kestrano {

/// The link values kept between recalculations; all zero until the first pass.
struct LinkState {
    double Freq = 0; ///< Hz: |typed MHz| x 1000000 + 1
    double Dist = 0; ///< m: |typed path length| + 0.000001
    double PTx = 0; ///< dBm, transmitter power
    double PRx = 0; ///< dBm, receiver sensitivity
    double GA1 = 0; ///< dB, gain of antenna 1
    double GA2 = 0; ///< dB, gain of antenna 2
    double dBkm = 0; ///< dB/km, rain attenuation, read on every path-loss evaluation
    double Intenzity = 0; ///< V/m, field strength of station 1 at station 2
    double DistFR = 0; ///< m, station 1 to the obstacle
    double RestLen = 0; ///< m, obstacle to station 2
    double FresnelR = 0; ///< m, the Fresnel radius last computed
};

} // namespace kestrano
