/*
 * Loads the service settings once, on first use, and lets a file of the same name in the data
 * folder override them. Later changes to that file are not seen while the loaded settings are
 * held.
 */
#include "engine/platform/service_settings.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/scene/application.h"

namespace engine {
namespace {
constexpr std::string_view kName = "services";
}

void ServiceSettings::Describe(Type<ServiceSettings>& type) {
    type.Field<&ServiceSettings::analyticsAddress>("analyticsAddress")
        .Field<&ServiceSettings::remoteValuesAddress>("remoteValuesAddress")
        .Field<&ServiceSettings::probeAddress>("probeAddress")
        .Field<&ServiceSettings::advertKey>("advertKey");
}

const ServiceSettings& ServiceSettings::Current() {
    static Ref<ServiceSettings> settings;
    if (!settings) {
        settings = Assets::Load<ServiceSettings>(kName);
        settings->ApplyOverrides();
    }
    return *settings;
}

void ServiceSettings::ApplyOverrides() {
    const std::string path = fmt::format("{}/{}.json", Application::Current().DataFolder(), kName);
    try {
        const std::optional<std::string> text = Outside<FileSystem>()->Read(path);
        if (!text) return;
        // Overrides go into a copy, so a file that fails halfway leaves the settings exactly as
        // they were loaded.
        ServiceSettings changed = *this;
        FromSaveJson(Json::Parse(*text), changed);
        *this = changed;
    } catch (const std::runtime_error& error) {
        LogWarning("{} is ignored: {}", path, error.what());
    }
}

std::string ServiceSettings::ProbeHost() const {
    const size_t scheme = probeAddress.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // For "host:80/x" there is no scheme, so the start is 0, the colon is found at 4 and "host"
    // remains. With no delimiter, the rest of the text is taken.
    return probeAddress.substr(start, probeAddress.find_first_of(":/?#", start) - start);
}

}  // namespace engine
