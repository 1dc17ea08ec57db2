/*
 * Runs one Tiled level as a scene of its own and records how the hero fares. StartMap checks the
 * map, brings in the managers, hooks the scene flow and loads; the scene-loaded listener then
 * counts loads and retries and starts the hero if the level has no LevelData. Each frame,
 * BeginFrame moves a plain camera, and EndFrame notes the first win and death and carries out a
 * postponed retry. Report turns these records into JSON. The listener must be in place before the
 * load, since the first load is recorded through it.
 */
#include "player/session/level_session.h"

#include "core/input/input_manager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/camera/game_camera.h"
#include "core/links/hero_links.h"
#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/scene/tiled_level.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/field_access.h"

using engine::Vector2;
using nlohmann::json;

namespace {

// The figures come from the first live LevelCoins component; without a world, a registered class
// or such an object the defaults stand. A field that the class doesn't register shows as null
// rather than 0, because field_access::Get returns null for it.
json Coins() {
    json coins = {{"collected", 0}, {"total", 0}, {"bigCoin", false}};
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || !engine::TypeRegistry::Get().Find("LevelCoins")) return coins;
    for (engine::GameObject* go : world->objects()) {
        // Templates and objects already marked for destruction sit in the same list and are not
        // part of the level being played.
        if (go->isTemplate() || go->destroyRequested()) continue;
        if (engine::Component* c = go->GetComponent("LevelCoins")) {
            coins["collected"] = field_access::Get(*c, "coinsAquired");
            coins["total"] = field_access::Get(*c, "totalCoins");
            coins["bigCoin"] = field_access::Get(*c, "bigCoinAquired");
            break;
        }
    }
    return coins;
}

}  // namespace

LevelSession::~LevelSession() {
    // The listener captures this, so it has to be removed before the session goes. The runtime may
    // already be gone, and then there is nothing to remove it from.
    if (loadedListener_)
        if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
            rt->scenes().RemoveSceneLoadedListener(loadedListener_);
    // Only a session that took over the flow gives it back; otherwise empty functions would
    // overwrite the present handlers.
    if (!hooked_) return;
    HeroSceneFlow::RetryLevel = std::move(previousRetry_);
    HeroSceneFlow::ExitLevel = std::move(previousExit_);
}

bool LevelSession::Start(const std::string& path, const LevelSessionOptions& options,
                         std::string& error) {
    engine::TiledMap map;
    std::string mapDir;
    if (!engine::ReadTiledMap(path, map, mapDir, error)) return false;
    path_ = path;
    return StartMap(std::move(map), mapDir, options, error);
}

