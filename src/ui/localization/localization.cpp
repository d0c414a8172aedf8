/*
 * Answers text lookups from one table kept in RunState, whose constructor reads the CSV: the
 * header row names the languages, and each later row holds a key and its texts. The column is
 * settled by the first call that needs it. Get goes by the stored preference alone, while
 * language() also offers the device's language and stores the name if it is a column. SetLanguage
 * moves the column for later lookups but leaves labels that are already filled as they are.
 */
#include "ui/localization/localization.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/prelude.h"
#include "engine/core/assets.h"
#include "engine/core/host.h"
#include "engine/storage/preferences.h"
#include "ui/localization/csv.h"

namespace game::Localization {

namespace {

constexpr std::string_view kTablePath = "text/Localization.csv";
constexpr std::string_view kPreference = "Language";

constexpr std::pair<std::string_view, std::string_view> kDeviceLanguages[] = {
    {"en", "English"},    {"vi", "Vietnamese"}, {"ru", "Russian"}, {"es", "Spanish"},    {"fr", "French"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"th", "Thai"},    {"ar", "Arabic"},     {"zh", "Chinese"},
    {"pt", "Portuguese"}, {"de", "German"},     {"it", "Italian"}, {"id", "Indonesian"}, {"tr", "Turkish"},
};

// The code must match exactly. An unlisted one gives an empty name, for which Select logs no
// warning.
std::string_view DeviceLanguage() {
    for (const auto& [code, name] : kDeviceLanguages) {
        if (code == GetHost().language) return name;
    }
    return {};
}

struct Table {
    std::vector<std::string> languages;
    /// One text for each language.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    /// Empty until a language has been settled on.
    std::optional<std::size_t> column;

    // Without a file, or with a header that names no language, languages stays empty, and Get,
    // language and SetLanguage test for that before they use a column.
    Table() {
        if (!Assets::Exists(kTablePath)) return;
        auto rows = ParseCsv(Assets::Read(kTablePath));
        if (rows.empty() || rows.front().size() < 2) return;

        // Must come before the rows are added, because Add sizes each row by the number of
        // languages. The header's first cell stands over the keys and is skipped.
        languages.assign(rows.front().begin() + 1, rows.front().end());
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) Add(std::move(*row));
    }

    void Add(std::vector<std::string> row) {
        if (row.size() < 2 || row.front().empty()) return;
        const std::string key = std::move(row.front());
        row.erase(row.begin());
        // Makes every column index valid for every row. With three languages, a row with one text
        // gains two empty ones, and surplus cells are dropped.
        row.resize(languages.size());
        // A repeated key takes the later row's texts.
        if (!texts.insert_or_assign(key, std::move(row)).second) {
            Log::Warning("Localization key '{}' is already present", key);
        }
    }

    /// Answers whether there is such a column; otherwise the first is selected.
    bool Select(std::string_view name) {
        const auto found = std::find(languages.begin(), languages.end(), name);
        const bool known = found != languages.end();
        column = known ? found - languages.begin() : 0;
        if (!known && !name.empty()) Log::Warning("Language not found: {}", name);
        return known;
    }

    void Choose(std::string_view name) {
        // A fallback to the first column is not stored, so an unknown name leaves the preference
        // as it was.
        if (Select(name)) Preferences::SetString(kPreference, std::string(name));
    }
};

}  // namespace

std::string Get(std::string_view key) {
    auto& table = RunState<Table>();
    if (table.languages.empty()) {
        Log::Error("No localization data present");
        return {};
    }
    if (!table.column) table.Select(Preferences::GetString(kPreference));

    const auto row = table.texts.find(key);
    if (row == table.texts.end()) return std::string(key);
    const std::string& text = row->second[*table.column];
    return text.empty() ? row->second.front() : text;
}

bool Has(std::string_view key) {
    return RunState<Table>().texts.contains(key);
}

std::string FormatWith(std::string_view key, fmt::format_args arguments) {
    std::string text = Get(key);
    // A pattern that does not suit its arguments throws before the assignment, so text still holds
    // the unformatted pattern.
    Guarded(key, [&] { text = fmt::vformat(text, arguments); });
    return text;
}

std::string language() {
    auto& table = RunState<Table>();
    if (table.languages.empty()) return {};
    if (!table.column) table.Choose(Preferences::GetString(kPreference, DeviceLanguage()));
    return table.languages[*table.column];
}

void SetLanguage(std::string_view name) {
    auto& table = RunState<Table>();
    if (table.languages.empty()) return;
    if (table.column && table.languages[*table.column] == name) return;
    // Done before Choose, which writes the preference again only for a name that is a column.
    if (name.empty()) Preferences::Erase(kPreference);
    table.Choose(name);
}

const std::vector<std::string>& Languages() {
    return RunState<Table>().languages;
}

}  // namespace game::Localization
