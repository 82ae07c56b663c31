#include "report_command_line.h"

namespace kestrano::report {

std::string reportUsageText()
{
    return "Usage: kestrano-report -o FILE.pdf [--lang en|cs] [--date YYYY-MM-DD] [--separator=C]\n"
           "           [FIELD=TEXT | dblclick ...]\n"
           "  or:  kestrano-report -o FILE.pdf [OPTIONS] --batch FILE [--strict]\n"
           "  or:  kestrano-report -o FILE.pdf [OPTIONS] --sweep FIELD=START:STOP:STEP [--sweep ...]\n"
           "           [FIELD=TEXT ...]\n"
           "  or:  kestrano-report -o FILE.svg [OPTIONS] [FIELD=TEXT | dblclick ...]\n"
           "\n"
           "Writes a link report to hand over: one A4 page per link with the inputs by\n"
           "station 1, path and station 2, the results with their units, the errors in\n"
           "place of the results they stopped, and a drawing of the path to scale (line\n"
           "of sight, first Fresnel zone and its 60 % line, earth bulge, the obstacle and\n"
           "the clearance it needs). Every value is the text kestrano-calc prints for the\n"
           "same input. The links are given exactly as to kestrano-calc: see\n"
           "'kestrano-calc --help' for the fields, the actions, --batch and --sweep.\n"
           "\n"
           "Options:\n"
           "  -o, --output FILE  the report: FILE.pdf (one page per link, fonts embedded)\n"
           "                     or FILE.svg (one link)\n"
           "  --lang en|cs       English (default) or Czech with the window's captions\n"
           "  --date YYYY-MM-DD  the date on the pages and in the PDF; without it the\n"
           "                     report carries no date unless SOURCE_DATE_EPOCH is set,\n"
           "                     so the same input always gives the same bytes\n"
           "  --separator=C      decimal separator of the values (default: the locale's)\n"
           "  --batch FILE       one page per row of a CSV file (- for standard input)\n"
           "  --strict           with --batch: a column that names no input field is an error\n"
           "  --sweep FIELD=START:STOP:STEP\n"
           "                     one page per swept value; a second --sweep is nested\n"
           "  --help             show this text\n"
           "\n"
           "A batch page is titled by the row's id and name columns, else by its first\n"
           "passed-through column; a sweep page by the swept values.\n"
           "Exit status: 0 every link was computed, 1 some link had an error (its page\n"
           "shows it), 2 the command line is malformed or a file cannot be read or\n"
           "written (no report is written).\n"
           "\n"
           "Examples:\n"
           "  kestrano-report -o hop.pdf freq=18000 dist=12000 dish1=60 dish2=60\n"
           "  kestrano-report -o hops.pdf --lang cs --separator=, --batch hops.csv\n"
           "  kestrano-report -o hop.svg freq=80000 dist=3000 obstacle=500\n";
}

} // namespace kestrano::report
