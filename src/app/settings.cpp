/*
 * Reads settings.json into a run-wide record on the first GetSettings call, throwing unless each
 * expected field is present with the right type.
 */
#include "app/settings.h"

#include <nlohmann/json.hpp>

#include "app/prelude.h"
#include "engine/core/assets.h"

namespace game {

namespace {

struct LoadedSettings : Settings {
    LoadedSettings() {
        // The parser's own messages quote the text, which holds the password.
        const auto json = nlohmann::json::parse(Assets::Read("settings.json"), nullptr, false);
        // With exceptions off, malformed text parses to a discarded value, which is no object
        // either, so this catches both cases.
        if (!json.is_object()) throw std::runtime_error("settings.json is not a JSON object");

        const auto read = [&json](const char* field, auto& value) {
            // The variable's own type sets the expected JSON type: devMode is a bool, so a 1 in
            // the file throws.
            if (!json.contains(field) || json[field].type() != nlohmann::json(value).type()) {
                throw std::runtime_error(fmt::format("settings.json: {} is missing or of the wrong type", field));
            }
            json[field].get_to(value);
        };
        read("version", version);
        read("savePassword", savePassword);
        read("adKey", adKey);
        read("devMode", devMode);
    }
};

}  // namespace

const Settings& GetSettings() {
    return RunState<LoadedSettings>();
}

}  // namespace game
