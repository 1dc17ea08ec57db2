#pragma once
// Scene components that hold one parsed text file of the current language and answer lookups
// by key; a missing key gives the empty string.
#include <string>

#include "engine/object/component.h"
#include "text/localized_text_parser.h"

class LocalizedTextDatabase : public engine::Component {
  public:
    std::string textFile;
    LocalizedTextMap text;

    void Awake() override;
    std::string GetText(const std::string& key) const;
    // Reads the file again (a change of language takes effect).
    void GetText();
    void Reparce();
};

// One world's file: the world's name under "world name" and level n's name under n + 1.
class LocalizedWorldText : public engine::Component {
  public:
    std::string textFile;
    LocalizedTextMap text;

    void Awake() override;
    void GetText();
    std::string GetWorldName() const;
    std::string GetLevelName(int levelNo) const;
};

// Components without behaviour that scenes may carry.
class GetText : public engine::Component {};
class TextMeshLocalizator : public engine::Component {};
class TextMeshLocatiazator : public engine::Component {};
