#pragma once
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

class VirtualGame;

/// Lays the frames around each switch of a level's view, between the hero's back and his own eyes, side by side
/// on one PNG, so that a flight can be looked at frame by frame.
class ContactSheets {
public:
    /// With an empty folder it does nothing.
    ContactSheets(VirtualGame& game, std::string folder);

    /// Called after every frame.
    void Watch();

private:
    void Keep();
    void Write();

    VirtualGame& _game;
    std::string _folder;
    int _scene = -1;
    int _view = -1;     ///< Of the scene's camera view, while it has one.
    std::string _name;  ///< Of the sheet being filled; empty between switches.
    float _endsAt = 0;
    std::vector<engine::Bitmap> _frames;  ///< Those before a switch, then those of its sheet.
    int _arrivals = 0, _departures = 0;
};
