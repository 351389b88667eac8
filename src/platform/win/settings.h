#pragma once

// The platform's settings: a value set in code (by the host or a test) wins over the environment
// variable ZQ_<name>; names are upper case ("CODEPAGE", "REGISTRY").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

std::optional<std::string> GetSetting(std::string_view name);
std::string GetSetting(std::string_view name, std::string_view fallback);

// nullopt makes the setting absent whatever the environment holds.
void SetSetting(std::string_view name, std::optional<std::string> value);
// Back to the environment.
void ClearSetting(std::string_view name);

// Changes whenever a setting is set or cleared; lets readers keep a parsed value.
uint64_t SettingsGeneration();

// Sets a setting for one scope (a test) and puts the former state back.
class ScopedSetting {
public:
    ScopedSetting(std::string name, std::optional<std::string> value);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    bool hadOverride_ = false;
    std::optional<std::string> previous_;
};

}  // namespace zq
