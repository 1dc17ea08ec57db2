#include "text/text_link.h"

#include "text/hud.h"

namespace {

class HudAndText final : public TextLink {
  public:
    // The localised text database is not in the game yet: a caption shows its key.
    std::string GetText(engine::GameObject&, const std::string& key) override { return key; }

    void HideHud() override {
        if (HUD* hud = HUD::Instance.get()) hud->Hide();
    }
};

}  // namespace

TextLink& GameTextLink() {
    static HudAndText link;
    return link;
}
