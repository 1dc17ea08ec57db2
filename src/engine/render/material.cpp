/*
 * Stores a shader with a flat list of named parameters and builds such materials from JSON text.
 * The typed setters go through Slot, which finds or adds the entry and raises the version, while
 * the getters go through Find and return a zero value or null for an unknown name. Parse creates
 * the material first, so the shader's defaults are in place, and then lays the file's sections
 * over them with the same setters. Every constructed material takes a fresh id, copies included.
 */
#include "engine/render/material.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/gpu_listener.h"
#include "engine/render/render_enums.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
using nlohmann::json;

// Reads one number or an array of minCount to maxCount numbers. Elements the input doesn't give
// keep what the caller put in `out`, which is how callers supply defaults. On failure `out` may be
// partly overwritten.
bool ReadNumbers(const json& j, float* out, size_t minCount, size_t maxCount) {
    if (j.is_number()) {
        out[0] = j.get<float>();
        // The check follows the conversion because a value such as 1e39 fits a double but becomes
        // infinite as a float.
        return minCount <= 1 && std::isfinite(out[0]);
    }
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : id_(GpuListener::NextId()) {
    SetShader(shader ? std::move(shader) : Shader::Find(Shader::kSprite));
}

Material::Material(const Material& other)
    : name(other.name),
      shader_(other.shader_),
      params_(other.params_),
      id_(GpuListener::NextId()) {}

// Unlike the copy constructor, this keeps the id, so the version must rise to show that the values
// behind that id changed.
void Material::CopyValues(const Material& other) {
    if (&other == this) return;
    name = other.name;
    shader_ = other.shader_;
    params_ = other.params_;
    ++version_;
}

const std::shared_ptr<Material>& Material::Default() {
    static std::shared_ptr<Material> material;
    // A broken shader makes the next call build a new default material. Code that kept the old
    // shared pointer still holds the old one.
    if (!material || material->shader()->broken()) {
        material = std::make_shared<Material>(nullptr);
        material->name = "Sprites-Default";
    }
    return material;
}

// The shader must not be null; the constructor puts in the sprite shader before calling this.
// Parameters already present keep their values, so a "_Fade" set to 0.5 survives a switch to a
// shader whose default is 0. Only missing names are added.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    for (const auto& [n, v] : shader_->defaults())
        if (!Find(n)) params_.push_back({n, Kind::Vector, v, nullptr});
    ++version_;
}

// The pointer leads into `params_`, so adding a parameter can invalidate it.
const Material::Param* Material::Find(std::string_view n) const {
    for (const Param& p : params_)
        if (p.name == n) return &p;
    return nullptr;
}

// Returns the entry to write to, adding it if the name is new. The version rises even when the
// same value is written again. Use the reference at once, since a later addition may move the
// entries.
Material::Param& Material::Slot(std::string_view n, Kind kind) {
    ++version_;
    for (Param& p : params_)
        if (p.name == n) {
            // A name has one entry whatever its kind, so setting it as another kind retypes it.
            // The field that isn't written, value or texture, keeps its old content.
            p.kind = kind;
            return p;
        }
    params_.push_back({std::string(n), kind, {}, nullptr});
    return params_.back();
}

void Material::SetFloat(std::string_view n, float v) {
    Slot(n, Kind::Float).value = {v, 0, 0, 0};
}
float Material::GetFloat(std::string_view n) const {
    const Param* p = Find(n);
    return p ? p->value.x : 0.0f;
}
void Material::SetVector(std::string_view n, Vector4 v) {
    Slot(n, Kind::Vector).value = v;
}
Vector4 Material::GetVector(std::string_view n) const {
    const Param* p = Find(n);
    return p ? p->value : Vector4{};
}
void Material::SetColor(std::string_view n, Color c) {
    Slot(n, Kind::Color).value = Vector4(c);
}
Color Material::GetColor(std::string_view n) const {
    const Param* p = Find(n);
    return p ? p->value.color() : Color::clear();
}
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> texture) {
    Slot(n, Kind::Texture).texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
    const Param* p = Find(n);
    return p ? p->texture : nullptr;
}

std::shared_ptr<Material> Material::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off; bad syntax comes back as a discarded value, which
    // the next check catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a valid JSON object";
        return nullptr;
    }
    std::shared_ptr<Shader> shader;
    if (doc.contains("shader")) {
        if (!doc["shader"].is_string()) {
            error = "\"shader\" must be a shader name";
            return nullptr;
        }
        shader = Shader::Find(doc["shader"].get<std::string>());
    }
    // The shader is still null when the file names none, and the constructor then picks the sprite
    // shader.
    auto m = std::make_shared<Material>(shader);
    // Applies `read` to each entry of one optional section. A missing section counts as success,
    // and the first bad entry ends the section with its name in `error`.
    auto section = [&](const char* key, auto&& read) {
        if (!doc.contains(key)) return true;
        const json& s = doc[key];
        if (!s.is_object()) {
            error = std::string("\"") + key + "\" must map names to values";
            return false;
        }
        for (auto it = s.begin(); it != s.end(); ++it)
            if (!read(it.key(), it.value())) {
                error = std::string("\"") + key + "\": bad value for \"" + it.key() + "\"";
                return false;
            }
        return true;
    };
    // The && chain stops at the first failing section. Sections apply in this order, so a name
    // used in two of them ends up with the later one's kind.
    bool ok = section("floats",
                      [&](const std::string& k, const json& v) {
                          float f[1];
                          if (!v.is_number() || !ReadNumbers(v, f, 1, 1)) return false;
                          m->SetFloat(k, f[0]);
                          return true;
                      }) &&
              section("vectors",
                      [&](const std::string& k, const json& v) {
                          float f[4] = {0, 0, 0, 0};
                          // A bare number is accepted too: 5 becomes (5, 0, 0, 0).
                          if (!ReadNumbers(v, f, 1, 4)) return false;
                          m->SetVector(k, {f[0], f[1], f[2], f[3]});
                          return true;
                      }) &&
              section("colors",
                      [&](const std::string& k, const json& v) {
                          // Alpha starts at 1, so a colour with three numbers is opaque.
                          float f[4] = {0, 0, 0, 1};
                          if (!v.is_array() || !ReadNumbers(v, f, 3, 4)) return false;
                          m->SetColor(k, {f[0], f[1], f[2], f[3]});
                          return true;
                      }) &&
              section("textures", [&](const std::string& k, const json& v) {
                  // "path" or {"path": ..., "wrap": "Repeat", "filter": "Bilinear"}; the modes
                  // belong to the texture itself, like import settings.
                  const json& p = v.is_object() && v.contains("path") ? v["path"] : v;
                  if (!p.is_string()) return false;
                  auto tex = Resources::Load<Texture>(p.get<std::string>());
                  if (!tex) return false;
                  std::string err;
                  if (v.is_object() && v.contains("wrap")) {
                      WrapMode w;
                      if (!FieldTraits<WrapMode>::ReadValue(w, v["wrap"], err)) return false;
                      // Takes effect on the texture at once and isn't undone if a later entry
                      // makes Parse fail.
                      tex->SetWrapMode(w);
                  }
                  if (v.is_object() && v.contains("filter")) {
                      FilterMode f;
                      if (!FieldTraits<FilterMode>::ReadValue(f, v["filter"], err)) return false;
                      tex->SetFilterMode(f);
                  }
                  m->SetTexture(k, std::move(tex));
                  return true;
              });
    if (!ok) return nullptr;
    return m;
}

}  // namespace engine
