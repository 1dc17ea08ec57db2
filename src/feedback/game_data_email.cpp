#include "feedback/game_data_email.h"

#include <vector>

#include "core/manager/game_manager.h"
#include "engine/platform/http_client.h"

void GameDataEmail::Awake() {
    if (!Instance) Instance = this;
}

void GameDataEmail::SendEmail(const std::string& subject, const std::string& sender) {
    GameManager* gm = GameManager::Instance.get();
    std::string message = "GameTag: " + (gm ? gm->gameTag : std::string()) +
                          "\nGameTime: " + (gm ? gm->GetGametime() : std::string("0:0:0"));
    senderEmailAddress = sender;
    lastReport = {{"name", "It's me!"},
                  {"fromEmail", senderEmailAddress},
                  {"toEmail", receiverEmailAddress},
                  {"message", message},
                  {"subject", subject}};
    if (url.empty()) return;
    std::erase_if(posts_, [](const auto& post) { return post->IsDone(); });
    posts_.push_back(std::make_shared<engine::HttpRequest>(
        engine::HttpClient::Shared().PostForm(url, lastReport)));
}
