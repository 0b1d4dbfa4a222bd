/*
 * Keeps the music setting, applies it to the scene's music source and shows it on switch buttons.
 * On waking, the stored states are loaded and pushed through SetMusic, which also handles every
 * later change made by the operations. Switches listen for the change while enabled and pick the
 * sprite to match.
 */
#include "services/device/sound_management.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/shell/save_system.h"

namespace {
// Used for both loading and saving, so a changed key would no longer find settings stored under
// the old one.
constexpr std::string_view kSaveKey = "sound_management";
}

void SoundManagement::States::Describe(engine::Type<States>& type) {
    type.Field<&States::musicDisabled>("musicDisabled").Field<&States::soundDisabled>("soundDisabled");
}

void SoundManagement::Describe(engine::Type<SoundManagement>& type) {
    type.Field<&SoundManagement::_musicSource>("_musicSource")
        .Required()
        .Operation<&SoundManagement::EnableMusic>("EnableMusic")
        .Operation<&SoundManagement::DisableMusic>("DisableMusic")
        .Operation<&SoundManagement::SwitchMusic>("SwitchMusic")
        .Operation<&SoundManagement::UpdateState>("UpdateState");
}

void SoundManagement::WakeAsInstance() {
    // A default States, with nothing disabled, is passed along for the load. UpdateState then
    // sends the result through SetMusic, which also saves it again.
    SoundStates = Saves::SaveSystem::Load(kSaveKey, States());
    UpdateState();
}

// The setting is stored as its opposite: turning the music on sets musicDisabled to false. The
// states and the source are updated before the event is raised, so listeners that read SoundStates
// find the new value.
void SoundManagement::SetMusic(bool on) {
    SoundStates.musicDisabled = !on;
    _musicSource->SetMuted(!on);
    OnMusicStatChanged.Raise(on);
    Saves::SaveSystem::Save(SoundStates, kSaveKey);
}

void MusicSwitcher::Describe(engine::Type<MusicSwitcher>& type) {
    type.Field<&MusicSwitcher::_image>("_image")
        .Required()
        .Field<&MusicSwitcher::_enabledSprite>("_enabledSprite")
        .Field<&MusicSwitcher::_disabledSprite>("_disabledSprite")
        .Operation<&MusicSwitcher::Switch>("Switch");
}

void MusicSwitcher::ShowSetting() const {
    // Without a sound manager the image keeps the sprite it has.
    if (const auto sound = SoundManagement::Instance()) Show(!sound->SoundStates.musicDisabled);
}

void MusicSwitcher::OnEnabled() {
    if (const auto sound = SoundManagement::Instance()) sound->OnMusicStatChanged.Add(this, &MusicSwitcher::Show);
    // Another switch may have been pressed while this one was hidden.
    ShowSetting();
}

void MusicSwitcher::OnDisabled() {
    if (const auto sound = SoundManagement::Instance()) sound->OnMusicStatChanged.RemoveAll(*this);
}

void MusicSwitcher::Show(bool musicOn) const { _image->SetSprite(musicOn ? _enabledSprite : _disabledSprite); }
