/*
 * Edits UTF-8 text by whole characters and mirrors it to the TextMesh. Update settles the focus
 * first, then applies typing, Backspace and the ending keys in that order. Focus also keeps a
 * count shared by the fields, which decides whether text input is wanted.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

namespace {

// Focused fields across the scene: the on-screen keyboard shows while there is one.
int& FocusedFields() {
    static int count = 0;
    return count;
}

bool Continuation(unsigned char c) {
    // UTF-8 bytes after the first of a character have 10 as their top two bits.
    return (c & 0xC0) == 0x80;
}

}  // namespace

int TextInput::length() const {
    int n = 0;
    for (unsigned char c : text) n += !Continuation(c);
    return n;
}

void TextInput::Focus(bool on) {
    // Repeated calls must not count the same field twice.
    if (on == focused) return;
    focused = on;
    FocusedFields() += on ? 1 : -1;
    if (FocusedFields() < 0) FocusedFields() = 0;
    Input::state().SetTextWanted(FocusedFields() > 0);
    Show();
}

void TextInput::Type(std::string_view typed) {
    for (size_t i = 0; i < typed.size();) {
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        size_t n = 1;
        while (i + n < typed.size() && Continuation(static_cast<unsigned char>(typed[i + n]))) ++n;
        const bool control = lead < 0x20 || lead == 0x7F;
        // The limit is tested for each character, so a long input is cut at the limit, never
        // inside a character.
        if (!control && !Continuation(lead) && (characterLimit <= 0 || length() < characterLimit))
            text.append(typed.substr(i, n));
        i += n;
    }
    Show();
}

void TextInput::Backspace() {
    if (text.empty()) return;
    size_t end = text.size() - 1;
    while (end > 0 && Continuation(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
    Show();
}

void TextInput::Update() {
    const Pointer p = CurrentPointer();
    if (p.pressed) {
        const Vector3 at = transform().position();
        Focus(BoxContains({at.x, at.y}, size, p.world));
    }
    if (focused) {
        if (!Input::inputString().empty()) Type(Input::inputString());
        if (Input::GetKeyDown(Key::Backspace)) Backspace();
        if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter) ||
            Input::GetKeyDown(Key::Escape))
            Focus(false);
    }
    Show();
}

void TextInput::OnDisable() {
    // A disabled field must give up its place in the shared count.
    Focus(false);
}

void TextInput::Show() {
    if (TextMesh* mesh = gameObject().GetComponent<TextMesh>()) {
        std::string shown = focused ? text + "|" : text;
        if (mesh->text != shown) mesh->text = std::move(shown);
    }
}

}  // namespace engine::ui
