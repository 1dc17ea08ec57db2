#pragma once
// Whether the collider that entered a zone is the hero's own.
namespace engine {
class Collider2D;
}

bool IsHero(const engine::Collider2D& col);
