/*
 * Draws a magazine as one small image for each round, active for the rounds that are left and
 * inactive for those spent. ChangeBulletView rebuilds the images only when the magazine size
 * changes; otherwise it just switches their sprites.
 */
#include "player/hud/ammo_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace {

constexpr int kLongestLooseMagazine = 10;
constexpr float kSqueezePerBullet = 2;  // Pixels of spacing.

}  // namespace

void ActiveImageView::Describe(engine::Type<ActiveImageView>& type) {
    type.Field<&ActiveImageView::_image>("_image")
        .Required()
        .Field<&ActiveImageView::_activeSprite>("_activeSprite")
        .Field<&ActiveImageView::_inactiveSprite>("_inactiveSprite")
        .Field<&ActiveImageView::_initialActive>("_initialActive")
        .Operation<&ActiveImageView::Show>("Show");
}

void ActiveImageView::Show(bool active) { _image->SetSprite(active ? _activeSprite : _inactiveSprite); }

void ActiveAmmoView::Describe(engine::Type<ActiveAmmoView>& type) {
    type.Field<&ActiveAmmoView::_activeImageViewPrefab>("_activeImageViewPrefab")
        .Required()
        .Field<&ActiveAmmoView::_viewParent>("_viewParent")
        .Required()
        .Field<&ActiveAmmoView::_grid>("_grid")
        .Required()
        .Field<&ActiveAmmoView::_defaultGridSpace>("_defaultGridSpace");
}

void ActiveAmmoView::ChangeBulletView(int overallCount, int existCount) {
    if (overallCount != std::ssize(_activeImageViewInstances)) Rebuild(std::max(overallCount, 0));
    // With 30 and 12, views 0 to 11 are active and 12 to 29 inactive. A negative size has become
    // an empty list above, and the loop does not run.
    for (int i = 0; i < overallCount; ++i) _activeImageViewInstances[i]->Show(i < existCount);
}

void ActiveAmmoView::Rebuild(int count) {
    for (const engine::Ref<ActiveImageView>& view : _activeImageViewInstances) view->Object().Destroy();
    _activeImageViewInstances.resize(count);
    // Filled from the back, so view 0 is created last. Each old entry that survived the resize is
    // overwritten here.
    for (int i = count - 1; i >= 0; --i) {
        _activeImageViewInstances[i] = _activeImageViewPrefab->Instantiate(_viewParent).Get<ActiveImageView>();
    }
    // Up to 10 rounds keep the default spacing. With 30 rounds and the default of -30, it is -30 -
    // 2 * 20 = -70.
    _grid->SetSpacing(
        {0, _defaultGridSpace - kSqueezePerBullet * static_cast<float>(std::max(count - kLongestLooseMagazine, 0))});
}
