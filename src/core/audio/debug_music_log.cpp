#include "core/audio/debug_music_log.h"

#include <charconv>
#include <cmath>

#include "core/manager/game_platform.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace DebugStuff {

namespace {

// Rounded to `digits` decimals, halves to even, in the shortest form that reads back the same.
std::string Rounded(double value, int digits) {
    double scale = std::pow(10.0, digits);
    double rounded = std::nearbyint(value * scale) / scale;
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, rounded);
    return std::string(text, result.ptr);
}

}  // namespace

void DebugMusicLog::Update() {
    timer += engine::Time::unscaledDeltaTime;
    myLog = LogText(timer);
}

void DebugMusicLog::LateUpdate() {
    if (!kDevelopmentBuild) return;
    const int width = engine::Display::Width(), height = engine::Display::Height();
    engine::Log::Info(std::to_string(height));
    engine::Camera* cam = engine::Camera::main();
    if (!cam || width <= 0 || height <= 0) return;
    if (!label_) {
        engine::GameObject* go = engine::GameObject::Create("Debug Music Log");
        go->transform().SetParent(&cam->transform());
        engine::TextMesh* text = go->AddComponent<engine::TextMesh>();
        text->font = engine::Resources::Load<engine::Font>(kFont);
        text->color = engine::Color::white();
        text->alignment = engine::TextAlignment::Left;
        text->sortingLayerName = "Cursor";
        label_ = text;
    }
    label_->text = myLog;
    // The label's box: 7 font sizes wide at the right edge, from the top (font size = 4% of the
    // screen height); its top-left corner is where the text starts.
    const int fontSize = height * 4 / 100;
    engine::Vector3 at =
        cam->ViewportToWorldPoint({static_cast<float>(width - 7 * fontSize) / width, 1, 0});
    label_->transform().SetPosition({at.x, at.y, 0});
}

void DebugMusicLog::OnDestroy() {
    if (label_) engine::Destroy(&label_->gameObject());
}

std::string DebugMusicLog::LogText(float timer) {
    return "Time: " + Rounded(timer, 4) + "\n" + "Section " + Rounded(timer / 3.75f, 2);
}

}  // namespace DebugStuff
