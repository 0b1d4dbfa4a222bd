/*
 * Reads named values from a web address or, when none is set, from a packaged asset. Both ways
 * give the same list of text pairs behind a pending answer, so the caller polls without knowing
 * the source. Failed requests and unusable JSON come back as the error text of the result.
 */
#include "engine/platform/remote_values.h"

#include "engine/platform/service.h"
#include "engine/platform/service_settings.h"

namespace engine {
namespace {

constexpr float kTimeout = 3;  // Start-up waits for the answer.
constexpr size_t kLongestAnswer = 64 << 10;

RemoteRoot RootIn(const WebResponse& response) {
    if (!response.error.empty()) return {response.error};
    try {
        const Json object = Json::Parse(response.body);
        if (!object.IsObject()) return {"the answer is not a JSON object"};
        RemoteRoot root;
        for (size_t i = 0; i < object.Keys().size(); ++i) {
            const Json& value = object.Items()[i];
            // Text is taken without its quotes and anything else as JSON, so "a" becomes a, and 5
            // becomes the text 5.
            root.children.push_back({object.Keys()[i], value.IsText() ? value.Text() : value.Dump()});
        }
        return root;
    } catch (const ContentError& error) {
        return {error.what()};
    }
}

class WebRead final : public Pending<RemoteRoot> {
public:
    // The request leaves on construction; Poll only looks for its answer.
    explicit WebRead(const std::string& address)
        : _request(
              Network::Current().Send({.address = address, .timeout = kTimeout, .longestAnswer = kLongestAnswer})) {}

    const RemoteRoot* Poll() override {
        const WebResponse* response = _request->Poll();
        // The answer is parsed once and kept, so later polls return the same pointer, which is
        // valid as long as this object.
        if (response && !_root) _root = RootIn(*response);
        return _root ? &*_root : nullptr;
    }

private:
    std::unique_ptr<Pending<WebResponse>> _request;
    std::optional<RemoteRoot> _root;
};

class JsonRemoteValues final : public System, public RemoteValues {
public:
    std::unique_ptr<Pending<RemoteRoot>> ReadRoot() override {
        const std::string& address = ServiceSettings::Current().remoteValuesAddress;
        if (!address.empty()) return std::make_unique<WebRead>(address);
        RemoteRoot root;
        for (const auto& [key, value] : Assets::Load<PackagedRemoteValues>("remote_values")->values) {
            // Numbers become text to match what the web path delivers.
            root.children.push_back({key, std::to_string(value)});
        }
        return std::make_unique<Answered<RemoteRoot>>(std::move(root));
    }
};

}  // namespace

RemoteValues& RemoteValues::Current() { return ProvidedOr<RemoteValues, JsonRemoteValues>(); }

void PackagedRemoteValues::Describe(Type<PackagedRemoteValues>& type) {
    type.Field<&PackagedRemoteValues::values>("values");
}

}  // namespace engine
