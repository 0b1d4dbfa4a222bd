/*
 * Supplies the network used when the platform provides none. Each question gets an answer object
 * that is complete from the first poll and carries an error, so callers handle being offline
 * through the same path as any failed request.
 */
#include "engine/platform/network.h"

#include "engine/scene/application.h"

namespace engine {
namespace {
constexpr const char* kOffline = "there is no connection";
}

Network& Network::Current() {
    static Network offline;
    Network* provided = Outside<Network>();
    return provided ? *provided : offline;
}

std::unique_ptr<Pending<WebResponse>> Network::Send(const WebRequest& /*request*/) {
    return std::make_unique<Answered<WebResponse>>(WebResponse{kOffline});
}

std::unique_ptr<Pending<HostAddress>> Network::LookUp(const std::string& /*hostName*/) {
    return std::make_unique<Answered<HostAddress>>(HostAddress{kOffline});
}

std::unique_ptr<Pending<PingReply>> Network::Ping(const PingRequest& /*request*/) {
    return std::make_unique<Answered<PingReply>>(PingReply{PingReply::Status::Failed, kOffline});
}

}  // namespace engine
