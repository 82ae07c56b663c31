#pragma once

// Inputs and the texts they must give, shared by the layers that can replay
// them: the pass, the handlers, the command line and the window. Texts are those of a
// decimal-comma locale; grid cells are named "StringGrid1[column,row]".

#include "texts.h"

#include <ostream>

namespace kestrano::testing {

/// Input texts changed from the initial ones, then one pass.
struct ChangedInputs {
    const char* name;
    Texts inputs;
    Texts expected;
};

/// The row's name and its inputs, for test output.
inline void PrintTo(const ChangedInputs& row, std::ostream* out)
{
    *out << row.name << ":";
    for (const auto& [field, text] : row.inputs)
        *out << " " << field << "=\"" << text << "\"";
}

inline Texts join(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline const Texts kMidPathRadii = { { "StringGrid1[1,1]", "5,976" }, { "StringGrid1[2,1]", "8,452" },
    { "StringGrid1[3,1]", "10,35" }, { "StringGrid1[4,1]", "11,95" } };

inline const ChangedInputs kChangedInputs[] = {
    { "ObstacleBeyondThePath", { { "ComboBoxFR", "6000" } },
        join({ { "ComboBoxFR", "2500" }, { "LabelRestVal", "2500m" } }, kMidPathRadii) },
    { "ObstacleAtStation2", { { "ComboBoxFR", "5000" } },
        join({ { "ComboBoxFR", "2500" }, { "LabelRestVal", "2500m" } }, kMidPathRadii) },
    { "ObstacleAtStation1", { { "ComboBoxFR", "0" } },
        { { "ComboBoxFR", "0" }, { "LabelRestVal", "5000m" }, { "StringGrid1[1,1]", "0,000169" },
            { "StringGrid1[2,1]", "0,000239" }, { "StringGrid1[3,1]", "0,0002928" },
            { "StringGrid1[4,1]", "0,0003381" } } },
    { "EirpJustBelow1W", { { "ComboBoxGA1", "27" } }, { { "EditE1", "794,33" }, { "LabelEIRP1", "mW" } } },
    { "EirpExactly1W", { { "ComboBoxGA1", "28" } }, { { "EditE1", "1" }, { "LabelEIRP1", "W" } } },
    { "EirpExactly1kW", { { "ComboBoxGA1", "58" } }, { { "EditE1", "1" }, { "LabelEIRP1", "kW" } } },
    { "EirpExactly1MW", { { "ComboBoxGA1", "88" } }, { { "EditE1", "1" }, { "LabelEIRP1", "MW" } } },
    { "EirpAboveTheTopUnit", { { "ComboBoxGA1", "118" } }, { { "EditE1", "1000" }, { "LabelEIRP1", "MW" } } },
    { "WeakTransmitter", { { "ComboBoxPTX", "-20" }, { "ComboBoxGA1", "0" } },
        { { "EditE1", "0,01" }, { "LabelEIRP1", "mW" }, { "EditE2", "50,119" }, { "LabelEIRP2", "mW" } } },
    { "SmallAntenna2", { { "ComboBoxGA2", "20" } },
        { { "EditE2", "158,49" }, { "LabelEIRP2", "mW" }, { "EditE1", "7,9433" }, { "LabelEIRP1", "W" },
            { "ComboBoxDPar2", "12,85" }, { "LabelFI2", "7,78°" }, { "LabelTowerDev", "27,2cm" } } },
    { "Rain", { { "ComboBoxdBkm", "0,5" } },
        { { "EditLoss", "129,3" }, { "EditRezerva", "16,66" }, { "EditRxLevel", "-53,34" },
            { "LabelRxLevVolt", "53,64" }, { "LabelIntenzity", "0,00232V/m" }, { "EditIntenzity", "67,3" },
            { "ComboBoxdBkm", "0,5" } } },
    { "NegativeMastHeight", { { "ComboBoxTowerHeight", "-200" } }, { { "LabelTowerDev", "-3,84cm" } } },
    { "ZeroFrequency", { { "ComboBoxF", "0" } },
        { { "StringGrid1[1,1]", "4,899E5" }, { "StringGrid1[2,1]", "6,928E5" }, { "StringGrid1[3,1]", "8,485E5" },
            { "StringGrid1[4,1]", "9,798E5" }, { "EditLoss", "-73,58" }, { "ComboBoxDPar", "9,549E11" },
            { "ComboBoxDPar2", "9,549E11" }, { "LabelFI1", "1,1°" }, { "LabelFI2", "1,1°" } } },
    { "NegativeEntriesCountAsPositive",
        { { "ComboBoxF", "-10500" }, { "ComboBoxD", "-5000" }, { "ComboBoxFR", "-1000" } },
        { { "EditLoss", "126,8" }, { "LabelRestVal", "4000m" }, { "StringGrid1[1,1]", "4,781" } } },
    { "VeryLowGain2GivesNoDeviation", { { "ComboBoxGA2", "-400" } },
        { { "LabelFI2", "7,78E21°" }, { "LabelTowerDev", "0cm" } } },
    { "InfiniteMastHeightStillFormats", { { "ComboBoxTowerHeight", "1e5120" } },
        { { "LabelTowerDev",
            "INF"
            "cm" } } },
};

enum class How { Pick, Type, DoubleClick };

/// One thing a person does in the window just after start-up.
struct UserAction {
    const char* name;
    /// Pick: the whole text at once (in the window a pick from the list, or a
    /// paste where the list has no such item); Type: one key at a time.
    How how;
    const char* control;
    const char* text;
    Texts expected;
};

/// The row's name and what the person does, for test output.
inline void PrintTo(const UserAction& action, std::ostream* out)
{
    *out << action.name << ": ";
    switch (action.how) {
    case How::Pick:
        *out << "pick \"" << action.text << "\" in " << action.control;
        return;
    case How::Type:
        *out << "type \"" << action.text << "\" in " << action.control;
        return;
    case How::DoubleClick:
        *out << "double-click " << action.control;
        return;
    }
}

inline const UserAction kUserActions[] = {
    { "PickDish1", How::Pick, "ComboBoxDPar", "60",
        { { "ComboBoxGA1", "33,4" }, { "ComboBoxDPar", "60,09" }, { "LabelFI1", "1,66°" }, { "EditE1", "3,4674" },
            { "LabelEIRP1", "W" }, { "EditRezerva", "15,56" }, { "EditRxLevel", "-54,44" }, { "ComboBoxGA2", "37" },
            { "ComboBoxDPar2", "90,95" }, { "ComboBoxFR", "1000" } } },
    { "PickDish2", How::Pick, "ComboBoxDPar2", "120",
        { { "ComboBoxGA2", "39,4" }, { "ComboBoxDPar2", "119,9" }, { "LabelFI2", "0,834°" }, { "EditE2", "13,804" },
            { "LabelEIRP2", "W" }, { "LabelTowerDev", "2,91cm" }, { "EditRezerva", "21,56" }, { "ComboBoxGA1", "37" },
            { "ComboBoxDPar", "90,95" }, { "ComboBoxFR", "1000" } } },
    { "TypedDiameterDoesNotStay", How::Type, "ComboBoxDPar", "6",
        { { "ComboBoxGA1", "13,4" }, { "ComboBoxDPar", "6,009" } } },
    { "PickLongPath", How::Pick, "ComboBoxD", "10000",
        { { "ComboBoxFR", "5000" }, { "LabelRestVal", "5000m" }, { "StringGrid1[1,1]", "8,452" },
            { "StringGrid1[2,1]", "11,95" }, { "StringGrid1[3,1]", "14,64" }, { "StringGrid1[4,1]", "16,9" },
            { "EditLoss", "132,9" } } },
    { "PickShortPath", How::Pick, "ComboBoxD", "3000", { { "ComboBoxFR", "1500" }, { "LabelRestVal", "1500m" } } },
    { "TypePathLength", How::Type, "ComboBoxD", "12345", { { "ComboBoxFR", "6173" }, { "LabelRestVal", "6172m" } } },
    { "SamePathLengthStillMovesTheObstacle", How::Pick, "ComboBoxD", "05000",
        { { "ComboBoxFR", "2500" }, { "LabelRestVal", "2500m" } } },
    { "DoubleClickObstacle", How::DoubleClick, "ComboBoxFR", "",
        { { "ComboBoxFR", "2500" }, { "LabelRestVal", "2500m" }, { "StringGrid1[1,1]", "5,976" },
            { "StringGrid1[2,1]", "8,452" }, { "StringGrid1[3,1]", "10,35" }, { "StringGrid1[4,1]", "11,95" } } },
    { "PickFrequency", How::Pick, "ComboBoxF", "5800",
        { { "ComboBoxGA1", "37" }, { "ComboBoxGA2", "37" }, { "ComboBoxDPar", "164,6" },
            { "ComboBoxDPar2", "164,6" } } },
    { "TypeObstacle", How::Type, "ComboBoxFR", "1500", { { "ComboBoxFR", "1500" }, { "LabelRestVal", "3500m" } } },
    { "PickRainWithComma", How::Pick, "ComboBoxdBkm", "0,1", { { "ComboBoxdBkm", "0,1" }, { "EditLoss", "127,3" } } },
};
} // namespace kestrano::testing
