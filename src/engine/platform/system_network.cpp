/*
 * Answers network questions through the operating system without blocking the caller. Reachability
 * is judged from the local interfaces, a host lookup runs on its own thread, and a ping uses a
 * non-blocking socket that is read on each poll. Lookups and pings begin when their object is
 * constructed, and keep their first answer for later polls.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/platform/network.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenChecks = 1;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool HasConnectedInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before the family is
        // read.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        // Loopback runs even on a device without a connection, so it doesn't count.
        if (addressed && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

HostAddress Resolve(const std::string& hostName) {
    addrinfo* list = nullptr;
    if (const int code = getaddrinfo(hostName.c_str(), nullptr, nullptr, &list)) return {gai_strerror(code)};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(list, freeaddrinfo);
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        // Only IPv4 is taken, as Ping accepts no other kind. A host with none gives an empty
        // address and no error.
        if (entry->ai_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN];
        return {.address =
                    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text)};
    }
    return {};
}

/// The system's resolver can only block, so it gets a thread that nobody ever waits for.
class HostLookup final : public Pending<HostAddress> {
public:
    explicit HostLookup(const std::string& hostName) {
        // The task owns the shared state and the thread gets its own copy of the name, so this
        // object may be destroyed before the resolver returns. A future from a packaged task
        // doesn't wait in its destructor, as one from std::async would.
        std::packaged_task<HostAddress(const std::string&)> task(Resolve);
        _future = task.get_future();
        std::thread(std::move(task), hostName).detach();
    }

    const HostAddress* Poll() override {
        // A future can be read only once, so the answer is moved into the optional, and the future
        // is not touched again.
        if (!_answer && _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) _answer = _future.get();
        return _answer ? &*_answer : nullptr;
    }

private:
    std::future<HostAddress> _future;
    std::optional<HostAddress> _answer;
};

/// Uses the kind of socket that needs no privileges: the kernel fills in the echo's identifier and
/// checksum, and passes on only the replies to it.
class Echo final : public Pending<PingReply> {
public:
    explicit Echo(const PingRequest& request)
        : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP)),
          _deadline(SteadySeconds() + request.timeout) {
        if (_socket < 0 || !Send(request)) _reply = {PingReply::Status::Failed, std::generic_category().message(errno)};
    }

    ~Echo() override {
        if (_socket >= 0) close(_socket);
    }

    const PingReply* Poll() override {
        if (_reply) return &*_reply;
        icmphdr header{};
        // This kind of socket delivers the ICMP header first, without the IP header. The buffer
        // holds no more than that, and the rest of the reply is discarded.
        if (recv(_socket, &header, sizeof header, 0) > 0) {
            _reply = {header.type == ICMP_ECHOREPLY ? PingReply::Status::Success : PingReply::Status::Unreachable};
        } else if (errno != EAGAIN && errno != EINTR) {
            // IP_RECVERR makes ICMP errors, such as an expired time to live, appear here as a
            // failed receive.
            _reply = {PingReply::Status::Unreachable};
        } else if (SteadySeconds() > _deadline) {
            // Checked only after finding nothing to receive, so a reply that is already waiting
            // counts even if the poll comes late.
            _reply = {PingReply::Status::TimedOut};
        }
        return _reply ? &*_reply : nullptr;
    }

private:
    bool Send(const PingRequest& request) const {
        sockaddr_in host{.sin_family = AF_INET};
        // inet_pton doesn't set errno for malformed text, so this gives the constructor a
        // meaningful message to report.
        errno = EINVAL;
        if (inet_pton(AF_INET, request.address.c_str(), &host.sin_addr) != 1) return false;

        const auto set = [this](int option, int value) {
            return setsockopt(_socket, IPPROTO_IP, option, &value, sizeof value) == 0;
        };
        // The header takes 8 bytes, so the default 32 make a packet of 40. Zeros suit every field
        // but the type, which is the first byte.
        std::string packet(sizeof(icmphdr) + request.bytes, '\0');
        packet[0] = ICMP_ECHO;
        // The chain stops at the first failure, leaving its errno for the constructor. With
        // fragmenting forbidden, a packet too large for the known path makes send fail, which is
        // reported as Failed.
        return set(IP_TTL, request.timeToLive) && set(IP_RECVERR, 1) &&
               set(IP_MTU_DISCOVER, request.dontFragment ? IP_PMTUDISC_DO : IP_PMTUDISC_DONT) &&
               connect(_socket, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0 &&
               send(_socket, packet.data(), packet.size(), 0) >= 0;
    }

    int _socket;
    double _deadline;
    std::optional<PingReply> _reply;
};

}  // namespace

bool SystemNetwork::IsReachable() {
    // Listing the interfaces is limited to once a second: after a check at 100.0, a call at 100.5
    // returns the stored result, and one at 101.0 checks again.
    if (SteadySeconds() >= _nextCheck) {
        _nextCheck = SteadySeconds() + kSecondsBetweenChecks;
        _reachable = HasConnectedInterface();
    }
    return _reachable;
}

std::unique_ptr<Pending<HostAddress>> SystemNetwork::LookUp(const std::string& hostName) {
    // Settings without a probe address lead to an empty name, which is answered at once without
    // starting a thread.
    if (hostName.empty()) return std::make_unique<Answered<HostAddress>>(HostAddress{"no host name is set"});
    return std::make_unique<HostLookup>(hostName);
}

std::unique_ptr<Pending<PingReply>> SystemNetwork::Ping(const PingRequest& request) {
    return std::make_unique<Echo>(request);
}

}  // namespace engine
