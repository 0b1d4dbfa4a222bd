/*
 * Draws one outfit piece under a pivot, as a mesh or as a sprite, and mirrors its state on the
 * cell's planes. Initialize binds the piece and picks the renderer, then FollowState subscribes to
 * the piece and draws its current state. A press goes to the piece, and its OnStateChanged event
 * brings the result back to ResetView. Renderers are made on first need and kept, so one cell can
 * be given another piece later.
 */
#include "meta/customisation/custom_item_view.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "meta/customisation/wear_characteristics_view.h"

namespace {
constexpr float kTurnSpeed = -90;  // Degrees a second.
}

void CustomItemView::Describe(engine::Type<CustomItemView>& type) {
    type.Field<&CustomItemView::_meshPivot>("_meshPivot")
        .Required()
        .Field<&CustomItemView::_localScale>("_localScale")
        .Field<&CustomItemView::_usable>("_usable")
        .Field<&CustomItemView::_renderer>("_renderer")
        .Field<&CustomItemView::_customItem>("_customItem")
        .Field<&CustomItemView::ItemObject>("ItemObject")
        .Field<&CustomItemView::_spriteRenderer>("_spriteRenderer")
        .Field<&CustomItemView::_plane>("_plane")
        .Field<&CustomItemView::_enabledPlaneSprite>("_enabledPlaneSprite")
        .Field<&CustomItemView::_disabledPlaneSprite>("_disabledPlaneSprite")
        .Field<&CustomItemView::_lockedPlaneImage>("_lockedPlaneImage")
        .Field<&CustomItemView::_lockedMaterialView>("_lockedMaterialView")
        .Field<&CustomItemView::_characteristicsView>("_characteristicsView")
        .Operation<&CustomItemView::Use>("Use");
}

// Subscribes again after OnDisabled and redraws, which catches up with changes missed while the
// cell was off.
void CustomItemView::OnEnabled() {
    if (_customItem) FollowState();
}

void CustomItemView::Frame() {
    // Turns the pivot and not the item, so the preview's own rotation is kept. Scaling by the
    // frame time keeps the speed even: a frame of 0.02 seconds turns it by -1.8 degrees, and a
    // full turn takes 4 seconds.
    if (_settings.useRotation && _renderer) _meshPivot->Rotate({0, kTurnSpeed * engine::Time::Delta(), 0});
}

void CustomItemView::Initialize(CustomItem& customItem, const InitialSettings& settings) {
    // Has to come before the piece is replaced, since it unsubscribes from the one held now.
    // Otherwise the cell would go on reacting to the old piece.
    StopListening();
    _customItem = customItem;
    _settings = settings;
    // A reused cell would otherwise start at the angle where the last piece stopped.
    _meshPivot->SetRotation({});
    settings.objectType == InitialSettings::ObjectType::Sprite ? ShowSprite() : ShowModel();
    // Comes after the model is shown, because ChangeMesh sets the real material and ResetView then
    // covers it with the locked one where needed.
    FollowState();
}

void CustomItemView::ResetView(CustomItem::State state) {
    if (!_usable) return;
    const bool locked = state == CustomItem::State::Locked;
    // Locked also picks the disabled sprite, but the next line hides the plane in that case.
    _plane->SetSprite(state == CustomItem::State::Equipped ? _enabledPlaneSprite : _disabledPlaneSprite);
    _plane->Object().SetActive(!locked);
    _lockedPlaneImage->Object().SetActive(locked);
    if (_renderer) _renderer->SetSharedMaterial(locked ? _lockedMaterialView : _customItem->Preview.material);
    if (_customItem.As<WearItem>()) UpdateCharacteristicsView();
}

void CustomItemView::Use() {
    if (!_usable || !_customItem) return;
    // A locked piece ends up in CustomItem::Use, which ignores it. Nothing is redrawn here; that
    // waits for the piece's event.
    _customItem->IsEquipped() ? _customItem->Release() : _customItem->Use();
}

void CustomItemView::CreateMesh() {
    _renderer = CreateItemObject("Item").Add<engine::MeshRenderer>();
    _renderer->SetCastShadows(false);
}

