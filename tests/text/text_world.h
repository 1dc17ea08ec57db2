#pragma once
// A runtime with the game manager from its template and every type a label meets, so labels
// and font templates load as they do in the game.
#include <string>
#include <vector>

#include "core/manager_fixture.h"
#include "engine/render/render_types.h"

struct TextWorld : ManagerWorld {
    TextWorld() { engine::RegisterRenderTypes(); }

    // The game manager in `language`, then the objects of `sceneObjects` (a JSON list body).
    std::vector<engine::GameObject*> StartIn(const std::string& language,
                                             const std::string& sceneObjects) {
        GameManager* gm = StartGame();
        if (gm) gm->language = language;
        return Load(R"({"objects": [)" + sceneObjects + "]}");
    }
};
