/*
 * Builds maps of actions and bindings from JSON text and turns device readings into action state.
 * FromJson adds a map's actions before its bindings, because each binding must name an existing
 * action. When sampling, the asset asks its maps, each map merges the bindings of an action in
 * Read, and the action works out its own edges. Actions refer to bindings by index, so the order
 * of a map's binding list must not change.
 */
#include "core/input/input_action_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/input/input_action_system.h"
#include "core/input/input_devices.h"
#include "engine/input/input.h"

namespace {

// The sizes are compared first because std::equal gets no end for `b`. The casts are needed since
// std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives messages such as: GamepadControls: map "Default", binding 3: not an object.
std::string Fault(std::string_view label, const std::string& where, const std::string& what) {
    return std::string(label) + ": " + where + ": " + what;
}

// A string member of a JSON object; missing reads as empty, any other kind is a fault.
std::string Text(const nlohmann::json& j, const char* key, std::string_view label,
                 const std::string& where) {
    auto it = j.find(key);
    // An explicit null counts as missing too.
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string())
        throw InputMapError(Fault(label, where, std::string("\"") + key + "\" is not a string"));
    return it->get<std::string>();
}

}  // namespace

// ---- InputActionMap ----

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

// Names ignore case, ids must match exactly, and the first match in map order wins. An empty id is
// passed over, so an empty search text cannot match an action that has none.
InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (auto& a : actions_)
        if (SameName(a->name(), nameOrId) || (!a->id().empty() && a->id() == nameOrId))
            return a.get();
    if (throwIfNotFound)
        throw InputMapError("no action \"" + std::string(nameOrId) + "\" in the action map \"" +
                            name_ + "\"");
    return nullptr;
}

void InputActionMap::Enable() {
    // Each action gets the present reading of its controls, from which it decides how to treat one
    // that is already held.
    for (auto& a : actions_) a->Enable(Read(*a));
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    // An empty map counts as disabled; std::all_of alone would say true for it.
    return !actions_.empty() &&
           std::all_of(actions_.begin(), actions_.end(), [](auto& a) { return a->enabled(); });
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    InputAction::SetupChanged();
    actions_.push_back(std::move(action));
    return *actions_.back();
}

void InputActionMap::AddBinding(InputBinding binding) {
    InputAction::SetupChanged();
    // Looked up before the move below, which takes the action name out of `binding`.
    InputAction* action = FindAction(binding.action);
    bindings_.push_back(std::move(binding));
    // The new binding is the last in the list: with five already there, its index is 5. If no
    // action matches, it is stored but attached to none.
    if (action) action->AddBinding(static_cast<int>(bindings_.size() - 1));
}

void InputActionMap::Sample() {
    usedThisFrame_ = InputDeviceLayout::None;
    for (auto& a : actions_)
        if (a->enabled()) a->Sample(Read(*a));
}

// Merges an action's bindings into one sample: the value farthest from zero wins with its sign
// kept, and the edges of all the bindings that pass the filters are combined. Readings of 0.4 and
// -0.7 give -0.7.
ControlSample InputActionMap::Read(const InputAction& action) {
    ControlSample best;
    for (int index : action.bindingIndices()) {
        const InputBinding& b = bindings_[index];
        // A binding with an empty path is allowed in the text but has no control to read.
        if (b.parsed.empty()) continue;
        // Keys typed into a text field don't also jump, pause or click.
        if (b.parsed.layout == InputDeviceLayout::Keyboard && engine::Input::state().textWanted())
            continue;
        // The mask is searched for as plain text within the groups, so a binding without groups
        // drops out under a non-empty mask.
        if (asset_->bindingMask && b.groups.find(*asset_->bindingMask) == std::string::npos)
            continue;
        // No device list means no limit, while an empty list shuts out each binding.
        if (asset_->devices && std::find(asset_->devices->begin(), asset_->devices->end(),
                                         b.parsed.layout) == asset_->devices->end())
            continue;
        ControlSample s = input_devices::ReadBoundControl(b.parsed);
        // A value action also marks its device as used while held at 0.5 or beyond, so a steadily
        // tilted stick keeps counting and a slight drift of 0.1 does not.
        const bool pushed = action.type() == InputActionType::Value &&
                            std::fabs(s.value) >= InputAction::kPressPoint;
        if (s.wentDown || pushed) usedThisFrame_ = b.parsed.layout;
        // On a tie in strength the earlier binding keeps its value.
        if (std::fabs(s.value) > std::fabs(best.value)) best.value = s.value;
        best.wentDown |= s.wentDown;
        best.wentUp |= s.wentUp;
    }
    return best;
}

