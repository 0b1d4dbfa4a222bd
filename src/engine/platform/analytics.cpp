/*
 * Turns reported events into JSON lines that gather in a buffer until Flush. With no address set,
 * Flush writes them to a file; otherwise it moves them to a second string and posts them, and
 * BeginFrame polls for the answer. A post that fails is written to the file rather than sent
 * again. The second string holds lines only while their post is unanswered.
 */
#include "engine/platform/analytics.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/network.h"
#include "engine/platform/service.h"
#include "engine/platform/service_settings.h"

namespace engine {
namespace {

constexpr size_t kLargestFile = 1 << 20;
constexpr float kPostTimeout = 10;

/// Keeps events as JSON lines. Those that can't be posted go to the file, so that none is lost.
class EventLog final : public System, public Analytics {
public:
    EventLog() : _address(ServiceSettings::Current().analyticsAddress) {}

    ~EventLog() override {
        // Lines still awaiting an answer are older than the buffered ones, so they go first. Their
        // post may already have arrived, in which case those events end up in both places.
        Guarded({}, [this] { Append(_posting + _buffer); });
    }

    void Report(const std::string& name, const AnalyticsParameters& parameters) override {
        Json values = Json::Object();
        for (const AnalyticsParameter& parameter : parameters) {
            values.Set(parameter.key, std::visit([](const auto& value) { return Json(value); }, parameter.value));
        }
        Json line = Json::Object();
        line.Set("event", name);
        line.Set("parameters", std::move(values));
        _buffer += line.Dump() + '\n';
    }

    void Flush() override {
        if (_address.empty()) return Append(std::exchange(_buffer, {}));
        // Events reported while a post is under way stay in the buffer until a later Flush.
        if (_post || _buffer.empty()) return;  // One at a time keeps them in order.
        _posting = std::exchange(_buffer, {});
        _post = Network::Current().Send({_address, WebRequest::Method::Post, _posting, kPostTimeout});
    }

    void BeginFrame() override {
        const WebResponse* response = _post ? _post->Poll() : nullptr;
        if (!response) return;
        if (!response->error.empty()) Append(_posting);
        _posting.clear();
        _post.reset();
    }

private:
    static void Append(const std::string& lines) {
        if (lines.empty()) return;
        FileSystem& files = *Outside<FileSystem>();
        const std::string& folder = Application::Current().DataFolder();
        const std::string path = folder + "/analytics.jsonl";
        try {
            files.CreateFolders(folder);
            const uint64_t size = files.Size(path).value_or(0);
            // A batch that would take the file past 1,048,576 bytes starts a new one: with
            // 1,048,000 there and 1,000 to add, the old file is renamed first. A missing or empty
            // file is not renamed, so a single oversized batch is still written whole.
            if (size > 0 && size + lines.size() > kLargestFile) files.Rename(path, folder + "/analytics.1.jsonl");
            const std::unique_ptr<OutputFile> file = files.Open(path, FileSystem::Mode::Append);
            file->Write(lines);
            file->Close();
        } catch (const FileError& error) {
            LogWarning("analytics events are lost: {}", error.what());
        }
    }

    std::string _address;
    std::string _buffer;
    std::string _posting;
    std::unique_ptr<Pending<WebResponse>> _post;
};

}  // namespace

Analytics& Analytics::Current() { return ProvidedOr<Analytics, EventLog>(); }

}  // namespace engine
