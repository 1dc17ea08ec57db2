#pragma once
// The settings groups of a ParticleSystem. In scene files each is an object of its fields,
// e.g. "emission": {"rateOverTime": 10, "bursts": [{"time": 0, "count": 30}]}.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/vector.h"
#include "engine/object/field_traits.h"
#include "engine/particles/particle_values.h"
#include "engine/render/named_enum.h"

namespace engine {

struct Burst {
    float time = 0;          // seconds into the cycle
    MinMaxCurve count = 30;  // particles per burst (random between two for a range)
    int cycles = 1;
    float interval = 0.01f;  // seconds between the cycles of one burst
};

struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;  // particles per second; curves run over the duration
    std::vector<Burst> bursts;
};

enum class ParticleShapeType { Circle, Box };
inline constexpr EnumNameTable<ParticleShapeType, 2> kParticleShapeNames{
    {{"Circle", ParticleShapeType::Circle}, {"Box", ParticleShapeType::Box}}};

// Where particles start and which way they go: a circle sends them outwards from its centre;
// a box (of `scale` units) sends them up its local y axis.
struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Circle;
    float radius = 1;
    float radiusThickness = 1;  // 1 fills the circle, 0 emits from its edge only
    float arc = 360;            // degrees, from the +x axis anticlockwise
    Vector3 position;
    float rotation = 0;  // degrees about z
    Vector3 scale{1, 1, 1};
    float randomizeDirection = 0;  // 0..1: blend towards a random direction
};

struct VelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x;
    MinMaxCurve y;
    bool worldSpace = false;  // else in the system's local axes
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour
};

// Cuts the texture into tilesX x tilesY frames (the first row at the top) and steps through
// them over each particle's life; singleRow plays one row (rowIndex, or a random one).
struct TextureSheetAnimationModule {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    bool singleRow = false;
    int rowIndex = 0;
    bool randomRow = false;
    MinMaxCurve frameOverTime = MinMaxCurve::OfCurve(AnimationCurve::Linear(0, 0, 1, 1));
    int cycles = 1;
};

template <>
struct FieldTraits<ParticleShapeType> : NamedEnumTraits<ParticleShapeType, kParticleShapeNames> {};

// Reading and writing of the module objects (particle_modules.cpp).
#define FZ_MODULE_TRAITS(T)                                                                   \
    template <>                                                                               \
    struct FieldTraits<T> {                                                                   \
        static constexpr bool kHasRefs = false;                                               \
        static const char* Name() { return #T; }                                              \
        static bool Read(T& v, const nlohmann::json& j, FieldContext& ctx, std::string& err); \
        static nlohmann::json Write(const T& v);                                              \
    };
FZ_MODULE_TRAITS(Burst)
FZ_MODULE_TRAITS(EmissionModule)
FZ_MODULE_TRAITS(ShapeModule)
FZ_MODULE_TRAITS(VelocityOverLifetimeModule)
FZ_MODULE_TRAITS(ColorOverLifetimeModule)
FZ_MODULE_TRAITS(TextureSheetAnimationModule)
#undef FZ_MODULE_TRAITS

}  // namespace engine
