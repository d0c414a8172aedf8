/*
 * Cuts text into rows and cells by eating a view from the front. TakeCell stops before the
 * separator, which ParseCsv then tests to choose between another cell and a new row.
 */
#include "ui/localization/csv.h"

namespace game {

namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string TakeCell(std::string_view& text) {
    std::string cell;
    bool quoted = Skip(text, "\"");
    while (!text.empty()) {
        const char next = text.front();
        if (!quoted && (next == ',' || next == '\n' || next == '\r')) break;

        if (Skip(text, "\\n") || Skip(text, "\r\n")) {
            // Only a quoted cell gets as far as a "\r\n" here, since the break above ends an
            // unquoted one.
            cell += '\n';
        } else if (quoted && Skip(text, "\"\"")) {
            // Tested before the single quote, which would otherwise end the cell: "a""b" gives
            // a"b.
            cell += '"';
        } else if (quoted && Skip(text, "\"")) {
            quoted = false;
        } else {
            cell += next;
            text.remove_prefix(1);
        }
    }
    return cell;
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Skip(text, kByteOrderMark);

    std::vector<std::vector<std::string>> rows;
    while (!text.empty()) {
        if (Skip(text, "\n") || Skip(text, "\r")) continue;
        auto& row = rows.emplace_back();
        do {
            // Runs once more after a trailing comma, so "a," gives two cells, the second empty.
            row.push_back(TakeCell(text));
        } while (Skip(text, ","));
    }
    return rows;
}

}  // namespace game
