/*
 * Carries out web requests with libcurl without blocking the caller. Send hands back a pending
 * answer at once; the transfer then advances only while its owner calls Poll, which returns null
 * until the end and the same response from then on. Incoming bytes gather in that response through
 * a callback, and a failed transfer leaves its reason as text in the error field.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include <optional>

#include "engine/platform/network.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

class Transfer final : public Pending<WebResponse> {
public:
    explicit Transfer(const WebRequest& request) : _longestAnswer(request.longestAnswer) {
        if (!_multi || !_easy) throw std::bad_alloc();
        Set(CURLOPT_URL, request.address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // A request that starts with https can't be redirected to plain http; one that starts with
        // http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.address.starts_with("https:") ? "https" : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning it must not wait for a slow host-name lookup.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Libcurl keeps this raw pointer, so the object must stay where it was built.
        Set(CURLOPT_WRITEDATA, this);
        if (request.method == WebRequest::Method::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method == WebRequest::Method::Post) {
            _headers.reset(curl_slist_append(nullptr, "Content-Type: application/x-ndjson"));
            Set(CURLOPT_HTTPHEADER, _headers.get());
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // The easy handle has to leave the multi handle before the members clean up either of them.
    ~Transfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    const WebResponse* Poll() override {
        if (_ended) return &_response;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK) {
            return End(curl_multi_strerror(code));
        }
        const CURLMsg* news = curl_multi_info_read(_multi.get(), &count);
        if (!news) return nullptr;
        if (news->data.result == CURLE_WRITE_ERROR) return End("the answer is too long");
        return End(news->data.result == CURLE_OK ? "" : curl_easy_strerror(news->data.result));
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 0 the body is dropped, yet reported as received, so that the transfer
        // goes on.
        if (transfer._longestAnswer == 0) return count;
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Poll
        // turns into its own message. With a limit of 10 and 8 bytes held, a piece of 3 would make
        // 11 and is refused whole.
        if (transfer._response.body.size() + count > transfer._longestAnswer) return 0;
        transfer._response.body.append(bytes, count);
        return count;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    const WebResponse* End(std::string error) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // A transfer's own error wins over the status; without one, 404 gives "status 404".
        _response.error =
            error.empty() && status >= kFirstErrorStatus ? fmt::format("status {}", status) : std::move(error);
        _ended = true;
        return &_response;
    }

    // Members are destroyed from last to first, so the header list outlives the easy handle that
    // points to it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    size_t _longestAnswer;
    WebResponse _response;
    bool _ended = false;
};

}  // namespace

std::unique_ptr<Pending<WebResponse>> SystemNetwork::Send(const WebRequest& request) {
    if (request.address.empty()) return std::make_unique<Answered<WebResponse>>(WebResponse{"no address is set"});
    // Runs once, before the first Transfer makes its handles.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<Transfer>(request);
}

}  // namespace engine
