#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"

/// Things that the menus give for watching an advert.
namespace RewardOffers {

/// Whether the player is far enough into the game to be offered any.
bool AreOpen();
/// Does nothing in a scene without the advert front end.
void Show(const engine::Tracked& owner, const std::string& placement, std::function<void()> onReward);

}  // namespace RewardOffers
