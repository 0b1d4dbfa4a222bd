/*
 * Adds the UI kit's components and transition assets to the type registry it is given.
 */
#include "meta/register.h"

#include "meta/ui-kit/bounce_button.h"
#include "meta/ui-kit/button_links.h"
#include "meta/ui-kit/do_actions.h"
#include "meta/ui-kit/flows.h"
#include "meta/ui-kit/level_bundle_view.h"
#include "meta/ui-kit/ordered_action.h"
#include "meta/ui-kit/overlay_navigation.h"
#include "meta/ui-kit/screen_transitions.h"
#include "meta/ui-kit/seconds_counters.h"
#include "meta/ui-kit/switchers.h"
#include "meta/ui-kit/tween_animation.h"
#include "meta/ui-kit/widgets.h"

void RegisterUiKitTypes(engine::TypeRegistry& types) {
    using namespace Navigation_Flow::Scripts;
    // OnceFlow is written out in full because it lives under Usable, which the using directive
    // doesn't cover.
    types.Add<Navigation, NavigationProcess, Screen, Flow, Usable::Navigation_Flow::Scripts::OnceFlow>();
    // Only the concrete transitions are added; their base Transition leaves the four methods of
    // ITransition pure, so no object of it can be made.
    types.Add<Transitions::FadeTransition, Transitions::ScaleTransition, Transitions::TranslateTransition>();
    types.Add<OverlayNavigation, Usable::BounceButton::Scripts::BounceButton>();
    types.Add<TweenGUI::Scripts::TweenAnimation, TweenGUI::Scripts::TweenSequence>();
    types.Add<DoFade, DoMove, DoRotation, DoScale, DelayedInvoker>();
    types.Add<ActiveSwitcher, ImageColorSwitcher, ImageSpriteSwitcher, SecondsImageFillCounter, SecondsTextCounter>();
    types.Add<ProgressAnimation, ActiveFade, ImageController, Scaler, RendererManipulator, RandomLight,
              AnchorPositionChanger, OrderedAction, OnEnableEvent, ObjectDestroyer, StyleManager>();
    // Structs nested in these components, such as LevelBundleView::LocationView, have a Describe
    // too but aren't added here.
    types.Add<LevelBundleView, LevelCell, FinishButton, ButtonPressedTransition>();
}