bool LevelSession::StartMap(engine::TiledMap map, const std::string& mapDir,
                            const LevelSessionOptions& options, std::string& error) {
    // Start has already stored the file path here; a map handed in directly goes by its label.
    if (path_.empty()) path_ = map.label;
    options_ = options;
    // The check comes before anything shared is touched, so a map without a hero leaves managers,
    // hooks and scenes as they were.
    bool hasHero = false;
    for (const engine::TiledLayer& l : map.layers)
        for (const engine::TiledObject& o : l.objects)
            if (o.className == "Player") hasHero = true;
    if (!hasHero) {
        error = map.label + ": the level has no hero (an object of class Player)";
        return false;
    }
    // A label of levels/w1_01.tmx gives the scene name w1_01, which retries load and the
    // checkpoint test compares.
    sceneName_ = std::filesystem::path(map.label).stem().string();
    facingStart_ = map.properties.Float("facingStart", 1);
    engine::Runtime& rt = engine::Runtime::Current();
    if (options.withGameManager && !GameManager::Instance &&
        engine::TypeRegistry::Get().Find("GameManager")) {
        std::string err;
        if (engine::GameObject* t = rt.loader().Template("Prefabs/Game_Manager", err))
            engine::Instantiate(*t);
        else
            engine::Log::Warning("level without the game manager: " + err);
    }
    // A level played on its own still needs what the first scene gives the game: the input
    // and touch managers (the level brings its own camera).
    if (options.withGameManager && !InputManager::Instance &&
        engine::TypeRegistry::Get().Find("InputManager") &&
        engine::TypeRegistry::Get().Find("GameCamera")) {
        std::string err;
        if (engine::GameObject* t = rt.loader().Template("Prefabs/Level_Play", err)) {
            engine::GameObject* services = engine::Instantiate(*t);
            engine::DontDestroyOnLoad(services);
        } else {
            engine::Log::Warning("level without the input managers: " + err);
        }
    }
    // Read only now, after the template may have been instantiated; null here makes the session do
    // its own retries.
    GameManager* gm = GameManager::Instance.get();
    // The level is entered as the world map enters one: its scene name is the level's file.
    if (gm && gm->levelResults) gm->levelResults->levelFileName = sceneName_;
    rt.scenes().AddLevel(sceneName_, std::move(map), mapDir);
    // A zero id means not yet registered, so starting a second map on the same session doesn't
    // count each load twice.
    if (!loadedListener_)
        loadedListener_ = rt.scenes().AddSceneLoadedListener(
            [this](const engine::Scene& s) { SceneLoaded(s); });

    // The game leaves a won level for the world map; a level played directly ends the run.
    if (!hooked_) {
        // Saved once: on a second start the current handlers are this session's own, and saving
        // those would lose the originals.
        previousRetry_ = HeroSceneFlow::RetryLevel.function();
        previousExit_ = HeroSceneFlow::ExitLevel.function();
        hooked_ = true;
    }
    HeroSceneFlow::ExitLevel = [this](bool, const std::string&, bool) {
        if (options_.quitOnExit) engine::Runtime::Current().RequestQuit();
    };
    // The retry only sets a flag; EndFrame does the reload, so the scene isn't replaced in the
    // middle of the call that asked for it.
    if (!gm) HeroSceneFlow::RetryLevel = [this](bool) { retryPending_ = true; };

    if (!rt.scenes().LoadSceneNow(sceneName_, error)) return false;
    if (!Player::Instance) {
        error = path_ + ": the hero could not start";
        return false;
    }
    // SceneLoaded filled heroStart_ during the load above, so a missing camera can be placed from
    // it.
    if (!engine::Camera::main()) {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = 3.5f;
        cam->transform().SetPosition({heroStart_.x, heroStart_.y + 1.5f, -10});
    }
    return true;
}

void LevelSession::SceneLoaded(const engine::Scene& scene) {
    // The level again is a retry, and so is the boss scene it led into loaded again.
    const bool again = !scenesLoaded_.empty() && scenesLoaded_.back() == scene.name;
    // The level's first load finds loads_ at 0 and is no retry. For the loads level, boss, boss,
    // level, retries_ goes 0, 0, 1, 2: the second boss load repeats the previous name, and the
    // level counts again although another scene came between.
    if (scene.name == sceneName_ ? loads_ > 0 : again) ++retries_;
    scenesLoaded_.push_back(scene.name);
    // The set holds names noted in scenes loaded earlier, as NoteBossDefeatScenes runs further
    // down; the test on winFrame_ keeps the first win.
    if (winFrame_ < 0 && defeatScenes_.count(scene.name)) {
        winFrame_ = engine::Time::frameCount;
        wonByLoading_ = scene.name;
        // As a won level's way back to the map is held back, so is the defeat scene's: a level
        // played on its own never reaches the map, which would store its result in a slot.
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && !go->destroyRequested())
                if (engine::Component* c = go->GetComponent("ScenePreloader")) c->SetEnabled(false);
        if (options_.quitOnExit) engine::Runtime::Current().RequestQuit();
    }
    NoteBossDefeatScenes();
    if (scene.name != sceneName_) return;
    ++loads_;
    StartHeroWithoutLevelData();
}

void LevelSession::NoteBossDefeatScenes() {
    for (engine::GameObject* go : engine::World::Current().objects()) {
        if (go->isTemplate() || go->destroyRequested()) continue;
        for (const auto& c : go->components()) {
            if (!c) continue;
            // Asking by field name means no boss class has to be known here; components without
            // the field answer null and fail the string test.
            json name = field_access::Get(*c, "defeatedBossCutscene");
            if (name.is_string() && !name.get<std::string>().empty())
                defeatScenes_.insert(name.get<std::string>());
        }
    }
}

