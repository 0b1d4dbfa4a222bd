#pragma once
#include <set>
#include <string>
#include <vector>

class VirtualGame;

/// Writes a numbered PNG at each notable moment of a run.
class Photographer {
public:
    /// With an empty folder it does nothing.
    Photographer(VirtualGame& game, std::string folder);

    bool IsWorking() const { return !_folder.empty(); }

    /// Looks out for the moments of a level; called after every frame.
    void Watch();
    /// Once for each moment of each level, after `delay` real seconds.
    void Shoot(const std::string& moment, float delay = 0);

private:
    struct Planned {
        std::string name;
        float time;
    };

    void TakeDue();

    VirtualGame& _game;
    std::string _folder;
    std::set<std::string> _seen;
    std::vector<Planned> _planned;
    int _taken = 0;
    bool _killShotWasOn = false;
};
