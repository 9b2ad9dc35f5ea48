// persistence/SaveFields.cpp — the save record's table and the copies between
// the record and the components' class-wide fields.
#include "persistence/SaveFields.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using IntList = GameDataJSON::IntList;
using AchievementSlots = std::array<int, kAchievementSlots>;

// Gives the SaveType tag for a key's C++ type when the table is built. The primary template
// answers Int for a type without its own specialisation, so a new key type needs a specialisation
// here, a SaveType value and a case in the load and store switches below.
template <class T>
constexpr SaveType kTypeOf = SaveType::Int;
template <>
constexpr SaveType kTypeOf<float> = SaveType::Float;
template <>
constexpr SaveType kTypeOf<double> = SaveType::Double;
template <>
constexpr SaveType kTypeOf<bool> = SaveType::Bool;
template <>
constexpr SaveType kTypeOf<IntList> = SaveType::IntList;

// A carried field has the key's type; the achievement flags are a fixed array
// of slots.
template <class Key, class Field>
constexpr bool kCarries = std::is_same_v<Key, Field>;
// The one pair allowed to differ: the record holds a growable list, the component a fixed array.
// The IntList cases below therefore copy element by element instead of using Copy and Store.
template <>
constexpr bool kCarries<IntList, AchievementSlots> = true;

// First pass over the key list, producing compile-time checks and no data. The table stores each
// field as `void*`, which loses its type, so a mismatch between key and field has to be caught
// here, before the casts in Copy and Store rely on it.
#define BRINDLE_SAVE_FIELD(section, key, type, value, owner, field)            \
    static_assert(kCarries<type, std::remove_cvref_t<decltype(owner::field)>>, \
                  #owner "::" #field " must have the type of the key " #key);
// A kept key has no class-wide field to compare, so it expands to nothing in this pass.
#define BRINDLE_SAVE_KEPT(section, key, type, value)
#include "persistence/GameDataFields.inc"
#undef BRINDLE_SAVE_FIELD
#undef BRINDLE_SAVE_KEPT

// Built on the first call and never changed afterwards. RowsOf and FindSaveField hand out pointers
// to these rows, which stay valid only because the vector does not grow again.
const std::vector<SaveField>& Table() {
    static const std::vector<SaveField> table = [] {
        std::vector<SaveField> rows;
        rows.reserve(kSaveFieldCount);
// The position is the number of rows already pushed, so the first key gets 0 and the next 1. Order
// in the key list thus decides positions, and the key ranges of the older save import depend on
// it. The lambda captures nothing, which lets it convert to the plain function pointer in
// SaveField.
#define BRINDLE_SAVE_FIELD(section, key, type, value, owner, field)                                \
    rows.push_back({static_cast<int>(rows.size()), section, #key, kTypeOf<type>, SaveOwner::owner, \
                    #owner "." #field, [](GameDataJSON& data) -> void* { return &data.key; },      \
                    &owner::field});
// Kept keys still take a position, but their `state` is null, so these rows must not reach Copy or
// Store.
#define BRINDLE_SAVE_KEPT(section, key, type, value)                                                    \
    rows.push_back({static_cast<int>(rows.size()), section, #key, kTypeOf<type>, SaveOwner::Nobody, "", \
                    [](GameDataJSON& data) -> void* { return &data.key; }, nullptr});
#include "persistence/GameDataFields.inc"
#undef BRINDLE_SAVE_FIELD
#undef BRINDLE_SAVE_KEPT
        return rows;
    }();
    return table;
}

// The rows of each owner, so that one component's copy walks only its own keys.
const std::vector<const SaveField*>& RowsOf(SaveOwner owner) {
    // One list per enumerator, indexed by its value. The size comes from UpdateGame, 15 + 1 = 16,
    // so UpdateGame must remain the last enumerator.
    static const auto byOwner = [] {
        std::array<std::vector<const SaveField*>, static_cast<std::size_t>(SaveOwner::UpdateGame) + 1> rows;
        // Table() returns a reference, so the stored addresses point at the permanent rows. Each
        // list keeps file order.
        for (const SaveField& field : Table()) rows[static_cast<std::size_t>(field.owner)].push_back(&field);
        return rows;
    }();
    return byOwner[static_cast<std::size_t>(owner)];
}

// T must be the type named by `field.type`; the cast checks nothing, and the switch in
// LoadSavedState is what picks the matching T.
template <class T>
void Copy(const SaveField& field, const GameDataJSON& data) {
    *static_cast<T*>(field.state) = field.In<T>(data);
}

template <class T>
void Store(const SaveField& field, GameDataJSON& data) {
    // `data` is not const here, so the writable overload of In is chosen and the assignment lands
    // in the record itself.
    field.In<T>(data) = *static_cast<const T*>(field.state);
}

}  // namespace

