/*
 * Takes a reduced screenshot after each frame of a scene that has a camera view, and keeps only
 * the last few until that view changes. A change gives the sheet a name and an end time. From then
 * on the frames pile up, until Write lays them out in a grid, saves it and empties the store. A
 * non-empty _name is what marks a sheet as being filled.
 */
#include "playtest/contact_sheets.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/scene/scenes.h"
#include "harness/virtual_game.h"
#include "level/route/player_camera_view.h"

using namespace engine;

namespace {
constexpr int kShrink = 4;             // Each frame a quarter of the width and height of the window.
constexpr int kFramesBefore = 3;       // Kept back, so that a sheet begins just before its switch.
constexpr float kSecondsAfter = 1.5f;  // Real time, longer than a flight.
constexpr int kColumns = 10;
constexpr int kGap = 2;  // Pixels of dark grey between frames.
constexpr uint8_t kGapGrey = 40;

Bitmap Shrunk(const Bitmap& picture) {
    // The division drops what is left over at the right and bottom: a width of 542 gives 135, and
    // the last 2 columns are never read.
    Bitmap small(picture.width / kShrink, picture.height / kShrink);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy) {
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum += picture.bytes[((y * kShrink + dy) * picture.width + x * kShrink + dx) * 4 + channel];
                }
                // The mean of 16 pixels, rounded down.
                small.bytes[(y * small.width + x) * 4 + channel] = static_cast<uint8_t>(sum / (kShrink * kShrink));
            }
        }
    }
    return small;
}
}  // namespace

ContactSheets::ContactSheets(VirtualGame& game, std::string folder) : _game(game), _folder(std::move(folder)) {
    if (!_folder.empty()) std::filesystem::create_directories(_folder);
}

void ContactSheets::Watch() {
    if (_folder.empty()) return;
    // Another scene discards a sheet still being filled and starts the numbering of arrivals and
    // departures again.
    if (std::exchange(_scene, Scenes::ActiveIndex()) != Scenes::ActiveIndex()) {
        _view = -1;
        _name.clear();
        _frames.clear();
        _arrivals = _departures = 0;
    }
    const Ref<PlayerCameraView> camera = FindInScene<PlayerCameraView>();
    if (!camera) return;
    Keep();
    const int view = static_cast<int>(camera->View());
    // The first view seen in a scene is no switch, hence the test for -1. A switch while a sheet
    // is being filled starts no second one, but _view still follows it.
    if (std::exchange(_view, view) != view && _view != -1 && _name.empty()) {
        const bool arrives = camera->View() == PlayerCameraView::ViewState::FirstPerson;
        _name = fmt::format("scene{:02}-{}-{}", _scene, arrives ? "arrival" : "departure",
                            arrives ? ++_arrivals : ++_departures);
        _endsAt = Time::RealNow() + kSecondsAfter;
    }
    if (!_name.empty() && Time::RealNow() >= _endsAt) Write();
}

void ContactSheets::Keep() {
    // The view's state is read after the frame, so this frame belongs to a sheet that begins now.
    _frames.push_back(Shrunk(_game.Screenshot()));
    // Between switches three frames remain, the newest included, so a sheet opens with two frames
    // from before the switch and the one in which it was noticed.
    if (_name.empty() && std::ssize(_frames) > kFramesBefore) _frames.erase(_frames.begin());
}

void ContactSheets::Write() {
    // Watch calls Keep first, so there is at least one frame here.
    const int width = _frames.front().width, height = _frames.front().height;
    // Rounds up: 93 frames need (93 + 9) / 10 = 10 rows.
    const int rows = (std::ssize(_frames) + kColumns - 1) / kColumns;
    Bitmap sheet(kColumns * (width + kGap) + kGap, rows * (height + kGap) + kGap);
    // Each fourth byte is alpha, which must be 255 or the gaps would be transparent.
    for (size_t byte = 0; byte < sheet.bytes.size(); ++byte) sheet.bytes[byte] = byte % 4 == 3 ? 255 : kGapGrey;
    for (size_t i = 0; i < _frames.size(); ++i) {
        // With frames 135 wide, frame 12 falls in column 2 of row 1, and its left edge is at 2 + 2
        // * 137 = 276.
        const int left = kGap + static_cast<int>(i) % kColumns * (width + kGap);
        const int top = kGap + static_cast<int>(i) / kColumns * (height + kGap);
        for (int y = 0; y < height; ++y) {
            std::copy_n(&_frames[i].bytes[y * width * 4], width * 4,
                        &sheet.bytes[((top + y) * sheet.width + left) * 4]);
        }
    }
    sheet.SavePng(fmt::format("{}/{}.png", _folder, _name));
    _name.clear();
    _frames.clear();
}
