/*
 * Keeps the preferences as one flat JSON object in memory, loaded from a file of the data folder.
 * Getters and setters work on that object alone; Save stages its whole text in the journal, and
 * Flush also has the journal commit it.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "engine/storage/save_journal.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "preferences.json";

struct Store {
    Store() {
        // A file that is there but cannot be read stops the run (UnreadableSave), as it would for a record.
        const auto text = ReadDataFile(kFile);
        if (!text) return;
        // With exceptions off, broken text gives a discarded value, which is no object, so it is
        // set aside just like valid JSON of another shape.
        Json parsed = Json::parse(*text, nullptr, false);
        if (!parsed.is_object()) {
            Guarded("preferences", [] { SetAsideDamaged(DataPath(kFile)); });
            return;
        }
        for (auto& [key, value] : parsed.items()) {
            // Nested arrays and objects are left out, and so are gone from the file after the next
            // save.
            if (value.is_primitive()) values[key] = std::move(value);
        }
    }

    Json values = Json::object();
};

const Json* Find(std::string_view key) {
    const Json& values = RunState<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

Json& Edit() {
    return RunState<Store>().values;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Find(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    // A larger whole number is brought to the nearest int: 3,000,000,000 gives 2,147,483,647. A
    // double holds every int exactly.
    return static_cast<int>(std::clamp<double>(value->get<double>(), INT32_MIN, INT32_MAX));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Edit()[key] = value;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Edit()[key] = std::move(value);
}

void Preferences::Erase(std::string_view key) {
    Edit().erase(key);
}

// Staged even when nothing changed, so that a save that failed goes again with the next.
void Preferences::Save() {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // would throw.
    Journal().Stage(std::string(kFile),
                    RunState<Store>().values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

void Preferences::Flush() {
    Save();
    auto& journal = Journal();
    journal.CommitLater();
    journal.Flush();
    journal.Report();
}

}  // namespace engine
