// tests/support/SaveRecords.h — comparing two save records field by field, bit for bit (a float
// that reads back as another NaN or a -0 for 0 counts as a difference).
#pragma once
#include <cstring>

#include "persistence/GameDataJSON.h"
#include "persistence/SaveFields.h"

namespace testsupport {

// Whether the two records hold the same bits in this field.
inline bool SameFieldBits(const SaveField& field, const GameDataJSON& a, const GameDataJSON& b) {
    switch (field.type) {
        case SaveType::Int:
            return field.In<int>(a) == field.In<int>(b);
        case SaveType::Float:
            return std::memcmp(&field.In<float>(a), &field.In<float>(b), sizeof(float)) == 0;
        case SaveType::Double:
            return std::memcmp(&field.In<double>(a), &field.In<double>(b), sizeof(double)) == 0;
        case SaveType::Bool:
            return field.In<bool>(a) == field.In<bool>(b);
        case SaveType::IntList:
            return field.In<GameDataJSON::IntList>(a) == field.In<GameDataJSON::IntList>(b);
    }
    return true;
}

}  // namespace testsupport
