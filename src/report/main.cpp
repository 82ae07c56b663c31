#include "report_program.h"

#include <QGuiApplication>
#include <QHashSeed>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // The report needs fonts and a painter, never a screen: it runs the same
    // on a desktop, over ssh and in a build without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer emits its fonts in the order of a hash table: a seed that
    // differs from run to run would reorder them, and the same input must
    // give the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // The arguments before Qt takes its own out of them.
    const std::vector<std::string> args(argv + 1, argv + argc);
    QGuiApplication application(argc, argv);
    kestrano::report::ReportEnvironment environment;
    environment.standardInput = &std::cin;
    environment.sourceDateEpoch = std::getenv("SOURCE_DATE_EPOCH");
    return kestrano::report::runReport(args, std::cout, std::cerr, environment);
}
