/*
 * Converts the settings groups of a particle system to and from JSON. Each Read fills a
 * default-made module through one chained ModuleReader expression ending in done(), and assigns it
 * to the target only on success. Each Write puts out every field under the same keys, which must
 * stay in step with Read because unknown keys are refused.
 */
#include "engine/particles/particle_modules.h"

#include <algorithm>

namespace engine {

namespace {

// One module object: each member by its key, every key optional, unknown keys refused.
class ModuleReader {
  public:
    // Something other than an object fails here, and the chained calls then do nothing, so this
    // first message is the one reported.
    ModuleReader(const nlohmann::json& j, FieldContext& ctx, std::string& err)
        : j_(j), ctx_(ctx), err_(err) {
        if (!j.is_object()) {
            err_ = "expected an object of settings";
            ok_ = false;
        }
    }
    template <class T>
    ModuleReader& operator()(const char* key, T& member) {
        // Noted before reading because done() checks the file's keys against this list: a field
        // missing from the chain would have its key refused.
        known_.push_back(key);
        // An absent key leaves the member at its default, and after a failure nothing more is
        // read.
        if (!ok_ || !j_.contains(key)) return *this;
        if (!FieldTraits<T>::Read(member, j_[key], ctx_, err_)) {
            // A nested module has already put its own key in front, so the message reads as a path
            // from the outside in.
            err_ = std::string(key) + ": " + err_;
            ok_ = false;
        }
        return *this;
    }
    // Must end the chain, since only here are all the known keys collected.
    bool done() {
        if (!ok_) return false;
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) {
                err_ = "unknown setting \"" + it.key() + "\"";
                return false;
            }
        return true;
    }

  private:
    // References only: a reader is used as a temporary within one expression, while the caller's
    // arguments are alive.
    const nlohmann::json& j_;
    FieldContext& ctx_;
    std::string& err_;
    bool ok_ = true;
    std::vector<std::string> known_;
};

// Deduces the type, so the writers below need not name the trait. Plain numbers and flags go into
// the JSON directly.
template <class T>
nlohmann::json W(const T& v) {
    return FieldTraits<T>::Write(v);
}

}  // namespace

bool FieldTraits<Burst>::Read(Burst& v, const nlohmann::json& j, FieldContext& ctx,
                              std::string& err) {
    // Reading into a fresh value leaves v untouched on failure, and keys left out get defaults
    // rather than v's earlier values: {"count": 5} gives time 0, cycles 1 and interval 0.01.
    Burst b;
    if (!ModuleReader(j, ctx, err)("time", b.time)("count", b.count)("cycles", b.cycles)("interval",
                                                                                         b.interval)
             .done())
        return false;
    v = b;
    return true;
}
nlohmann::json FieldTraits<Burst>::Write(const Burst& v) {
    return {
        {"time", v.time}, {"count", W(v.count)}, {"cycles", v.cycles}, {"interval", v.interval}};
}

bool FieldTraits<EmissionModule>::Read(EmissionModule& v, const nlohmann::json& j,
                                       FieldContext& ctx, std::string& err) {
    // An empty object is valid and gives an enabled module with rate 10 and no bursts.
    EmissionModule m;
    if (!ModuleReader(j, ctx, err)("enabled", m.enabled)("rateOverTime", m.rateOverTime)("bursts",
                                                                                         m.bursts)
             .done())
        return false;
    v = std::move(m);
    return true;
}
nlohmann::json FieldTraits<EmissionModule>::Write(const EmissionModule& v) {
    return {{"enabled", v.enabled}, {"rateOverTime", W(v.rateOverTime)}, {"bursts", W(v.bursts)}};
}