void CustomItemView::CreateSprite() { _spriteRenderer = CreateItemObject("Item_Sprite").Add<engine::SpriteRenderer>(); }

void CustomItemView::ChangeMesh(engine::Ref<engine::Mesh> mesh, engine::Ref<engine::Material> material,
                                engine::Vec3 offset, engine::Vec3 rotation, engine::Vec3 scale) {
    // Needs an existing renderer, so CreateMesh comes first, as in ShowModel.
    _renderer->SetSharedMaterial(material);
    _renderer->SetSharedMesh(mesh);
    _renderer->Object().SetLocalPosition(offset);
    _renderer->Object().SetLocalEulerAngles(rotation);
    _renderer->Object().SetLocalScale(scale);
}

void CustomItemView::ChangeSprite(engine::Ref<engine::Sprite> sprite, engine::Vec2 size, engine::Vec3 offset) {
    _spriteRenderer->SetSprite(sprite);
    _spriteRenderer->Object().SetLocalScale(engine::Vec3(size));
    _spriteRenderer->Object().SetLocalPosition(offset);
}

void CustomItemView::UpdateCharacteristicsView() {
    // Passing false shows the bonuses of a piece that isn't worn yet. The piece must be a
    // WearItem, which ResetView checks before calling.
    _characteristicsView->UpdateView({_customItem.As<WearItem>()}, false);
}

void CustomItemView::ShowModel() {
    // The other renderer is only hidden, so switching back and forth creates no further objects.
    if (_spriteRenderer) _spriteRenderer->Object().SetActive(false);
    if (!_renderer) CreateMesh();
    ItemObject = _renderer->Object();
    ItemObject->SetActive(true);
    const CustomItem::PreviewObject& preview = _customItem->Preview;
    ChangeMesh(preview.mesh, preview.material, preview.positionOffset, preview.rotation, preview.scale);
}

void CustomItemView::ShowSprite() {
    if (_renderer) _renderer->Object().SetActive(false);
    if (!_spriteRenderer) CreateSprite();
    ItemObject = _spriteRenderer->Object();
    ItemObject->SetActive(true);
    // A piece of another type has no pictures, so the sprite renderer keeps what it had.
    if (const auto item = _customItem.As<ExtendedCustomItem>()) {
        ChangeSprite(PictureOf(*item), item->SpriteSize, item->Preview.positionOffset);
    }
}

engine::Ref<engine::Sprite> CustomItemView::PictureOf(const ExtendedCustomItem& item) const {
    if (_settings.customSpriteSelection) {
        // A given sprite wins over the index. The index is clamped to the list: with 3 sprites, 7
        // gives the last one and -1 the first. An empty list makes at() throw.
        if (_settings.customSprite) return _settings.customSprite;
        return item.Sprites.at(
            engine::Clamp<int>(_settings.spriteIndex, 0, static_cast<int>(std::ssize(item.Sprites)) - 1));
    }
    const bool random = item.SpriteSelection == ExtendedCustomItem::SpriteSelectionMode::Random;
    // The piece's own index isn't clamped, so one outside the list throws. A random picture is
    // drawn anew each time the cell is initialised.
    return item.Sprites.at(random ? engine::Random().Index(item.Sprites.size()) : item.SpriteSelectionIndex);
}

engine::SceneObject& CustomItemView::CreateItemObject(std::string name) {
    // Being a child of the pivot makes the object turn with it.
    ItemObject = engine::SceneObject::Create(std::move(name), _meshPivot);
    ItemObject->SetLayer(engine::kPreviewLayer);
    ItemObject->SetLocalScale(engine::Vec3::One() * _localScale);
    return *ItemObject;
}

void CustomItemView::FollowState() {
    if (!_usable) return;
    // Initialize and OnEnabled can both lead here for the same piece; removing first keeps it to
    // one subscription.
    StopListening();
    _customItem->OnStateChanged.Add(this, &CustomItemView::ResetView);
    // The event only tells of later changes, so the present state is drawn directly.
    ResetView(_customItem->ItemState());
}

void CustomItemView::StopListening() {
    if (_customItem) _customItem->OnStateChanged.Remove(this, &CustomItemView::ResetView);
}
