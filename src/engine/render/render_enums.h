/*
 * Ties each render enumeration to a constant table of text names, then hands that table to a
 * FieldTraits specialisation so that fields of the enum type are handled by name. An enumerator
 * therefore takes part in three places: the enum itself, its table row and, through the table, the
 * traits. The pairing is written out row by row, so the order of enumerators carries no meaning
 * for the names.
 */
#pragma once
// Small enumerations shared by the render components, with their names for scene files.
#include <cstdint>

#include "engine/render/named_enum.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };
// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };
enum class SpriteDrawMode { Simple, Tiled };
enum class LineTextureMode { Stretch, Tile };
enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };
// Where a text mesh's lines start: at the object, centred on it, or ending at it.
enum class TextAlignment { Left, Center, Right };

// The number in the table type is its row count, so a new enumerator needs both a new row and a
// higher count. The strings are what scene files hold: changing one changes the text those files
// must use, even if the enumerator keeps its name.
inline constexpr EnumNameTable<FilterMode, 3> kFilterModeNames{
    {{"Point", FilterMode::Point},
     {"Bilinear", FilterMode::Bilinear},
     {"Trilinear", FilterMode::Trilinear}}};
inline constexpr EnumNameTable<WrapMode, 2> kWrapModeNames{
    {{"Clamp", WrapMode::Clamp}, {"Repeat", WrapMode::Repeat}}};
inline constexpr EnumNameTable<SpriteMaskInteraction, 3> kMaskInteractionNames{
    {{"None", SpriteMaskInteraction::None},
     {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
     {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}}};
inline constexpr EnumNameTable<SpriteDrawMode, 2> kDrawModeNames{
    {{"Simple", SpriteDrawMode::Simple}, {"Tiled", SpriteDrawMode::Tiled}}};
inline constexpr EnumNameTable<LineTextureMode, 2> kLineTextureModeNames{
    {{"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile}}};
inline constexpr EnumNameTable<CameraClearFlags, 3> kClearFlagNames{
    {{"SolidColor", CameraClearFlags::SolidColor},
     {"DepthOnly", CameraClearFlags::DepthOnly},
     {"Nothing", CameraClearFlags::Nothing}}};
inline constexpr EnumNameTable<TextAlignment, 3> kTextAlignmentNames{
    {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}}};

// A specialisation has to be declared before anything makes the compiler instantiate FieldTraits
// for that enum, which is why they sit beside the enums and not with the components that use them.
template <>
struct FieldTraits<FilterMode> : NamedEnumTraits<FilterMode, kFilterModeNames> {};
template <>
struct FieldTraits<WrapMode> : NamedEnumTraits<WrapMode, kWrapModeNames> {};
template <>
struct FieldTraits<SpriteMaskInteraction>
    : NamedEnumTraits<SpriteMaskInteraction, kMaskInteractionNames> {};
template <>
struct FieldTraits<SpriteDrawMode> : NamedEnumTraits<SpriteDrawMode, kDrawModeNames> {};
template <>
struct FieldTraits<LineTextureMode> : NamedEnumTraits<LineTextureMode, kLineTextureModeNames> {};
template <>
struct FieldTraits<CameraClearFlags> : NamedEnumTraits<CameraClearFlags, kClearFlagNames> {};
template <>
struct FieldTraits<TextAlignment> : NamedEnumTraits<TextAlignment, kTextAlignmentNames> {};

}  // namespace engine
