/*
 * Settings are looked up in a map of overrides first and then in the environment. An override may
 * itself hold nullopt, which hides the environment variable. Each set or clear moves a counter on,
 * by which readers can tell that a parsed value is out of date.
 */
#include "platform/win/settings.h"

#include <cstdlib>
#include <map>

namespace zq {
namespace {

struct Overrides {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::optional<std::string>, std::less<>> values;
};

Overrides& State()
{
    static Overrides state;
    return state;
}

uint64_t generation = 1;

}  // namespace

std::optional<std::string> GetSetting(std::string_view name)
{
    Overrides& state = State();
    auto it = state.values.find(name);
    // Returned even when it is nullopt, so the environment is not asked.
    if (it != state.values.end())
        return it->second;
    const std::string variable = "ZQ_" + std::string(name);
    if (const char* value = std::getenv(variable.c_str()))
        return std::string(value);
    return std::nullopt;
}

std::string GetSetting(std::string_view name, std::string_view fallback)
{
    std::optional<std::string> value = GetSetting(name);
    return value ? *value : std::string(fallback);
}

void SetSetting(std::string_view name, std::optional<std::string> value)
{
    Overrides& state = State();
    state.values.insert_or_assign(std::string(name), std::move(value));
    ++generation;
}

void ClearSetting(std::string_view name)
{
    Overrides& state = State();
    auto it = state.values.find(name);
    if (it != state.values.end())
        state.values.erase(it);
    ++generation;
}

uint64_t SettingsGeneration()
{
    return generation;
}

ScopedSetting::ScopedSetting(std::string name, std::optional<std::string> value) : name_(std::move(name))
{
    Overrides& state = State();
    auto it = state.values.find(name_);
    // The former override must be copied before SetSetting replaces it.
    if (it != state.values.end()) {
        hadOverride_ = true;
        previous_ = it->second;
    }
    SetSetting(name_, std::move(value));
}

ScopedSetting::~ScopedSetting()
{
    // Tells a former override of nullopt from no override at all, which previous_ alone cannot.
    if (hadOverride_)
        SetSetting(name_, previous_);
    else
        ClearSetting(name_);
}

}  // namespace zq
