/*
 * Polls keyboard and mouse each frame and puts the result on the player's board, where approvers
 * decide what the attempts lead to. The axes are read before the buttons, because starting a run
 * depends on this frame's movement input. During a pause or a locked view, only the scroll wheel
 * gets through.
 */
#include "player/control/player_input_pc.h"

#include "engine/input/input.h"

namespace Vantor {

namespace {

namespace Input = engine::Input;

constexpr engine::Key kSuicideKey = engine::Key::K;
constexpr float kSuicideDamage = 1000;

void Toggle(Activity& activity) {
    if (activity.Active()) {
        activity.TryStop();
    } else {
        activity.TryStart();
    }
}

void ReadAxes(Player& player) {
    // Aiming while prone holds the player in place, but he can still look around.
    const bool pinned = player.Aim.Active() && player.Prone.Active();
    player.MoveInput.Set(pinned ? engine::Vec2() : engine::Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")));
    player.LookInput.Set({Input::Axis("Mouse X"), Input::Axis("Mouse Y")});
}

void ReadMovementButtons(Player& player) {
    if (Input::WasButtonPressed("Jump")) player.Jump.TryStart();

    if (Input::IsButtonHeld("Run")) {
        // Checked while the key is held, not just when it is pressed, so a run can begin on
        // landing or once the player turns forward.
        if (!player.Run.Active() && player.IsGrounded.Get() && player.MoveInput.Get().y > 0) player.Run.TryStart();
    } else if (Input::WasButtonReleased("Run") && player.Run.Active()) {
        player.Run.ForceStop();  // On the release alone: a run that other code started goes on while the key is up.
    }

    // Crouch wins when both keys are pressed in the same frame.
    if (Input::WasButtonPressed("Crouch")) {
        Toggle(player.Crouch);
    } else if (Input::WasButtonPressed("Prone")) {
        Toggle(player.Prone);
    }
}

void ReadEquipmentButtons(Player& player) {
    const Items::ItemPtr held = player.EquippedItem.Get();
    if (Input::WasButtonPressed("Drop") && held && !player.Reload.Active() && !player.Healing.Active()) {
        player.DropItem.Try(held);
        // The item is on its way out, so no use, reload or aim follows in this frame.
        return;
    }
    if (Input::WasButtonPressed("ChangeUseMode")) player.ChangeUseMode.Try();
    if (Input::IsButtonHeld("UseEquipment")) {
        // The first argument is false in the frame of the press and true after it: a key held for
        // three frames gives false, true, true. That lets single and continuous use be told apart.
        player.UseItem.Try(!Input::WasButtonPressed("UseEquipment"), Input::IsButtonHeld("AlternateUse") ? 1 : 0);
    }
    if (Input::WasButtonPressed("ReloadEquipment")) player.Reload.TryStart();

    if (Input::IsButtonHeld("Aim")) {
        player.Aim.TryStart();
        // As long as the aim key is down, healing can't be started from here.
        return;
    }
    if (Input::WasButtonReleased("Aim")) player.Aim.ForceStop();
    if (Input::IsButtonHeld("Heal")) player.Healing.TryStart();
}

}  // namespace

void PlayerInput_PC::Describe(engine::Type<PlayerInput_PC>& type) { type.Operation<&PlayerInput_PC::Fire>("Fire"); }

void PlayerInput_PC::Frame() {
    Vantor::Player& player = *Player();
    if (player.Pause.Active() || player.ViewLocked.Get()) {
        // Cleared explicitly, since the board would otherwise keep the last input and the player
        // would walk on through the pause.
        player.MoveInput.Set({});
        player.LookInput.Set({});
    } else {
        ReadAxes(player);
        player.Interact.Set(Input::IsButtonHeld("Interact"));
        ReadMovementButtons(player);
        ReadEquipmentButtons(player);
        // Goes through the health attempt instead of setting the value, so the rules for damage
        // still apply.
        if (Input::WasPressed(kSuicideKey)) player.ChangeHealth.Try({.Delta = -kSuicideDamage});
    }
    player.ScrollValue.Set(Input::Axis("Mouse ScrollWheel"));
}

}  // namespace Vantor
