#include "command_line.h"
#include "form_design.h"

namespace kestrano::cli {

std::string usageText()
{
    std::string text = "Usage: kestrano-calc [--separator=C] [--json | --budget] [ACTION ...]\n"
                       "  or:  kestrano-calc [--separator=C] --batch FILE [--strict] [--jsonl]\n"
                       "           [--jobs N]\n"
                       "  or:  kestrano-calc [--separator=C] --sweep FIELD=START:STOP:STEP [--sweep ...]\n"
                       "           [FIELD=TEXT ...] [--jsonl] [--jobs N]\n"
                       "\n"
                       "Computes a point-to-point radio link budget exactly as the Kestrano Ombrix\n"
                       "window does. It starts from the window's initial inputs, applies each ACTION\n"
                       "in order as if typed by a person, and prints every field afterwards.\n"
                       "\n"
                       "Actions:\n"
                       "  FIELD=TEXT    make TEXT the whole text of an input field (TEXT may be empty;\n"
                       "                a decimal comma or point is accepted)\n"
                       "  dblclick      double click the obstacle field: put the obstacle at mid-path\n"
                       "\n"
                       "Input fields (control name, short alias, quantity and unit):\n";
    for (const design::InputField& field : design::inputFields()) {
        std::string row = "  " + std::string(field.name);
        row.resize(24, ' ');
        row += std::string(field.alias);
        row.resize(35, ' ');
        text += row + std::string(field.quantity) + ", " + std::string(field.unit) + "\n";
    }
    text += "  (a dish diameter first sets the gain of its antenna; a path length moves\n"
            "   the obstacle to mid-path)\n"
            "\n"
            "Options:\n"
            "  --separator=C decimal separator of the results (default: the locale's); one\n"
            "                printable ASCII character, not a digit, sign, E, e or blank\n"
            "  --json        print the fields and the errors as one JSON object\n"
            "  --budget      print the link as a table: quantity, window caption, value, unit\n"
            "  --batch FILE  compute one link per row of a CSV file (- for standard input)\n"
            "  --strict      with --batch: a column that names no input field is an error\n"
            "  --sweep FIELD=START:STOP:STEP\n"
            "                one link per value START, START+STEP, ... up to STOP (decimal\n"
            "                point or comma); a second --sweep is nested inside the first\n"
            "  --jsonl       with --batch or --sweep: one JSON object per row instead of CSV\n"
            "  --jobs N      rows computed in parallel (default: one per processor); the\n"
            "                rows are written in input order\n"
            "  --help        show this text\n"
            "\n"
            "Output: one line per field, NAME<TAB>TEXT, then the Fresnel-zone grid as\n"
            "StringGrid1[column,row]. An action that fails prints \"error: <message>\" on\n"
            "standard error and the next action runs. Exit status: 0 all actions ran,\n"
            "1 an action failed, 2 the command line is malformed.\n"
            "\n"
            "Batch: the header row names the input fields by control name or alias, in any\n"
            "case; other columns (an id, a site name) are passed through. The delimiter is\n"
            "the header's: comma, semicolon or tab. Each row is one link, computed on a\n"
            "freshly created window:\n"
            "  1. the row's texts replace the initial ones (an empty cell keeps it) and the\n"
            "     creation pass runs;\n"
            "  2. for dish1, then dish2, where the row gives one, the edit of that dish\n"
            "     field runs: it sets the antenna's gain from the diameter, so a dish\n"
            "     overrides a gain in the same row;\n"
            "  3. when the row gives no obstacle, the obstacle goes to mid-path as a double\n"
            "     click puts it.\n"
            "A step that fails is reported and the next one runs. The output has the\n"
            "passed-through columns, then freq,dist,rain,ptx,prx,gain1,gain2,obstacle,dish1,\n"
            "dish2,mast as the window shows them after the row, then path_loss_db,\n"
            "fade_margin_db, rx_level_dbm, rx_level_dbuv, eirp1, eirp1_unit, eirp2,\n"
            "eirp2_unit, field_strength_dbuv_m, field_strength_v_m, half_beamwidth1_deg,\n"
            "half_beamwidth2_deg, mast_deviation_cm, obstacle_to_station2_m, fresnel1_m ...\n"
            "fresnel4_m, and error: the row's error messages joined by \"; \". Values carry\n"
            "no unit; a value holding the delimiter is quoted. Result columns of an earlier\n"
            "run are recomputed, so an output file can be read back. A row that cannot be\n"
            "read keeps its passed-through cells and gets the error \"line N: ...\". Every\n"
            "input row gives one output row, in input order. Exit status 1 when a row had\n"
            "an error.\n"
            "\n"
            "Sweep: each value makes one link as a batch row would, from the FIELD=TEXT\n"
            "values given and the swept value (at most 15 significant digits), up to\n"
            "10000000 rows; the CSV delimiter is \";\" when the decimal separator is a comma,\n"
            "else \",\".\n"
            "\n"
            "Examples:\n"
            "  kestrano-calc --separator=, freq=5800 dist=12000\n"
            "  kestrano-calc --json ComboBoxDPar=120 rain=0,5 dblclick\n"
            "  kestrano-calc --budget freq=18000 dist=8000 dish1=60 dish2=60\n"
            "  kestrano-calc --batch hops.csv --separator=, > budgets.csv\n"
            "      hops.csv:  site;freq;dist;dish1;dish2;rain\n"
            "                 A-12 Hill;18000;24500;60;60;0,5\n"
            "  kestrano-calc --sweep dist=1000:20000:1000 --sweep dish1=30:120:30 freq=18000\n";
    return text;
}

} // namespace kestrano::cli
