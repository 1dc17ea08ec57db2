// fuzzle-save: shows a save file as JSON and writes a save file from such JSON.
//   fuzzle-save print SAVE          every slot and member of SAVE, as JSON on stdout
//   fuzzle-save write JSON SAVE     SAVE made from JSON ("-" reads stdin)
#include <cstdint>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

#include "core/save/save_format.h"
#include "core/save/save_json.h"
#include "engine/platform/files.h"

namespace {

// Exit code 2 marks a wrong command line, 1 a file that couldn't be read, parsed or written.
int Usage() {
    std::cerr << "usage: fuzzle-save print SAVE\n"
                 "       fuzzle-save write JSON SAVE   (JSON may be - for stdin)\n";
    return 2;
}

// JSON goes to stdout and every message to stderr, so the output can be piped into a file and
// given back to Write.
int Print(const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = engine::Files::Read(path, &error);
    if (!bytes) {
        std::cerr << "fuzzle-save: " << error << "\n";
        return 1;
    }
    GameSaveData::SaveSlots root;
    // A view into `bytes`, not a copy: the string has to live until Decode is done.
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    if (!save_format::Decode(data, root, error)) {
        std::cerr << "fuzzle-save: " << path << ": not a save file: " << error << "\n";
        return 1;
    }
    std::cout << save_json::Print(root);
    // Runs after the printing and leaves the exit code at 0: a save that decodes but breaks the
    // game's rules can still be looked at and edited.
    if (!save_format::Validate(root, error))
        std::cerr << "fuzzle-save: " << path
                  << ": warning: the game will not load this save: " << error << "\n";
    return 0;
}

// The text is read and parsed in full before the save is touched, so bad JSON leaves an existing
// file as it was.
int Write(const std::string& jsonPath, const std::string& savePath) {
    std::string text, error;
    if (jsonPath == "-") {
        // Stream buffer iterators take the bytes as they are, with the white space that >> would
        // skip.
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (std::optional<std::string> read = engine::Files::Read(jsonPath, &error)) {
        text = std::move(*read);
    } else {
        std::cerr << "fuzzle-save: " << error << "\n";
        return 1;
    }
    GameSaveData::SaveSlots root;
    if (!save_json::Parse(text, root, error)) {
        std::cerr << "fuzzle-save: " << (jsonPath == "-" ? "stdin" : jsonPath) << ": " << error
                  << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes = save_format::Encode(root);
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::Files::Replace(savePath, data, {}, &error)) {
        std::cerr << "fuzzle-save: " << error << "\n";
        return 1;
    }
    // As in Print, a failed check is only a warning: the file has been written by now and the exit
    // code stays 0.
    if (!save_format::Validate(root, error))
        std::cerr << "fuzzle-save: " << savePath
                  << ": warning: the game will not load this save: " << error << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    // The count has to match exactly; a missing or extra argument ends in the usage text.
    if (command == "print" && argc == 3) return Print(argv[2]);
    if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
    return Usage();
}
