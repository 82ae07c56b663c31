#include "page_words.h"

#include "form_design.h"

namespace kestrano::report {

std::optional<Language> languageNamed(std::string_view code)
{
    if (code == "en")
        return Language::English;
    if (code == "cs")
        return Language::Czech;
    return std::nullopt;
}

const PageWords& pageWords(Language language)
{
    static constexpr PageWords kEnglish {
        .defaultTitle = "Point-to-point link",
        .station1 = "Station 1",
        .path = "Path",
        .station2 = "Station 2",
        .inputs = "Inputs",
        .results = "Results",
        .margin = "Margin and levels",
        .fresnelZones = "Fresnel zones at the obstacle",
        .errors = "Errors",
        .stoppedBy = "Results not computed, stopped by:",
        .planning = "Planning",
        .fresnelRadius = "Radius of zone ",
        .obstacleToStation2 = "Obstacle distance to station 2",
        .drawingTitle = "Path profile",
        .distanceAxis = "Distance from station 1 (km)",
        .heightAxis = "Height (m)",
        .lineOfSight = "Line of sight",
        .fresnelZone = "First Fresnel zone",
        .fresnel60 = "60 % of the first Fresnel zone",
        .earthBulge = "Earth bulge, k = ",
        .obstacle = "Obstacle: highest top that keeps 60 % of the first zone clear",
        .bulgeShort = "bulge ",
        .assumedHeights = "Antenna heights not given: drawn where the line of sight clears the earth by the "
                          "first Fresnel zone.",
        .noDrawing = "No drawing: the calculation stopped before it reached the path.",
        .page = "Page ",
        .pageOf = " of ",
        .date = "Date: ",
        .meets = "meets ",
        .fails = "fails: ",
    };
    static constexpr PageWords kCzech {
        .defaultTitle = "Radiový spoj bod–bod",
        .station1 = "Stanice 1",
        .path = "Trasa",
        .station2 = "Stanice 2",
        .inputs = "Zadání",
        .results = "Výsledky",
        .margin = "Rezerva a úrovně",
        .fresnelZones = design::kGroupBoxCaption,
        .errors = "Chyby",
        .stoppedBy = "Výsledky nevypočteny, výpočet zastavila chyba:",
        .planning = "Plánování",
        .fresnelRadius = "Poloměr zóny ",
        .obstacleToStation2 = "Vzdálenost od překážky ke stanici 2",
        .drawingTitle = "Profil trasy",
        .distanceAxis = "Vzdálenost od stanice 1 (km)",
        .heightAxis = "Výška (m)",
        .lineOfSight = "Přímá viditelnost",
        .fresnelZone = "První Fresnelova zóna",
        .fresnel60 = "60 % první Fresnelovy zóny",
        .earthBulge = "Vyklenutí Země, k = ",
        .obstacle = "Překážka: nejvyšší vrchol, který nechá 60 % první zóny volných",
        .bulgeShort = "vyklenutí ",
        .assumedHeights = "Výšky antén nezadány: kresleny tak, aby přímá viditelnost míjela Zemi o první "
                          "Fresnelovu zónu.",
        .noDrawing = "Bez nákresu: výpočet se zastavil dřív, než došel k trase.",
        .page = "Strana ",
        .pageOf = " z ",
        .date = "Datum: ",
        .meets = "splňuje ",
        .fails = "nesplňuje: ",
    };
    return language == Language::Czech ? kCzech : kEnglish;
}

} // namespace kestrano::report
