#pragma once

namespace engine {

/// A social network's client, which the game only starts. Most platforms provide none.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void Initialize() = 0;
};

}  // namespace engine
