#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct Store {
    Store() {
        Guarded("preferences", [this] {
            const auto text = ReadFile(path);
            if (!text) return;
            Json parsed = Json::parse(*text, nullptr, false);
            if (!parsed.is_object()) return SetAsideDamaged(path);
            for (auto& [key, value] : parsed.items()) {
                if (value.is_primitive()) values[key] = std::move(value);
            }
        });
    }

    std::string path = DataPath("preferences.json");
    Json values = Json::object();
    bool changed = false;
    FileWriter writer;
};

/// A write that failed is told, and the values are written again with the next save.
void ReportFailedWrites(Store& store) {
    for (const auto& written : store.writer.TakeWritten()) {
        if (written.IsWritten()) continue;
        ReportFault(fmt::format("Saving the preferences: {}", written.error));
        store.changed = true;
    }
}

const Json* Find(std::string_view key) {
    const Json& values = RunState<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

Json& Edit() {
    auto& store = RunState<Store>();
    store.changed = true;
    return store.values;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Find(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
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

void Preferences::Save() {
    auto& store = RunState<Store>();
    ReportFailedWrites(store);
    if (!store.changed) return;
    store.writer.Add("preferences.json", store.path,
                     store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    store.changed = false;
}

void Preferences::Flush() {
    auto& store = RunState<Store>();
    store.writer.Flush();
    ReportFailedWrites(store);
}

}  // namespace engine
