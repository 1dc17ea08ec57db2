#include "text/text_link.h"

#include "engine/object/game_object.h"
#include "text/hud.h"
#include "text/localized_text_database.h"

namespace {

class HudAndText final : public TextLink {
  public:
    // Without a database on the object the caption shows its key.
    std::string GetText(engine::GameObject& database, const std::string& key) override {
        const auto* db = database.GetComponent<LocalizedTextDatabase>();
        return db ? db->GetText(key) : key;
    }

    void HideHud() override {
        if (HUD* hud = HUD::Instance.get()) hud->Hide();
    }
};

}  // namespace

TextLink& GameTextLink() {
    static HudAndText link;
    return link;
}
