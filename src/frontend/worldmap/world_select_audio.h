/*
 * Holds the clips that map code reaches through Instance: WorldIcon plays preExplosion and
 * exlposion from here during an unlock, and Start plays worldSelectSpace as the music.
 */
#pragma once
// The world map's clips and its music.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}  // namespace engine

class WorldSelectAudio : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static inline engine::Ref<WorldSelectAudio> Instance;

    Clip worldSelectSpace;
    Clip roadBuild;
    Clip preExplosion;
    Clip exlposion;
    Clip arriveAtMapPoint;
    Clip hoverUI;
    Clip clickUI;
    Clip unlockLevel;
    Clip shipExplode;

    void Awake() override;
    void Start() override;
};
