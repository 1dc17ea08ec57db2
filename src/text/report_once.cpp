/*
 * Passes error lines through a function-local set of resource root and exact text pairs; the
 * insert's result decides whether a line is logged.
 */
#include "text/report_once.h"

#include <set>
#include <utility>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace text_report {

void ErrorOnce(const std::string& line) {
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(engine::Resources::Root().string(), line).second)
        engine::Log::Error(line);
}

}  // namespace text_report
