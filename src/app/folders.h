#pragma once
#include <string>

/// The nearest `content/` beside or above the running program. Throws `UsageError` when there is none.
std::string DefaultContentFolder();

/// `holdfire` in the XDG data folder.
std::string DefaultDataFolder();
