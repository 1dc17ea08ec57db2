/*
 * Registers the colour controller, its button and the blocks, so that level data can create them
 * and link them to each other.
 */
#include "level/switch_blocks/register_switch_block_types.h"

#include "core/camera/game_camera.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "level/buttons/switch_block_button.h"
#include "level/switch_blocks/switch_block.h"
#include "player/hero/player.h"

void RegisterSwitchBlockTypes(engine::TypeRegistry& r) {
    using C = SwitchBlockController;
    r.Register<C>("SwitchBlockController")
        .FZ_FIELD(C, redOn)
        .Op("Switch", &C::Switch);

    using B = SwitchBlockButton;
    // ControllerButton is named as the base type; only the fields added for switch blocks are
    // listed here.
    r.Register<B, ControllerButton>("SwitchBlockButton")
        .FZ_FIELD(B, upRed)
        .FZ_FIELD(B, upOrange)
        .FZ_FIELD(B, down)
        .FZ_FIELD(B, red)
        .FZ_FIELD(B, switchBlockController);

    using S = SwitchBlock;
    // Start looks up the other references itself, replacing what data gave, but not boxCollider2D,
    // the solid collider, so that link comes from here. EndTransition is exposed by name for the
    // clip's frame event.
    r.Register<S>("SwitchBlock")
        .FZ_FIELD(S, red)
        .FZ_FIELD(S, turnedOn)
        .FZ_FIELD(S, on)
        .FZ_FIELD(S, off)
        .FZ_FIELD(S, blockController)
        .FZ_FIELD(S, anim)
        .FZ_FIELD(S, triggerBox)
        .FZ_FIELD(S, boxCollider2D)
        .FZ_FIELD(S, cam)
        .FZ_FIELD(S, player)
        .Op("EndTransition", &S::EndTransition);
}
