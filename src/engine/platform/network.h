#pragma once
#include <memory>
#include <string>

namespace engine {

/// An answer that is on its way. Destroying it abandons the question.
template <class Answer>
class Pending {
public:
    virtual ~Pending() = default;

    /// Never waits; null until the answer has come.
    virtual const Answer* Poll() = 0;
};

template <class Answer>
class Answered final : public Pending<Answer> {
public:
    explicit Answered(Answer answer) : _answer(std::move(answer)) {}
    const Answer* Poll() override { return &_answer; }

private:
    Answer _answer;
};

struct WebRequest {
    enum class Method { Get, Head, Post };

    std::string address;
    Method method = Method::Get;
    std::string body = {};     ///< JSON lines, to be posted.
    float timeout = 0;         ///< Real seconds; 0 for none.
    size_t longestAnswer = 0;  ///< Bytes, beyond which the request fails; with 0 the answer's body is dropped.
};

struct WebResponse {
    std::string error;  ///< Empty when it worked; a status of 400 or more is an error too.
    int status = 0;
    std::string body = {};
};

struct HostAddress {
    std::string error;
    std::string address = {};  ///< The first IPv4 one; empty when the host has none.
};

struct PingRequest {
    std::string address;
    size_t bytes = 32;
    int timeToLive = 64;
    bool dontFragment = true;
    float timeout = 10;  ///< Real seconds.
};

struct PingReply {
    enum class Status { Success, TimedOut, Unreachable, Failed };

    Status status;
    std::string error = {};  ///< Why it failed.
};

/// The internet. This base class is a device without a connection.
class Network {
public:
    /// The one that the platform provides, or else one without a connection.
    static Network& Current();

    virtual ~Network() = default;

    /// Whether the device is joined to any network at all.
    virtual bool IsReachable() { return false; }
    virtual std::unique_ptr<Pending<WebResponse>> Send(const WebRequest& request);
    virtual std::unique_ptr<Pending<HostAddress>> LookUp(const std::string& hostName);
    virtual std::unique_ptr<Pending<PingReply>> Ping(const PingRequest& request);
};

/// The real one. It speaks only HTTP and HTTPS, and verifies certificates.
class SystemNetwork : public Network {
public:
    bool IsReachable() override;
    std::unique_ptr<Pending<WebResponse>> Send(const WebRequest& request) override;
    std::unique_ptr<Pending<HostAddress>> LookUp(const std::string& hostName) override;
    std::unique_ptr<Pending<PingReply>> Ping(const PingRequest& request) override;

private:
    bool _reachable = false;
    double _nextCheck = 0;  ///< Steady-clock seconds.
};

}  // namespace engine
