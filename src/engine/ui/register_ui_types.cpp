/*
 * Enters the two widgets in the shared TypeRegistry by name, each followed by its fields,
 * including state that changes in play such as focused and dragging.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/object/type_registry.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_input.h"

namespace engine {

void RegisterUiTypes() {
    auto& r = TypeRegistry::Get();
    using ui::Scrollbar;
    using ui::TextInput;
    // The field list chains onto this Register call, so it belongs to this type.
    r.Register<TextInput>("TextInput")
        .FZ_FIELD(TextInput, text)
        .FZ_FIELD(TextInput, characterLimit)
        .FZ_FIELD(TextInput, size)
        .FZ_FIELD(TextInput, focused);
    r.Register<Scrollbar>("Scrollbar")
        .FZ_FIELD(Scrollbar, value)
        .FZ_FIELD(Scrollbar, size)
        .FZ_FIELD(Scrollbar, handle)
        .FZ_FIELD(Scrollbar, padStep)
        .FZ_FIELD(Scrollbar, dragging)
        .FZ_FIELD(Scrollbar, hovered);
}

}  // namespace engine
