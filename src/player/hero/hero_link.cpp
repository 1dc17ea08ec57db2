/*
 * Passes the core's requests on to the hero, looking up Player::Instance in every call, so the
 * link keeps no state and does not care if the hero is replaced. Without a hero, queries return
 * defaults and commands do nothing.
 */
#include "player/hero/hero_link.h"

#include "core/links/hero_links.h"
#include "engine/anim/animator.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "player/hero/player.h"

namespace {

class PlayerLink final : public HeroLink {
  public:
    HeroView View() const override {
        HeroView h;
        Player* p = Player::Instance.get();
        if (!p) return h;
        h.object = &p->gameObject();
        h.position = p->transform().position();
        h.facing = p->facing;
        h.state = p->state;
        h.grounded = p->collisions.below;
        return h;
    }

    bool SpeedMode() const override {
        Player* p = Player::Instance.get();
        return p && p->speedMode;
    }

    void SetLevelStartPosition(engine::Vector2 position) override {
        if (Player* p = Player::Instance.get()) p->levelStartPosition = position;
    }

    void SetPosition(engine::Vector3 position) override {
        if (Player* p = Player::Instance.get()) p->transform().SetPosition(position);
    }

    void LevelReset(bool resetCheckpoints) override {
        if (Player* p = Player::Instance.get()) p->LevelReset(resetCheckpoints);
    }

    void SetAnimationUnscaled(bool unscaled) override {
        if (Player* p = Player::Instance.get())
            if (engine::Animator* a = p->animator.get()) a->unscaledTime = unscaled;
    }

    void Pose(const std::string& state, HeroClip clip) override {
        Player* p = Player::Instance.get();
        if (!p) return;
        p->state = state;
        p->PlayAnimation(ClipOf(*p, clip), false, 1);
    }

    void Cheer() override {
        Player* p = Player::Instance.get();
        if (!p) return;
        p->PlayAnimation(p->ganbare, true, 1);
        p->state = "ganbare";
    }

    void SpawnDust() override {
        Player* p = Player::Instance.get();
        if (!p) return;
        if (engine::GameObject* dust = p->dust.get())
            engine::Instantiate(*dust, p->transform().position());
    }

    void StopDeathRest() override {
        if (Player* p = Player::Instance.get())
            if (p->deathRestCoroutine) p->StopRoutine(p->deathRestCoroutine);
    }

    // Start position and facing are stored before StartLevel runs. The result is read after
    // TriesCounter, so it includes what that call does to the count; without a hero it is 0.
    int BeginLevel(HeroLevel& level, engine::Vector2 start, float facing) override {
        Player* p = Player::Instance.get();
        if (!p) return 0;
        // A cast across two bases: it gives null if the level is not also a Component, and
        // Footstep stays silent while `levelData` is empty.
        p->levelData = dynamic_cast<engine::Component*>(&level);
        p->levelStartPosition = start;
        p->facing = facing;
        if (engine::SpriteRenderer* sr = p->sr.get()) {
            // `facing` was written directly, so the sprite is matched by hand. A facing of 0
            // leaves the mirroring as it was, whereas SetFacing would turn the hero left.
            if (facing > 0) sr->flipX = false;
            if (facing < 0) sr->flipX = true;
        }
        p->StartLevel();
        p->TriesCounter();
        return p->numTries;
    }

    void FallDeath(engine::Vector2 cameraAt) override {
        // Sets both the pit flag and `forceTrueDeath`, which is off by default.
        if (Player* p = Player::Instance.get()) p->Death(true, cameraAt, true);
    }

  private:
    // Returns a reference into the hero, good only as long as the hero lives.
    static const Player::Clip& ClipOf(const Player& p, HeroClip clip) {
        switch (clip) {
            case HeroClip::levelStartGanbare:
                return p.levelStartGanbare;
            case HeroClip::ganbareSingle:
                return p.ganbareSingle;
            case HeroClip::jump:
                break;
        }
        // The jump case and any value outside the list end here, so a clip is returned in every
        // case.
        return p.jump;
    }
};

}  // namespace

HeroLink& PlayerHeroLink() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static PlayerLink link;
    return link;
}
