#pragma once

namespace kestrano::plan {

/// The power-law coefficients of rain specific attenuation for one
/// frequency, path elevation and polarisation.
struct RainCoefficients {
    double k = 0.0;
    double alpha = 0.0;
};

/// The coefficients of horizontal and vertical polarisation at one
/// frequency (eqs. 2 and 3); they depend on nothing else, so a planner keeps
/// them for the frequencies it meets again.
struct RainCurves {
    double kH = 0.0;
    double kV = 0.0;
    double alphaH = 0.0;
    double alphaV = 0.0;
};

RainCurves rainCurves(double frequencyGhz);

/// k and alpha for the path from the curves of its frequency: eqs. (4), (5).
RainCoefficients rainCoefficients(const RainCurves& curves, double elevationDeg, double tiltDeg);

/// k and alpha, ITU-R P.838-3: kH, kV from eq. (2) with Tables 1 and 2,
/// alphaH, alphaV from eq. (3) with Tables 3 and 4, combined for the path
/// elevation theta and the polarisation tilt tau by eqs. (4) and (5).
/// tau is 0 for horizontal, 90 for vertical, 45 for circular polarisation.
/// Valid for 1 to 1000 GHz; the caller checks the range.
///   14.25 GHz, theta 31.077, tau 0 -> k 0.0397549, alpha 1.12418
///   29 GHz, theta 48.241, tau 90   -> k 0.215179, alpha 0.931166
RainCoefficients rainCoefficients(double frequencyGhz, double elevationDeg, double tiltDeg);

/// gammaR = k R^alpha in dB/km for the rain rate R in mm/h (P.838-3 eq. 1).
///   k 0.0397549, alpha 1.12418, R 26.4805 -> 1.58131
double rainSpecificAttenuation(const RainCoefficients& coefficients, double rainRateMmH);

} // namespace kestrano::plan