std::span<const SaveField> SaveFields() {
    return Table();
}

// The index is built once. Its string_view keys refer to the literals made by `#key` in the table,
// so nothing needs to own the text.
const SaveField* FindSaveField(std::string_view key) {
    static const auto byKey = [] {
        std::unordered_map<std::string_view, const SaveField*> map;
        for (const SaveField& field : Table()) map.emplace(field.key, &field);
        return map;
    }();
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

std::string_view SaveOwnerName(SaveOwner owner) {
    // Indexed by the enumerator's value, so the names must follow the order of SaveOwner exactly.
    static constexpr std::array<std::string_view, 16> kNames{"Nobody",
                                                             "SaveAndLoad",
                                                             "TotalGoldAmount",
                                                             "UnlockChests",
                                                             "RareDropsCollected",
                                                             "ClickPower",
                                                             "HealthBar",
                                                             "UseConsumable",
                                                             "SpecialUpgradesButtons",
                                                             "PlayerLevel",
                                                             "Stats",
                                                             "SpawnRewards",
                                                             "RareTreasures",
                                                             "SkillTree",
                                                             "Achievements",
                                                             "UpdateGame"};
    return kNames[static_cast<std::size_t>(owner)];
}

// Overwrites the owner's class-wide fields with the record's values. Call it with a real
// component, not Nobody, whose rows have no field to write to.
void LoadSavedState(SaveOwner owner, const GameDataJSON& data) {
    for (const SaveField* field : RowsOf(owner)) {
        switch (field->type) {
            case SaveType::Int:
                Copy<int>(*field, data);
                break;
            case SaveType::Float:
                Copy<float>(*field, data);
                break;
            case SaveType::Double:
                Copy<double>(*field, data);
                break;
            case SaveType::Bool:
                Copy<bool>(*field, data);
                break;
            case SaveType::IntList: {
                // Slot by slot into the same array; slots missing from a short record
                // read 0.
                const IntList& saved = field->In<IntList>(data);
                auto& slots = *static_cast<AchievementSlots*>(field->state);
                for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < saved.size() ? saved[i] : 0;
                break;
            }
        }
    }
}

void StoreSavedState(SaveOwner owner, GameDataJSON& data) {
    for (const SaveField* field : RowsOf(owner)) {
        switch (field->type) {
            case SaveType::Int:
                Store<int>(*field, data);
                break;
            case SaveType::Float:
                Store<float>(*field, data);
                break;
            case SaveType::Double:
                Store<double>(*field, data);
                break;
            case SaveType::Bool:
                Store<bool>(*field, data);
                break;
            case SaveType::IntList: {
                // Slots 0 to 91 only: elements beyond them go back to the file as they
                // were read.
                IntList& saved = field->In<IntList>(data);
                const auto& slots = *static_cast<const AchievementSlots*>(field->state);
                // std::copy does not enlarge its target, so a short list must grow first: an empty
                // one becomes 92 elements, while one of 100 stays at 100 and keeps elements 92 to
                // 99.
                if (saved.size() < slots.size()) saved.resize(slots.size(), 0);
                std::copy(slots.begin(), slots.end(), saved.begin());
                break;
            }
        }
    }
}