bool FieldTraits<ShapeModule>::Read(ShapeModule& v, const nlohmann::json& j, FieldContext& ctx,
                                    std::string& err) {
    // Ranges are not checked here; the particle system clamps radiusThickness and
    // randomizeDirection to 0..1 when it emits.
    ShapeModule m;
    if (!ModuleReader(j, ctx, err)("enabled", m.enabled)("shapeType", m.shapeType)(
             "radius", m.radius)("radiusThickness", m.radiusThickness)("arc", m.arc)(
             "position", m.position)("rotation", m.rotation)("scale", m.scale)("randomizeDirection",
                                                                               m.randomizeDirection)
             .done())
        return false;
    v = m;
    return true;
}
nlohmann::json FieldTraits<ShapeModule>::Write(const ShapeModule& v) {
    return {{"enabled", v.enabled},
            {"shapeType", W(v.shapeType)},
            {"radius", v.radius},
            {"radiusThickness", v.radiusThickness},
            {"arc", v.arc},
            {"position", W(v.position)},
            {"rotation", v.rotation},
            {"scale", W(v.scale)},
            {"randomizeDirection", v.randomizeDirection}};
}

bool FieldTraits<VelocityOverLifetimeModule>::Read(VelocityOverLifetimeModule& v,
                                                   const nlohmann::json& j, FieldContext& ctx,
                                                   std::string& err) {
    // Unlike emission and shape, this module defaults to off, so x and y have no effect unless
    // "enabled" is given as true.
    VelocityOverLifetimeModule m;
    if (!ModuleReader(j, ctx, err)("enabled", m.enabled)("x", m.x)("y", m.y)("worldSpace",
                                                                             m.worldSpace)
             .done())
        return false;
    v = std::move(m);
    return true;
}
nlohmann::json FieldTraits<VelocityOverLifetimeModule>::Write(const VelocityOverLifetimeModule& v) {
    return {{"enabled", v.enabled}, {"x", W(v.x)}, {"y", W(v.y)}, {"worldSpace", v.worldSpace}};
}

bool FieldTraits<ColorOverLifetimeModule>::Read(ColorOverLifetimeModule& v, const nlohmann::json& j,
                                                FieldContext& ctx, std::string& err) {
    // Off by default as well: a gradient alone does not switch it on.
    ColorOverLifetimeModule m;
    if (!ModuleReader(j, ctx, err)("enabled", m.enabled)("color", m.color).done()) return false;
    v = std::move(m);
    return true;
}
nlohmann::json FieldTraits<ColorOverLifetimeModule>::Write(const ColorOverLifetimeModule& v) {
    return {{"enabled", v.enabled}, {"color", W(v.color)}};
}

bool FieldTraits<TextureSheetAnimationModule>::Read(TextureSheetAnimationModule& v,
                                                    const nlohmann::json& j, FieldContext& ctx,
                                                    std::string& err) {
    TextureSheetAnimationModule m;
    if (!ModuleReader(j, ctx, err)("enabled", m.enabled)("tilesX", m.tilesX)("tilesY", m.tilesY)(
             "singleRow", m.singleRow)("rowIndex", m.rowIndex)("randomRow", m.randomRow)(
             "frameOverTime", m.frameOverTime)("cycles", m.cycles)
             .done())
        return false;
    // Tested after reading, on the final values, so omitted keys pass with their default of 1
    // while {"tilesX": 0} is refused. rowIndex is not tested, because FrameUv clamps it to the
    // existing rows.
    if (m.tilesX < 1 || m.tilesY < 1 || m.cycles < 1) {
        err = "tilesX, tilesY and cycles must be at least 1";
        return false;
    }
    v = std::move(m);
    return true;
}
nlohmann::json FieldTraits<TextureSheetAnimationModule>::Write(
    const TextureSheetAnimationModule& v) {
    // Values that were refused or left out on reading do not show here: the output lists all eight
    // settings, defaults included.
    return {{"enabled", v.enabled},
            {"tilesX", v.tilesX},
            {"tilesY", v.tilesY},
            {"singleRow", v.singleRow},
            {"rowIndex", v.rowIndex},
            {"randomRow", v.randomRow},
            {"frameOverTime", W(v.frameOverTime)},
            {"cycles", v.cycles}};
}

}  // namespace engine
