// libFuzzer target for the two kinds of font file: any text read as a bitmap font sheet gives
// its sprites or one error line and no sprite, and read as a text-mesh font gives a font that
// draws or one error line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/render/font.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/resources/resources.h"

namespace {
bool OneLine(const std::string& error) {
    return !error.empty() && error.find('\n') == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::SetConsoleEnabled(false);
        engine::Resources::SetRoot(FZ_ASSETS_DIR);
        engine::RegisterRenderTypes();
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // Beside the shipped letter sheet, so "texture": "basic.png" finds its picture.
    engine::SpriteSheet sheet;
    std::string error;
    if (engine::SpriteSheet::Parse(text, "fonts/English/fuzz", sheet, error)) {
        for (const auto& sprite : sheet.sprites())
            if (!sprite || sheet.Find(sprite->name()) == nullptr) std::abort();
    } else if (!OneLine(error) || !sheet.sprites().empty()) {
        std::abort();
    }

    error.clear();
    if (auto font = engine::Font::Parse(text, error)) {
        for (char32_t c : {U'A', U'g', U'\u00E9', U'\u3042', U'\uFFFD'}) {
            const engine::Font::Glyph& g = font->GetGlyph(c);
            if (g.page >= font->pageCount() || g.width < 0 || g.height < 0) std::abort();
        }
    } else if (!OneLine(error)) {
        std::abort();
    }
    // Each input stands alone: nothing it named stays loaded.
    engine::Resources::ClearCache();
    return 0;
}