// ---- InputActionAsset ----

InputActionAsset::InputActionAsset() {
    // The system is given this object's address, so the destructor has to take it out again.
    InputActionSystem::Register(this);
}

InputActionAsset::~InputActionAsset() {
    InputActionSystem::Unregister(this);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text,
                                                             std::string_view label) {
    // Parsing without exceptions yields a discarded value on bad text, which is then reported as
    // an InputMapError like the other faults.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw InputMapError(std::string(label) + ": not a JSON object");
    // Owned from the start, so a throw further down destroys the half-built asset and unregisters
    // it.
    auto asset = std::make_unique<InputActionAsset>();
    asset->name_ = Text(root, "name", label, "asset");

    auto maps = root.find("maps");
    // The list of maps is required, though it may be empty; the lists inside a map may be left
    // out.
    if (maps == root.end() || !maps->is_array())
        throw InputMapError(Fault(label, "asset", "\"maps\" is missing or not a list"));
    for (size_t m = 0; m < maps->size(); ++m) {
        const nlohmann::json& jm = (*maps)[m];
        // The position identifies the map in messages until its name has been read.
        std::string where = "map " + std::to_string(m);
        if (!jm.is_object()) throw InputMapError(Fault(label, where, "not an object"));
        auto map = std::make_unique<InputActionMap>(*asset, Text(jm, "name", label, where),
                                                    Text(jm, "id", label, where));
        where = "map \"" + map->name() + "\"";
        if (map->name().empty()) throw InputMapError(Fault(label, where, "has no name"));

        auto actions = jm.find("actions");
        if (actions != jm.end() && !actions->is_array())
            throw InputMapError(Fault(label, where, "\"actions\" is not a list"));
        if (actions != jm.end()) {
            for (size_t i = 0; i < actions->size(); ++i) {
                const nlohmann::json& ja = (*actions)[i];
                std::string aw = where + ", action " + std::to_string(i);
                if (!ja.is_object()) throw InputMapError(Fault(label, aw, "not an object"));
                std::string name = Text(ja, "name", label, aw);
                if (name.empty()) throw InputMapError(Fault(label, aw, "has no name"));
                // The lookup ignores case, so "jump" after "Jump" is refused; a search by name
                // would reach only the first of them.
                if (map->FindAction(name))
                    throw InputMapError(Fault(label, aw, "\"" + name + "\" appears twice"));
                std::string type = Text(ja, "type", label, aw);
                InputActionType kind;
                // Unlike names, types are compared with case: "button" is refused.
                if (type == "Button")
                    kind = InputActionType::Button;
                else if (type == "Value")
                    kind = InputActionType::Value;
                else
                    throw InputMapError(Fault(label, aw, "unknown type \"" + type + "\""));
                bool check = ja.value("initialStateCheck", false);
                map->AddAction(std::make_unique<InputAction>(
                    name, Text(ja, "id", label, aw), kind,
                    Text(ja, "expectedControlType", label, aw), check));
            }
        }

        auto bindings = jm.find("bindings");
        if (bindings != jm.end() && !bindings->is_array())
            throw InputMapError(Fault(label, where, "\"bindings\" is not a list"));
        if (bindings != jm.end()) {
            for (size_t i = 0; i < bindings->size(); ++i) {
                const nlohmann::json& jb = (*bindings)[i];
                std::string bw = where + ", binding " + std::to_string(i);
                if (!jb.is_object()) throw InputMapError(Fault(label, bw, "not an object"));
                InputBinding b;
                b.id = Text(jb, "id", label, bw);
                b.path = Text(jb, "path", label, bw);
                b.action = Text(jb, "action", label, bw);
                b.name = Text(jb, "name", label, bw);
                b.groups = Text(jb, "groups", label, bw);
                b.interactions = Text(jb, "interactions", label, bw);
                b.processors = Text(jb, "processors", label, bw);
                std::string error;
                // Parsed once here, so that Read does not have to take the text apart each frame.
                if (!ParseBindingPath(b.path, b.parsed, error))
                    throw InputMapError(Fault(label, bw, error));
                // AddBinding would accept an unknown action silently, leaving a control that does
                // nothing; a misspelt name stops the load here instead.
                if (!map->FindAction(b.action))
                    throw InputMapError(
                        Fault(label, bw, "names no action of the map (\"" + b.action + "\")"));
                map->AddBinding(std::move(b));
            }
        }
        // Maps are held by pointer, so their addresses stay the same as the list grows and callers
        // can keep them.
        asset->maps_.push_back(std::move(map));
    }

    if (auto schemes = root.find("controlSchemes"); schemes != root.end()) {
        if (!schemes->is_array())
            throw InputMapError(Fault(label, "asset", "\"controlSchemes\" is not a list"));
        for (auto& s : *schemes) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                throw InputMapError(Fault(label, "asset", "a control scheme has no name"));
            asset->controlSchemes_.push_back(s["name"].get<std::string>());
        }
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound) const {
    for (auto& m : maps_)
        if (SameName(m->name(), nameOrId) || (!m->id().empty() && m->id() == nameOrId))
            return m.get();
    if (throwIfNotFound)
        throw InputMapError("no action map \"" + std::string(nameOrId) + "\" in \"" + name_ + "\"");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view actionNameOrId,
                                          bool throwIfNotFound) const {
    // "Default/Start" looks only in the map "Default". The split is at the first slash, so an
    // action name may contain further ones. Without a slash, the maps are searched in order and
    // the first match wins.
    if (size_t slash = actionNameOrId.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* m = FindActionMap(actionNameOrId.substr(0, slash)))
            if (InputAction* a = m->FindAction(actionNameOrId.substr(slash + 1))) return a;
    } else {
        for (auto& m : maps_)
            if (InputAction* a = m->FindAction(actionNameOrId)) return a;
    }
    if (throwIfNotFound)
        throw InputMapError("no action \"" + std::string(actionNameOrId) + "\" in \"" + name_ +
                            "\"");
    return nullptr;
}

