#pragma once
#include <map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/platform/network.h"

namespace engine {

struct RemoteRoot {
    struct Child {
        std::string key;
        std::string value;
    };

    std::string error;  ///< Empty when the read worked.
    std::vector<Child> children = {};
};

/// A hosted database of named values.
class RemoteValues {
public:
    /// The built-in one gets a JSON object from the set address, or else takes `remote_values.json`.
    static RemoteValues& Current();

    virtual ~RemoteValues() = default;

    virtual std::unique_ptr<Pending<RemoteRoot>> ReadRoot() = 0;
};

/// What stands in for the database while no address is set.
class PackagedRemoteValues : public Asset {
public:
    static void Describe(Type<PackagedRemoteValues>& type);

    std::map<std::string, int, std::less<>> values;
};

}  // namespace engine