void LevelSession::StartHeroWithoutLevelData() {
    Player* hero = Player::Instance.get();
    if (!hero) return;
    // The first load's hero copy stands where the level starts; later copies remove themselves.
    if (loads_ == 1) heroStart_ = hero->transform().position();
    // A level with LevelData leaves the hero's start to it, so the steps below run only in its
    // absence; heroStart_ is recorded either way.
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->GetComponent("LevelData")) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->gameplayLevel = true;
    hero->levelStartPosition = heroStart_;
    hero->SetFacing(facingStart_);
    hero->StartLevel();
    hero->TriesCounter();
}

void LevelSession::BeginFrame() {
    // A plain preview camera: it keeps the hero in view until the game's camera takes over.
    if (path_.empty()) return;
    Player* hero = Player::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    if (!hero || !cam || hero->dead) return;
    if (cam->gameObject().GetComponent<GameCamera>()) return;
    engine::Transform& t = cam->transform();
    engine::Vector3 p = t.position();
    // Only x follows the hero; the camera keeps its height and depth.
    t.SetPosition({hero->transform().position().x, p.y, p.z});
}

void LevelSession::EndFrame() {
    Player* hero = Player::Instance.get();
    if (hero) {
        // Testing for a negative frame keeps the first event. A death, a retry and then a win
        // leave both frames set, so won and died can both be true.
        if (winFrame_ < 0 && hero->state == "win") winFrame_ = engine::Time::frameCount;
        if (deathFrame_ < 0 && hero->dead) deathFrame_ = engine::Time::frameCount;
    }
    if (!retryPending_) return;
    // Cleared before loading, so a failed load isn't tried again on the next frame.
    retryPending_ = false;
    std::string error;
    if (!engine::Runtime::Current().scenes().LoadSceneNow(sceneName_, error)) {
        engine::Log::Error(error);
        engine::Runtime::Current().RequestQuit();
        return;
    }
    // Whatever time scale the last attempt left must not carry over into the new one.
    engine::Time::timeScale = 1;
}

json LevelSession::Report() const {
    json hero = json::object();
    if (Player* p = Player::Instance.get()) {
        engine::Vector3 pos = p->transform().position();
        hero["state"] = p->state;
        hero["position"] = {pos.x, pos.y};
        hero["dead"] = p->dead;
        // Where a restart puts him in this level: the checkpoint he reached, else none.
        hero["checkpoint"] = p->checkpointLevel.empty() || p->checkpointLevel != sceneName_
                                 ? json(nullptr)
                                 : json{p->checkpointSpawnPoint.x, p->checkpointSpawnPoint.y};
    }
    hero["won"] = won();
    hero["died"] = died();
    // The -1 that marks an event that hasn't happened is kept out of the report, which shows null
    // instead.
    hero["winFrame"] = won() ? json(winFrame_) : json(nullptr);
    hero["deathFrame"] = died() ? json(deathFrame_) : json(nullptr);
    hero["retries"] = retries_;
    hero["coins"] = Coins();
    json out{{"level", path_}, {"hero", std::move(hero)}, {"scenes", scenesLoaded_}};
    if (!wonByLoading_.empty()) out["wonByLoading"] = wonByLoading_;
    return out;
}

bool LoadLevelFile(const std::string& path, std::string& error) {
    // Everything a level is made of (registering again changes nothing).
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterPlayerTypes();
    // The empty braces take the default options: the game manager is brought in, and leaving the
    // level ends the run.
    return engine::Runtime::Current().GetSystem<LevelSession>().Start(path, {}, error);
}

json HeroReport() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    LevelSession* s = rt ? rt->FindSystem<LevelSession>() : nullptr;
    // A session that was never started has an empty path and is treated like no session at all.
    if (!s || s->path().empty()) return json::object();
    return s->Report();
}