// Compares addresses, so an action of the same name from another asset is not contained, and null
// gives false.
bool InputActionAsset::Contains(const InputAction* action) const {
    for (auto& m : maps_)
        for (auto& a : m->actions())
            if (a.get() == action) return true;
    return false;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> out;
    for (auto& m : maps_)
        for (auto& a : m->actions()) out.push_back(a.get());
    return out;
}

// The pointers lead into the maps' own lists and must not outlive the asset.
std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> out;
    for (auto& m : maps_)
        for (auto& b : m->bindings()) out.push_back(&b);
    return out;
}

// Empty mask fields and a null action match anything; a path must match exactly, while groups need
// only contain the text. The result is a position within the map where it was found, not across
// the asset, and -1 means no match.
int InputActionAsset::FindBinding(const InputBinding& mask, const InputAction* action) const {
    for (auto& m : maps_) {
        const auto& list = m->bindings();
        for (size_t i = 0; i < list.size(); ++i) {
            const InputBinding& b = list[i];
            if (action && !SameName(b.action, action->name())) continue;
            if (!mask.path.empty() && b.path != mask.path) continue;
            if (!mask.groups.empty() && b.groups.find(mask.groups) == std::string::npos) continue;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

void InputActionAsset::Sample() {
    // Read again from the same controls with the same setup, a sample without edges gives the
    // same values and no edges, so it can stand for this frame too.
    const uint64_t controls = engine::Input::state().controlsVersion();
    // The mask and the device list are plain members that change without raising the setup
    // version, so they are compared by value.
    if (steady_ && controls == sampledControls_ && InputAction::SetupVersion() == sampledSetup_ &&
        bindingMask == sampledMask_ && devices == sampledDevices_)
        return;
    for (auto& m : maps_) {
        m->Sample();
        // A map without use this frame leaves the earlier device in place; when several were used,
        // the last map decides.
        if (m->usedThisFrame() != InputDeviceLayout::None) lastUsed_ = m->usedThisFrame();
    }
    // The first reading is where the pointer already was, not a move.
    const engine::Vector2 mouse = engine::Input::mousePosition();
    // Checked after the maps, so pointer movement outweighs a key or pad used in the same frame.
    if (lastMouse_ && (mouse - *lastMouse_).sqrMagnitude() > 0)
        lastUsed_ = InputDeviceLayout::Mouse;
    lastMouse_ = mouse;
    steady_ = true;
    // Edge flags must last one frame only. A press seen in frame 10 makes steady_ false, so frame
    // 11 samples again and clears the flag even if no control changed; frame 12 may then be
    // skipped.
    for (auto& m : maps_)
        for (auto& a : m->actions())
            if (a->WasPressedThisFrame() || a->WasReleasedThisFrame()) steady_ = false;
    sampledControls_ = controls;
    sampledSetup_ = InputAction::SetupVersion();
    sampledMask_ = bindingMask;
    sampledDevices_ = devices;
}
