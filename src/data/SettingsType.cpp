/*
 * Maps each setting to its name and back through one table, so both directions agree.
 */
#include "src/data/SettingsType.h"

#include <array>
#include <utility>

namespace data {

namespace {
// The 14 must match the entries: one entry too many does not compile, while a spare slot would
// hold a null name that the lookup by name then compares with.
constexpr std::array<std::pair<SettingsType, const char*>, 14> NAMES = {{
    {SettingsType::RESOLUTION, "RESOLUTION"},
    {SettingsType::BACKGROUND_VOLUME, "BACKGROUND_VOLUME"},
    {SettingsType::SFX_VOLUME, "SFX_VOLUME"},
    {SettingsType::VOICE_VOLUME, "VOICE_VOLUME"},
    {SettingsType::MOVIE_VOLUME, "MOVIE_VOLUME"},
    {SettingsType::QUALITY, "QUALITY"},
    {SettingsType::PLAYED_INTRO, "PLAYED_INTRO"},
    {SettingsType::OFFLINE_VIDEO, "OFFLINE_VIDEO"},
    {SettingsType::GGS_ASK_STATE, "GGS_ASK_STATE"},
    {SettingsType::GGS_AUTO_LOGIN, "GGS_AUTO_LOGIN"},
    {SettingsType::PROMPT_FOR_UPDATE, "PROMPT_FOR_UPDATE"},
    {SettingsType::ACCEPTED_PRIVACY_POLICY, "ACCEPTED_PRIVACY_POLICY"},
    {SettingsType::VERSION, "VERSION"},
    {SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, "MOBILE_VIDEO_PLAYBACK_MODE"},
}};
}  // namespace

const char* settingsTypeName(SettingsType type) {
  for (auto& [t, name] : NAMES)
    if (t == type) return name;
  // A value without an entry, such as 10, gives an empty text, not null.
  return "";
}

std::optional<SettingsType> settingsTypeFromName(std::string_view name) {
  for (auto& [t, n] : NAMES)
    if (name == n) return t;
  return std::nullopt;
}

}  // namespace data
