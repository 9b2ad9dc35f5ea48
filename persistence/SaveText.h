// persistence/SaveText.h — the save file's text: the record as one JSON object, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/GameDataJSON.h"

// All 778 keys in file order, pretty-printed. A value that is not a finite number has no JSON
// form: it is written as the largest finite value of its type (the lowest for minus infinity),
// with a warning.
std::string WriteSaveText(const GameDataJSON& data);

struct SaveTextResult {
    std::optional<GameDataJSON> data;  // empty when the text cannot be read
    std::string error;                 // the error's kind and message
};

// Matches members by key: unknown members are skipped, missing keys keep their new-game values.
// A member of the wrong type, or a number out of its type's range, makes the whole text unreadable.
// `achSaves` keeps every element read and is padded with zeros to 92.
SaveTextResult ReadSaveText(std::string_view text);
