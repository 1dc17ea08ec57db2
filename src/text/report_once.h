#pragma once
// A damaged file (a text file, a font template) is met by every label that reads it: its fault
// is logged as an error the first time only, per assets folder, for the whole run.
#include <string>

namespace text_report {

void ErrorOnce(const std::string& line);

}  // namespace text_report
